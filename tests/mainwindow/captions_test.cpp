// Captions of every control in English and German against the string table, the texts no
// code sets, and the unit labels.

#include "mainwindow/captions.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QTabWidget>
#include <set>

#include "fixture.h"
#include "mainwindow/location_page.h"
#include "mainwindow/setup_page.h"
#include "mainwindow/speaker_panel.h"
#include "mainwindow/sub_array_page.h"
#include "text/strings.h"

namespace orpa::test {
namespace {

QString TableText(int lang, int id) {
    return QString::fromStdString(MlLoadStringIn(lang, id));
}

void ExpectCaptionsIn(FrmMain& w, int lang) {
    EXPECT_EQ(w.windowTitle(), TableText(lang, kTitleStringId));
    for (const CaptionEntry& e : MainWindowCaptions()) {
        SCOPED_TRACE(testing::Message() << e.control << " id " << e.stringId << " lang " << lang);
        EXPECT_FALSE(TableText(lang, e.stringId).isEmpty());
        EXPECT_EQ(ReadCaption(w, e), TableText(lang, e.stringId));
    }
}

TEST(MainWindowCaptions, EnglishThenGermanThenEnglish) {
    WindowFixture f;
    ExpectCaptionsIn(*f.window, kLangEnglish);
    LanguageService::instance().setLanguage(kLangGerman);
    ExpectCaptionsIn(*f.window, kLangGerman);
    LanguageService::instance().setLanguage(kLangEnglish);
    ExpectCaptionsIn(*f.window, kLangEnglish);
}

TEST(MainWindowCaptions, TextsAsTheyStand) {
    WindowFixture f;
    FrmMain& w = *f.window;
    EXPECT_EQ(w.windowTitle(), QStringLiteral("ORPA - Velmor Audio"));
    EXPECT_EQ(w.menu().mnuSave->text(), QStringLiteral("&Save "));  // trailing blank kept
    EXPECT_EQ(w.setup()->fraSpk->Label18->text(), QStringLiteral("Cradle          Pick Point:"));
    const QStringList tabs = {QStringLiteral("Location"), QStringLiteral("Setup"),
                              QStringLiteral("Rigging"), QStringLiteral("Sub Array")};
    for (int i = 0; i < 4; ++i) EXPECT_EQ(w.tab()->tabText(i), tabs[i]);
    LanguageService::instance().setLanguage(kLangGerman);
    EXPECT_EQ(w.tab()->tabText(0), QStringLiteral("Raum"));
    EXPECT_EQ(w.setup()->fraSpk->lblNumSpk->text(), QStringLiteral("Gesamt Mid/High"));
}

TEST(MainWindowCaptions, DesignTextsStayInEveryLanguage) {
    WindowFixture f;
    FrmMain& w = *f.window;
    auto designTexts = [&] {
        QStringList t;
        for (auto* l : {w.location()->Label3, w.location()->Label20, w.setup()->fraSpk->Label16,
                        w.location()->Label4, w.location()->Label19, w.setup()->fraSpk->Label17})
            t << l->text();
        for (int i = 0; i < 3; ++i)
            t << w.location()->lblX1[i]->text() << w.location()->lblY1[i]->text()
              << w.location()->lblX2[i]->text() << w.location()->lblY2[i]->text();
        for (QLabel* l : w.AngleLabels()) t << l->text();
        for (QLabel* l : w.subArray()->lblMs) t << l->text();
        return t;
    };
    const QStringList english = designTexts();
    EXPECT_EQ(english.count(QStringLiteral("°")), 7);
    EXPECT_EQ(english.count(QStringLiteral("ms")), 10);
    EXPECT_EQ(english.mid(0, 3), (QStringList{"X", "X", "X"}));
    LanguageService::instance().setLanguage(kLangGerman);
    EXPECT_EQ(designTexts(), english);
}

TEST(MainWindowCaptions, CompactSystemKeepsItsModelCaptions) {
    WindowFixture f(1);
    FrmMain& w = *f.window;
    SpeakerPanel* spk = w.setup()->fraSpk;
    // As the array controls set them up for the compact system.
    spk->lblTotSub->setText(QStringLiteral("TVL 9 C"));
    spk->lblNumSpk->setText(QStringLiteral("TVL 4 C"));
    LanguageService::instance().setLanguage(kLangGerman);
    EXPECT_EQ(spk->lblTotSub->text(), QStringLiteral("TVL 9 C"));
    EXPECT_EQ(spk->lblNumSpk->text(), QStringLiteral("TVL 4 C"));
    EXPECT_EQ(w.tab()->tabText(0), QStringLiteral("Raum"));
}

TEST(MainWindowUnits, AllUnitLabelsFollowTheSetting) {
    WindowFixture f;
    FrmMain& w = *f.window;
    const std::vector<QLabel*> units = w.UnitLabels();
    ASSERT_EQ(units.size(), 45u);
    std::set<QString> names;
    for (int i = 0; i < 45; ++i) {
        ASSERT_NE(units[i], nullptr) << i;
        EXPECT_EQ(units[i]->objectName(), QStringLiteral("lblUnits(%1)").arg(i));
        names.insert(units[i]->objectName());
        EXPECT_EQ(units[i]->text(), QStringLiteral("m")) << i;
    }
    EXPECT_EQ(names.size(), 45u);
    f.settings.bUnitsMeters = false;
    w.SetUnitLabels();
    for (QLabel* l : units)
        EXPECT_EQ(l->text(), QStringLiteral("ft")) << l->objectName().toStdString();
    // Units are not translated and not touched by a language change.
    LanguageService::instance().setLanguage(kLangGerman);
    for (QLabel* l : units) EXPECT_EQ(l->text(), QStringLiteral("ft"));
    f.settings.bUnitsMeters = true;
    w.SetUnitLabels();
    for (QLabel* l : units) EXPECT_EQ(l->text(), QStringLiteral("m"));
}

}  // namespace
}  // namespace orpa::test
