/*
 * Checks the program's text lookup: which ids have a text in English and German, what comes back
 * when one is absent, how placeholders are filled and how the current language is chosen.
 * MlHasOwnString tells whether a language has a text itself, while MlLoadStringIn falls back to
 * English and is empty only when English has none either. Both take the language as an argument;
 * MlLoadString follows the process-wide language that SetLangId sets. Expected wordings are
 * literals, so a change to the text table needs the same change here.
 */
#include "text/strings.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <set>
#include <string>
#include <string_view>

namespace orpa {
namespace {

// Restores the process language after each test.
class StringsTest : public ::testing::Test {
  protected:
    // SetLangId changes state shared by the whole process, and LoadStringFollowsTheCurrentLanguage
    // expects to begin in English. A test that stopped halfway in German would otherwise pass that
    // on to the next.
    void TearDown() override { SetLangId(kLangEnglish); }
};

// Ids without a text of their own in a language; the lookup falls back to English for them,
// and 248 has no text at all.
const std::set<int> kNoGerman = {176, 180, 248, 250, 260};

TEST_F(StringsTest, EveryIdHasTextInBothLanguagesOrAKnownGap) {
    for (int id = 1; id <= kMaxStringId; ++id) {
        SCOPED_TRACE(id);
        EXPECT_EQ(MlHasOwnString(kLangEnglish, id), id != 248);
        // The check works both ways: id 176 must have no German of its own, so adding a
        // translation fails here until the id is taken out of kNoGerman.
        EXPECT_EQ(MlHasOwnString(kLangGerman, id), kNoGerman.count(id) == 0);
        std::string en = MlLoadStringIn(kLangEnglish, id);
        std::string de = MlLoadStringIn(kLangGerman, id);
        if (id == 248) {
            EXPECT_EQ(en, "");
            EXPECT_EQ(de, "");
        } else {
            EXPECT_FALSE(en.empty());
            EXPECT_FALSE(de.empty());
        }
    }
}

TEST_F(StringsTest, OwnTextsHaveBothLanguagesAndNothingAroundThem) {
    for (int id = kFirstOwnStringId; id <= kLastOwnStringId; ++id) {
        SCOPED_TRACE(id);
        EXPECT_TRUE(MlHasOwnString(kLangEnglish, id));
        EXPECT_TRUE(MlHasOwnString(kLangGerman, id));
        EXPECT_NE(MlLoadStringIn(kLangGerman, id), MlLoadStringIn(kLangEnglish, id));
    }
    // The ids on both sides of the range must be unused, so the range cannot join directly onto
    // other texts, and a text added at the end has to move kLastOwnStringId along.
    for (int id : {kFirstOwnStringId - 1, kLastOwnStringId + 1}) {
        EXPECT_EQ(MlLoadStringIn(kLangEnglish, id), "") << id;
        EXPECT_FALSE(MlHasOwnString(kLangEnglish, id)) << id;
    }
}

TEST_F(StringsTest, FillTextReplacesNumberedPlaceholdersOnce) {
    struct Case {
        const char* text;
        // The strings behind this list live as long as the array of cases, because the cases are
        // brace-initialised in place. A Case copied out of the test would be left pointing at a
        // dead list.
        std::initializer_list<std::string_view> args;
        const char* want;
    };
    // Numbers start at 1 and pick the argument by position, so "%2 before %1" swaps the two. What
    // matches no argument stays as written: %3 with one argument, %0, and a % without a digit.
    // Replacing one number after another would turn the fourth case into "y keeps y".
    const Case cases[] = {
        {"%1 of %2", {"3", "7"}, "3 of 7"},
        {"%2 before %1", {"a", "b"}, "b before a"},
        {"%1 and %1", {"x"}, "x and x"},
        {"%1 keeps %2", {"%2", "y"}, "%2 keeps y"},  // an argument is not read again
        {"%3 missing", {"a"}, "%3 missing"},
        {"100% %", {"a"}, "100% %"},
        {"ends with %", {}, "ends with %"},
        {"%0 stays", {"a"}, "%0 stays"},
    };
    for (const Case& c : cases) EXPECT_EQ(MlFillText(c.text, c.args), c.want) << c.text;
}

TEST_F(StringsTest, MissingGermanFallsBackToEnglish) {
    EXPECT_EQ(MlLoadStringIn(kLangGerman, kStrZeroDegrees), "0°");
    EXPECT_EQ(MlLoadStringIn(kLangGerman, kStrPrintPickPointY), "   y: ");
    EXPECT_EQ(MlLoadStringIn(kLangGerman, kStrKgSuffix), "kg ");
    EXPECT_EQ(MlLoadStringIn(kLangGerman, kStrChangeSpeakerType), "Change Speaker Type");
}

TEST_F(StringsTest, IdsOutsideTheTableAreEmpty) {
    // 0 and -1 lie below the first id. Were the table to grow to 271,
    // EveryIdHasTextInBothLanguagesOrAKnownGap would demand a text where this list demands none,
    // so the number has to move with the table.
    for (int id : {0, -1, 271, 100000}) {
        EXPECT_EQ(MlLoadStringIn(kLangEnglish, id), "") << id;
        EXPECT_EQ(MlLoadStringIn(kLangGerman, id), "") << id;
    }
}

TEST_F(StringsTest, UnsupportedLanguageReadsEnglish) {
    EXPECT_EQ(MlLoadStringIn(1033, kStrProjectInfo), "Project Info:");
    EXPECT_EQ(MlLoadStringIn(0, kStrLocation), "Location");
}

// Texts copied from the table by the names the code uses, chosen for blanks, "&", quotes,
// backslash, umlauts and bars.
struct Spot {
    int id;
    const char* english;
    const char* german;
};
// Blanks differ between the languages and count: "X " in English stands against "X" in German, and
// "&Save " against "&Speichern". Trimming either the table or a literal makes the comparison fail.
const Spot kSpots[] = {
    {kStrAppTitle, "ORPA - Velmor Audio", "ORPA - Velmor Audio"},
    {kStrDegreeSign, "°", "°"},
    {kStrOpeningAngle, "Opening Angle:", "Öffnungswinkel:"},
    {kStrDelayNeeded, "Delay needed:", "nötiges Delay:"},
    {kStrCradlePickPoint, "Cradle          Pick Point:", "Cradle          Pick Point:"},
    {kStrFitLineHint, "Left click drag to define a fit line.  Right click to clear fit line.",
     "Links-Klick-Drag zum Definieren einer Fit-Linie.  Rechts-Klick zum Löschen Fit-Line."},
    {kStrXSpace, "X ", "X"},
    {kStrMenuOpen, "&Open", "&Öffnen"},
    {kStrMenuSave, "&Save ", "&Speichern"},
    {kStrMenuCreatePrintVersion, "Create &Print Version", "Druckversion erzeugen"},
    {kStrMenuCalculator, "&Tobin's Little Helper", "&Das kleine Helferlein"},
    {kStrVersionWord, "Version ", "Version"},
    {kStrCalculatingPrefix, "Calculating ", "Berechnung läuft"},
    {kStrPrintCradleAngleCompact, "Cradle Angle             : ", "Flugrahmen-Winkel : "},
    {kStrPrintFrameWeightStandard, "Rigging Frame Weight : 33kg", "Flugrahmen-Gewicht :33kg"},
    {kStrPrintBox, " Box ", " Box"},
    {kStrPrintBoxAngle, "            Angle : ", "            Winkel :"},
    {kStrTriangleSide1Greater, "Side 1 > Side 2 + Side 3", "Seite 1 > Seite 2 + Seite 3"},
    {kStrTriangleSide1Less, "Side 1 < |Side 2 + Side 3|", "Seite 1 < |Seite 2 + Seite 3|"},
    {kStrErrorInNewClick, "error in new click", "Fehler in \"new click\""},
    {kStrSetupInvalidBeforeSave,
     "The current setup is invalid.  Please adjust the invalid entries before saving.",
     "Das aktuelle Setup ist ungültig. Bitte ungültige Parameter vor dem Speichern korrigieren."},
    {kStrOneOctaveBand, "  1   Octave ", "  1   Oktave"},
    {kStrErrorInRefresh, "error in refresh from class", "Fehler in \"refresh from class\""},
    {kStrInvalidParametersAre, "Invalid setup. The invalid parameters are:  ",
     "Ungültiges Setup. Die ungültigen Parameter sind: "},
    {kStrNumberOfMidHigh, " Number of Mid\\High", "Anzahl Mid\\High"},
    {kStrVersionSpaced, " Version ", " Version "},
    {kStrAreaSpaced, "Area:   ", "Fläche:"},
    {kStrRefMarker, "  <-Ref", "  <-Ref"},
    {kStrWeightWarning,
     "!! -Warning- !!  This arrangement exceeds design specifications.  Max allowable weight is: ",
     "!! -Achtung- !!  Dieses Setup überschreitet die Design Spezifikation.  Maximales Gewicht "
     "ist:"},
    {kStrPrintBassWeightCompact, "Bass Weight         : ", "Bass Gewicht             : "},
    {kStrPrintCableWeightCompact, "Cable Weight       : ", "Kabelgewicht              : "},
    {kStrPrintFrameWeightCompact, "Rigging Frame Weight : 12kg", "Flugrahmen-Gewicht :12kg"},
    {kStrDataFileUnreadable, "The loudspeaker data file %1 cannot be opened: %2.",
     "Die Lautsprecherdatei %1 kann nicht geöffnet werden: %2."},
    {kStrStartupInterrupted, "Start-up was interrupted.", "Der Programmstart wurde abgebrochen."},
    {kStrSettingsNotSaved, "The settings could not be saved in %1.",
     "Die Einstellungen konnten nicht in %1 gespeichert werden."},
    {kStrViewerFailed, "The document could not be opened in a viewer:\n%1",
     "Das Dokument konnte nicht angezeigt werden:\n%1"},
    {kStrArrayUpdateFailed, "An error has occured updating the line array.",
     "Beim Aktualisieren des Line-Arrays ist ein Fehler aufgetreten."},
    {kStrErrorTitle, "Error", "Fehler"},
};

TEST_F(StringsTest, SpotChecksMatchTheTableCharacterForCharacter) {
    for (const Spot& s : kSpots) {
        SCOPED_TRACE(s.id);
        EXPECT_EQ(MlLoadStringIn(kLangEnglish, s.id), s.english);
        EXPECT_EQ(MlLoadStringIn(kLangGerman, s.id), s.german);
    }
}

TEST_F(StringsTest, LongTitleIsTheSameInBothLanguages) {
    // Needed because an unknown id gives an empty text in both languages, and two empty texts
    // would pass the comparison below.
    EXPECT_FALSE(MlLoadStringIn(kLangEnglish, kStrAboutLongTitle).empty());
    EXPECT_EQ(MlLoadStringIn(kLangGerman, kStrAboutLongTitle),
              MlLoadStringIn(kLangEnglish, kStrAboutLongTitle));
}

TEST_F(StringsTest, SetLangIdAcceptsOnlyListedLanguages) {
    const struct {
        int asked;
        int expected;
    } kCases[] = {{1031, 1031}, {9, 9}, {1033, 9}, {0, 9}, {-1, 9}, {7, 9}};
    // The loop starts each row from German, so a setter that ignored 1033 would leave 1031 where 9
    // is expected. The first row rules out one that turns everything into 9.
    for (const auto& c : kCases) {
        SetLangId(kLangGerman);  // a stale value must not survive a bad id
        SetLangId(c.asked);
        EXPECT_EQ(GetLangId(), c.expected) << c.asked;
    }
}

TEST_F(StringsTest, LoadStringFollowsTheCurrentLanguage) {
    // When this test runs alone no TearDown has run yet, so the line also needs English to be the
    // language at process start.
    EXPECT_EQ(GetLangId(), kLangEnglish);
    EXPECT_EQ(MlLoadString(kStrLocation), "Location");
    SetLangId(kLangGerman);
    EXPECT_EQ(MlLoadString(kStrLocation), "Raum");
    EXPECT_EQ(MlLoadString(kStrKgSuffix), "kg ");  // English fallback
    SetLangId(kLangEnglish);
    EXPECT_EQ(MlLoadString(kStrLocation), "Location");
}

TEST_F(StringsTest, LanguageNames) {
    EXPECT_EQ(MlLanguageName(9), "English");
    EXPECT_EQ(MlLanguageName(1031), "German (Germany)");
    EXPECT_EQ(MlLanguageName(1033), "Invalid Language Index");
    EXPECT_EQ(MlNativeLanguageName(9), "English");
    EXPECT_EQ(MlNativeLanguageName(1031), "Deutsch");
    EXPECT_EQ(MlNativeLanguageName(1033), "");
    // Stops the test on a wrong size, because the two lines below would read past the end of a
    // shorter list.
    ASSERT_EQ(MlLanguageList().size(), 2u);
    EXPECT_EQ(MlLanguageList()[0], 9);
    EXPECT_EQ(MlLanguageList()[1], 1031);
}

TEST_F(StringsTest, LangIdFromStoredText) {
    const struct {
        const char* text;
        int expected;
    } kCases[] = {
        {"9", 9}, {"1031", 1031}, {" 1031 ", 1031}, {"1033", 9},      {"0", 9},
        {"", 9},  {"German", 9},  {"1031x", 9},     {"1031.0", 1031}, {"99999999999999999999", 9}};
    // Blanks around the number and a fraction such as 1031.0 are accepted, letters behind it are
    // not. Text that cannot be read, is too large or names no listed language becomes 9, so a
    // damaged stored text still gives a usable language.
    for (const auto& c : kCases) EXPECT_EQ(LangIdFromText(c.text), c.expected) << c.text;
}

}  // namespace
}  // namespace orpa
