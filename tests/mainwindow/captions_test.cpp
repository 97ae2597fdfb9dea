// Captions of every control in English and German against the string table, the texts no
// code sets, and the unit labels.

#include <gtest/gtest.h>

#include <QLabel>
#include <QRadioButton>
#include <QTabWidget>
#include <set>

#include "caption_reader.h"
#include "fixture.h"
#include "mainwindow/frm_main.h"
#include "mainwindow/location/location_page.h"
#include "mainwindow/setup/setup_page.h"
#include "mainwindow/setup/setup_panels.h"
#include "mainwindow/setup/speaker_panel.h"
#include "mainwindow/subarray/sub_array_page.h"
#include "page_widgets.h"
#include "text/string_ids.h"
#include "text/strings.h"

namespace orpa::test {
namespace {

// The language is passed in, so the expected text does not depend on the language the window is
// in. The table's std::string is read as UTF-8, which keeps letters such as ö and signs such as °
// whole.
QString TableText(int lang, int id) {
    return QString::fromStdString(MlLoadStringIn(lang, id));
}

using K = CaptionKind;

// The captions the window, the project fields and every page set themselves, each from its
// string (Calculate Band's as the Detailed mode shows it).
const ShownCaption kSelfSetCaptions[] = {
    {"Main_SSTab", K::kTabText, kStrLocation, 0},
    {"Main_SSTab", K::kTabText, kStrSetup, 1},
    {"Main_SSTab", K::kTabText, kStrRigging, 2},
    {"Main_SSTab", K::kTabText, kStrSubArray, 3},
    {"mnuFile", K::kText, kStrMenuFile},
    {"mnuNew", K::kText, kStrMenuNew},
    {"mnuNewS", K::kText, kStrSystemNameTvl6},
    {"mnuNewC", K::kText, kStrSystemNameCompactTvl4},
    {"mnuOpen", K::kText, kStrMenuOpen},
    {"mnuSave", K::kText, kStrMenuSave},
    {"mnuSaveAs", K::kText, kStrMenuSaveAs},
    {"mnuPrint", K::kText, kStrMenuCreatePrintVersion},
    {"mnuExit", K::kText, kStrMenuExit},
    {"mnuTools", K::kText, kStrMenuTools},
    {"mnuLoadData", K::kText, kStrMenuLoadData},
    {"mnuPythCalc", K::kText, kStrMenuCalculator},
    {"mnuOptions", K::kText, kStrMenuOptions},
    {"mnuToolsChangeLanguage", K::kText, kStrChangeLanguage},
    {"mnuFont", K::kText, kStrDisplayFont},
    {"mnuGenOptions", K::kText, kStrGeneralOptions},
    {"mnuHelp", K::kText, kStrMenuHelp},
    {"mnuCallHelp", K::kText, kStrHelp},
    {"mnuAbout", K::kText, kStrAbout},
    {"Project_fra", K::kText, kStrProjectInfo},
    {"pname_lbl", K::kText, kStrProject},
    {"aname_lbl", K::kText, kStrAuthor},
    {"comnt_lbl", K::kText, kStrComments},
    {"lblRoom", K::kText, kStrRoomColon},
    {"roomWid_lbl", K::kText, kStrLength},
    {"roomHei_lbl", K::kText, kStrHeight},
    {"Label2", K::kText, kStrReferencePoint},
    {"Label21", K::kText, kStrFOH},
    {"Label1", K::kText, kStrAudienceAreas},
    {"fraArea(0)", K::kText, kStrArea1},
    {"fraArea(1)", K::kText, kStrArea2},
    {"fraArea(2)", K::kText, kStrArea3},
    {"lblAAng(0)", K::kText, kStrAngleHeader},
    {"lblAAng(1)", K::kText, kStrAngleHeader},
    {"lblAAng(2)", K::kText, kStrAngleHeader},
    {"lblLen(0)", K::kText, kStrLengthHeader},
    {"lblLen(1)", K::kText, kStrLengthHeader},
    {"lblLen(2)", K::kText, kStrLengthHeader},
    {"lblSubArray", K::kText, kStrOpeningAngle},
    {"lblSubDist", K::kText, kStrDistanceFromCenter},
    {"lblSubVDist", K::kText, kStrVirtualDistance},
    {"lblSubDelay", K::kText, kStrDelayNeeded},
    {"AreaSpl_pbx", K::kToolTip, kStrFitLineHint},
    {"avg_lbl", K::kText, kStrAveraging},
    {"box1_lbl", K::kText, kStrBox1},
    {"CalcAll_cmd", K::kText, kStrCalculateAll},
    {"CalcBand_cmd", K::kText, kStrCalculateBand},
    {"chkAiming", K::kText, kStrShowAimingLines},
    {"chkAWeight", K::kText, kStrAWeighted},
    {"chkDrawLine", K::kText, kStrDrawFitLine},
    {"cmdAuto", K::kText, kStrAuto},
    {"fraSPLControls", K::kText, kStrSPLMapping},
    {"Label10", K::kText, kStrAngle},
    {"Label11", K::kText, kStrRemainder},
    {"Label12", K::kText, kStrPin},
    {"Label15", K::kText, kStrIncludeBassBox},
    {"Label18", K::kText, kStrCradlePickPoint},
    {"lblAngleMeas(3)", K::kToolTip, kStrAngleMeasureHint},
    {"lblNumSpk", K::kText, kStrTotalMidHigh},
    {"lblTotGer", K::kText, kStrTvl6Straight},
    {"lblTotSch", K::kText, kStrTvl6Trapezoidal},
    {"lblTotSub", K::kText, kStrTvl9Sub},
    {"MapType_opt(0)", K::kText, kStrContinuous},
    {"MapType_opt(1)", K::kText, kStrPeak},
    {"MapType_opt(2)", K::kText, kStrDetailed},
    {"optBassYesNo(0)", K::kText, kStrYes},
    {"optBassYesNo(1)", K::kText, kStrNo},
    {"Optimize_cmd", K::kText, kStrOptimize},
    {"PinAngle_opt(0)", K::kText, kStrPinPoint},
    {"PinAngle_opt(1)", K::kText, kStrAngle},
    {"ShowDelay_chk", K::kText, kStrShowAlignmentDelay},
    {"Stacked_chk", K::kText, kStrGroundStacked},
    {"Warning_lbl", K::kText, kStrWarningLabel},
};

// Checks one caption without switching the language: the caller sets it first, and lang only picks
// the expected text. For lblAAng(1) in German, the label's text now has to be the German string of
// kStrAngleHeader.
void ExpectCaptionIn(FrmMain& w, int lang, const ShownCaption& c) {
    SCOPED_TRACE(testing::Message() << c.control << " id " << c.stringId << " lang " << lang);
    // ReadCaption gives an empty string for a missing control and for one whose type it does not
    // handle. An empty table entry would equal that and let the comparison below pass with nothing
    // shown.
    EXPECT_FALSE(TableText(lang, c.stringId).isEmpty());
    EXPECT_EQ(ReadCaption(w, c.control, c.kind, c.tabIndex), TableText(lang, c.stringId));
}

// The title is read from the window itself, since FindCaptionControl searches the window's
// children and CaptionKind has no value for a title. The rest goes through the table above, so an
// entry added there is checked in each language pass.
void ExpectCaptionsIn(FrmMain& w, int lang) {
    EXPECT_EQ(w.windowTitle(), TableText(lang, kStrAppTitle));
    for (const ShownCaption& c : kSelfSetCaptions) ExpectCaptionIn(w, lang, c);
}

// Going back to English is a step of its own: a caption that changes on the way to German but not
// on the return passes the first two checks and fails the third.
TEST(MainWindowCaptions, EnglishThenGermanThenEnglish) {
    WindowFixture f;
    // The list holds the Detailed mode's caption of Calculate Band; the default project starts
    // in the Continuous mode, whose caption is another.
    SplWidgets(f.window->setup()).MapType_opt[2]->setChecked(true);
    // No language is set before this pass, so it also expects a fresh WindowFixture to show
    // English. Other tests here leave the shared LanguageService in German when they end.
    ExpectCaptionsIn(*f.window, kLangEnglish);
    LanguageService::instance().setLanguage(kLangGerman);
    ExpectCaptionsIn(*f.window, kLangGerman);
    LanguageService::instance().setLanguage(kLangEnglish);
    ExpectCaptionsIn(*f.window, kLangEnglish);
}

// Compares with literals instead of table strings, so a changed table entry shows here, where a
// comparison of caption and table would still agree.
TEST(MainWindowCaptions, TextsAsTheyStand) {
    WindowFixture f;
    FrmMain& w = *f.window;
    EXPECT_EQ(w.windowTitle(), QStringLiteral("ORPA - Velmor Audio"));
    EXPECT_EQ(w.menu().mnuSave->text(), QStringLiteral("&Save "));  // trailing blank kept
    // QString equality counts every blank, so the wide gap in this caption has to survive
    // unchanged, just as the blank at the end of the Save entry.
    EXPECT_EQ(SpeakerWidgets(w.setup()).Label18->text(),
              QStringLiteral("Cradle          Pick Point:"));
    const QStringList tabs = {QStringLiteral("Location"), QStringLiteral("Setup"),
                              QStringLiteral("Rigging"), QStringLiteral("Sub Array")};
    for (int i = 0; i < 4; ++i) EXPECT_EQ(w.tab()->tabText(i), tabs[i]);
    LanguageService::instance().setLanguage(kLangGerman);
    EXPECT_EQ(w.tab()->tabText(0), QStringLiteral("Raum"));
    EXPECT_EQ(SpeakerWidgets(w.setup()).lblNumSpk->text(), QStringLiteral("Gesamt Mid/High"));
}

// A sample of every kind of caption (label, frame, tooltip, page title, menu, button) read
// off the controls and compared with the texts as written, not through the string table: a
// wrong string id where a caption is set shows here in one language or the other.
TEST(MainWindowCaptions, SampleReadsAsWrittenInBothLanguages) {
    // One control with its text in both languages. ReadCaption uses tabIndex for kTabText alone,
    // so the other rows carry its default of -1. The texts are zero-terminated UTF-16 literals,
    // which QString::fromUtf16 takes without a length.
    struct Sample {
        const char* control;
        CaptionKind kind;
        int tabIndex;
        const char16_t* english;
        const char16_t* german;
    };
    // Some rows hold the same text twice, such as Label18 and the Sub Array tab. They cannot show
    // a language change; they pin a text that must read alike in both languages.
    const Sample samples[] = {
        {"Project_fra", K::kText, -1, u"Project Info:", u"Projektinformation:"},
        {"aname_lbl", K::kText, -1, u"Author:", u"Autor:"},
        {"Label2", K::kText, -1, u"Reference Point:", u"Referenzpunkt:"},
        {"lblAAng(1)", K::kText, -1, u"Angle", u"Winkel"},
        {"lblSubArray", K::kText, -1, u"Opening Angle:", u"Öffnungswinkel:"},
        {"lblSubDist", K::kText, -1, u"Distance from center:", u"Abstand vom Zentrum:"},
        {"lblSubDelay", K::kText, -1, u"Delay needed:", u"nötiges Delay:"},
        {"Warning_lbl", K::kText, -1, u"Warning Label", u"Warnhinweis"},
        {"PinAngle_opt(1)", K::kText, -1, u"Angle:", u"Winkel:"},
        {"Optimize_cmd", K::kText, -1, u"Optimize", u"Optimieren"},
        {"Label18", K::kText, -1, u"Cradle          Pick Point:", u"Cradle          Pick Point:"},
        {"AreaSpl_pbx", K::kToolTip, -1,
         u"Left click drag to define a fit line.  Right click to clear fit line.",
         u"Links-Klick-Drag zum Definieren einer Fit-Linie.  Rechts-Klick zum Löschen Fit-Line."},
        {"lblAngleMeas(3)", K::kToolTip, -1,
         u"The Angle measurement in degrees (°) or radians (pi).",
         u"Winkelmaß in Grad (°) oder Radiants (pi)."},
        {"Main_SSTab", K::kTabText, 0, u"Location", u"Raum"},
        {"Main_SSTab", K::kTabText, 3, u"Sub Array", u"Sub Array"},
        {"mnuFile", K::kText, -1, u"&File", u"&Datei"},
        {"mnuSave", K::kText, -1, u"&Save ", u"&Speichern"},
        {"mnuPrint", K::kText, -1, u"Create &Print Version", u"Druckversion erzeugen"},
        {"mnuExit", K::kText, -1, u"Exit", u"Beenden"},
        {"mnuPythCalc", K::kText, -1, u"&Tobin's Little Helper", u"&Das kleine Helferlein"},
        {"mnuHelp", K::kText, -1, u"&Help", u"&Hilfe"},
        {"mnuToolsChangeLanguage", K::kText, -1, u"Change Language", u"Sprache ändern"},
        {"mnuNewC", K::kText, -1, u"Sorvane(TM) Compact TVL 4 System",
         u"Sorvane(TM) Compact TVL 4 System"},
        {"lblTotSub", K::kText, -1, u"TVL 9 F (Sub)", u"TVL 9 F (Sub)"},
    };
    WindowFixture f;
    FrmMain& w = *f.window;
    for (bool german : {false, true}) {
        LanguageService::instance().setLanguage(german ? kLangGerman : kLangEnglish);
        EXPECT_EQ(w.windowTitle(), QStringLiteral("ORPA - Velmor Audio"));
        for (const Sample& s : samples) {
            SCOPED_TRACE(testing::Message()
                         << s.control << " tab " << s.tabIndex << " german " << german);
            // Both sides become UTF-8 std::string, which gtest prints as readable text on a
            // failure. A control that is not found reads as empty and fails, since no sample text
            // is empty.
            EXPECT_EQ(ReadCaption(w, s.control, s.kind, s.tabIndex).toStdString(),
                      QString::fromUtf16(german ? s.german : s.english).toStdString());
        }
    }
}

TEST(MainWindowCaptions, DesignTextsStayInEveryLanguage) {
    WindowFixture f;
    FrmMain& w = *f.window;
    // Reads the labels afresh on each call, in a fixed order. The order matters twice: the first
    // three entries are checked by position, and the lists of the two languages are compared entry
    // by entry.
    auto designTexts = [&] {
        QStringList t;
        for (auto* l : {LocationWidgets(&w).Label3, LocationWidgets(&w).Label20,
                        SpeakerWidgets(w.setup()).Label16, LocationWidgets(&w).Label4,
                        LocationWidgets(&w).Label19, SpeakerWidgets(w.setup()).Label17})
            t << l->text();
        for (int i = 0; i < 3; ++i)
            t << LocationWidgets(&w).lblX1[i]->text() << LocationWidgets(&w).lblY1[i]->text()
              << LocationWidgets(&w).lblX2[i]->text() << LocationWidgets(&w).lblY2[i]->text();
        for (QLabel* l : w.AngleLabels()) t << l->text();
        for (QLabel* l : SubArrayWidgets(&w).lblMs) t << l->text();
        return t;
    };
    const QStringList english = designTexts();
    // count() takes whole entries, so only labels that read exactly ° or ms are counted. These
    // literal checks are needed because labels that were empty in both languages would pass the
    // final comparison as well.
    EXPECT_EQ(english.count(QStringLiteral("°")), 7);
    EXPECT_EQ(english.count(QStringLiteral("ms")), 10);
    EXPECT_EQ(english.mid(0, 3), (QStringList{"X", "X", "X"}));
    LanguageService::instance().setLanguage(kLangGerman);
    EXPECT_EQ(designTexts(), english);
}

// In TextsAsTheyStand lblNumSpk turns to Gesamt Mid/High with the change to German. Here both
// labels hold a model name set from outside, and a language change that wrote the table strings
// over them would lose it.
TEST(MainWindowCaptions, CompactSystemKeepsItsModelCaptions) {
    WindowFixture f(1);
    FrmMain& w = *f.window;
    const SpeakerWidgets spk(w.setup());
    // As the array controls set them up for the compact system.
    spk.lblTotSub->setText(QStringLiteral("TVL 9 C"));
    spk.lblNumSpk->setText(QStringLiteral("TVL 4 C"));
    LanguageService::instance().setLanguage(kLangGerman);
    EXPECT_EQ(spk.lblTotSub->text(), QStringLiteral("TVL 9 C"));
    EXPECT_EQ(spk.lblNumSpk->text(), QStringLiteral("TVL 4 C"));
    // Shows that the change did reach this window; otherwise the two kept captions would prove
    // nothing.
    EXPECT_EQ(w.tab()->tabText(0), QStringLiteral("Raum"));
}

TEST(MainWindowUnits, AllUnitLabelsFollowTheSetting) {
    WindowFixture f;
    FrmMain& w = *f.window;
    // The list is taken once and its pointers are used to the end, so SetUnitLabels has to change
    // the labels in place.
    const std::vector<QLabel*> units = w.UnitLabels();
    // Fatal, because the loop indexes up to 44 and a shorter vector would be read past its end.
    ASSERT_EQ(units.size(), 45u);
    std::set<QString> names;
    for (int i = 0; i < 45; ++i) {
        ASSERT_NE(units[i], nullptr) << i;
        // Position and object name go together: units[7] has to be lblUnits(7), so a label picked
        // by its number is the right one.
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
    // Back to metres while the language is still German, so the unit has to follow the setting in
    // both directions and in either language.
    f.settings.bUnitsMeters = true;
    w.SetUnitLabels();
    for (QLabel* l : units) EXPECT_EQ(l->text(), QStringLiteral("m"));
}

}  // namespace
}  // namespace orpa::test
