/*
 * Checks that a language set through the one shared LanguageService reaches the program's own
 * strings, widgets listening to languageChanged, and Qt's built-in dialogs. The tests act on the
 * same process-wide instance, so the language one test leaves behind would be the next one's
 * starting point, and the fixture puts English back after each. The tests of Qt's dialogs depend
 * on Qt's German translation file and are skipped where it is absent.
 */
#include "shell/base/language_service.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <memory>
#include <vector>

#include "shell/base/ui_util.h"
#include "text/strings.h"

namespace orpa {
namespace {

class LanguageServiceTest : public ::testing::Test {
  protected:
    // Runs after a skipped or failed test body too, so German cannot leak into the next test.
    void TearDown() override { LanguageService::instance().setLanguage(kLangEnglish); }
};

// A window that re-reads its caption on every language change.
struct Captioned {
    std::unique_ptr<QLabel> label = std::make_unique<QLabel>();
    std::vector<int> seen;
    Captioned() {
        label->setText(Tr(kStrLocation));
        // The label is the connection's context object, so destroying it ends the connection
        // together with the window. The lambda holds this, so a connected Captioned must stay at
        // its address and not be moved.
        QObject::connect(&LanguageService::instance(), &LanguageService::languageChanged,
                         label.get(), [this](int id) {
                             // Kept in order of arrival, so a test can see both which notices came
                             // and how many.
                             seen.push_back(id);
                             label->setText(Tr(kStrLocation));
                         });
    }
};

TEST_F(LanguageServiceTest, EveryLiveWindowSwitchesBeforeSetLanguageReturns) {
    Captioned a, b;
    // If the destroyed window were still connected, the next setLanguage would run its lambda on
    // freed memory.
    auto gone = std::make_unique<Captioned>();
    gone.reset();  // a closed window is no longer told

    LanguageService::instance().setLanguage(kLangGerman);
    EXPECT_EQ(GetLangId(), kLangGerman);
    EXPECT_EQ(LanguageService::instance().language(), kLangGerman);
    // No events are processed after setLanguage, so the new caption must have been set during the
    // call itself.
    EXPECT_EQ(a.label->text(), QStringLiteral("Raum"));
    EXPECT_EQ(b.label->text(), QStringLiteral("Raum"));
    EXPECT_EQ(a.seen, std::vector<int>({kLangGerman}));

    LanguageService::instance().setLanguage(1033);  // not supported: English
    EXPECT_EQ(GetLangId(), kLangEnglish);
    EXPECT_EQ(a.label->text(), QStringLiteral("Location"));
    // Listeners hear the language actually chosen, not the requested 1033.
    EXPECT_EQ(b.seen, std::vector<int>({kLangGerman, kLangEnglish}));
}

TEST_F(LanguageServiceTest, TextsAreUtf8) {
    LanguageService::instance().setLanguage(kLangGerman);
    EXPECT_EQ(Tr(kStrOpeningAngle), QStringLiteral("Öffnungswinkel:"));
    // Built from the code point, so the expected text does not depend on how this source file is
    // encoded.
    EXPECT_EQ(Tr(kStrDegreeSign), QString(QChar(0x00B0)));
}

// The texts of a message box's Yes, No and Cancel buttons, without their mnemonic marks.
QStringList YesNoCancelTexts() {
    // A new box for each call takes its button texts from whatever translation is installed at
    // that moment.
    QMessageBox box(QMessageBox::NoIcon, QStringLiteral("t"), QStringLiteral("m"),
                    QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    QStringList texts;
    for (QMessageBox::StandardButton b : {QMessageBox::Yes, QMessageBox::No, QMessageBox::Cancel})
        texts << box.button(b)->text().remove(QLatin1Char('&'));
    return texts;
}

// The caption of a file dialog's folder list ("Look in:").
QString LookInText() {
    QFileDialog dialog;
    // Qt's own dialog is built from widgets that can be searched by object name; a native one
    // offers no such label.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    auto* label = dialog.findChild<QLabel*>(QStringLiteral("lookInLabel"));
    return label ? label->text() : QStringLiteral("(no label)");
}

TEST_F(LanguageServiceTest, QtDialogsFollowTheLanguageAlsoWhenItChangesLater) {
    if (!QDir(LanguageService::qtTranslationsDir()).exists(QStringLiteral("qtbase_de.qm")))
        GTEST_SKIP() << "Qt's German translation is not installed (qt6-translations-l10n) in "
                     << LanguageService::qtTranslationsDir().toStdString();
    struct Step {
        int lang;
        QStringList buttons;
        QString lookIn;
    };
    // The rows run in order and each starts from the language of the row before, so this covers
    // switching to German, repeating it, leaving it and coming back.
    const Step steps[] = {
        {kLangEnglish, {"Yes", "No", "Cancel"}, "Look in:"},
        {kLangGerman, {"Ja", "Nein", "Abbrechen"}, "Suchen in:"},
        {kLangGerman, {"Ja", "Nein", "Abbrechen"}, "Suchen in:"},  // set again: still German
        {kLangEnglish, {"Yes", "No", "Cancel"}, "Look in:"},
        {kLangGerman, {"Ja", "Nein", "Abbrechen"}, "Suchen in:"},
    };
    for (const Step& s : steps) {
        LanguageService::instance().setLanguage(s.lang);
        // Qt's source texts are already English, so a translation is expected for German alone.
        EXPECT_EQ(LanguageService::instance().qtTranslationInstalled(), s.lang == kLangGerman);
        EXPECT_EQ(YesNoCancelTexts(), s.buttons) << s.lang;
        EXPECT_EQ(LookInText(), s.lookIn) << s.lang;
    }
}

TEST_F(LanguageServiceTest, AnOpenFileDialogSwitchesWithTheLanguage) {
    if (!QDir(LanguageService::qtTranslationsDir()).exists(QStringLiteral("qtbase_de.qm")))
        GTEST_SKIP() << "Qt's German translation is not installed (qt6-translations-l10n)";
    // Created before the switch, so its label has to be retranslated while the dialog exists.
    QFileDialog dialog;
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    auto* label = dialog.findChild<QLabel*>(QStringLiteral("lookInLabel"));
    ASSERT_NE(label, nullptr);
    LanguageService::instance().setLanguage(kLangGerman);
    // The translator's change notice reaches the dialog as an event.
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(label->text(), QStringLiteral("Suchen in:"));
}

}  // namespace
}  // namespace orpa
