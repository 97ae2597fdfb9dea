/*
 * Checks how options, the language choice and the recent files are kept in an INI file. Free
 * functions do the loading and saving through a SettingsStore, which is tied to one file path. The
 * tests look at the result from several sides: the raw text of the file, single keys, and the
 * values read back, often through a second store on the same path. Others start from a
 * hand-written file to show what reading does with missing, foreign or unreadable values.
 */
#include "shell/base/settings_store.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QTemporaryDir>
#include <clocale>
#include <string>

#include "settings/settings.h"

namespace orpa {
namespace {

// Every test runs under a German locale (decimal comma) in a temporary folder of its own.
class SettingsStoreTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(dir_.isValid());
        // The default locale is shared by the whole process, so it is saved here and restored in
        // TearDown.
        savedLocale_ = QLocale();
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        // With a null name setlocale only asks for the current setting. The returned text may be
        // overwritten by the next call, hence the copy in a std::string.
        const char* old = std::setlocale(LC_NUMERIC, nullptr);
        savedCLocale_ = old != nullptr ? old : "C";
        // Stops at the first name the system knows. If none is installed, the C locale stays as it
        // was and only Qt's default is German.
        for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "de_DE"})
            if (std::setlocale(LC_NUMERIC, name) != nullptr) break;
    }
    void TearDown() override {
        QLocale::setDefault(savedLocale_);
        std::setlocale(LC_NUMERIC, savedCLocale_.c_str());
    }

    QString path() const { return dir_.filePath(QStringLiteral("ORPA.ini")); }

    // Opening with WriteOnly empties the file first, so a repeated call replaces the earlier
    // content.
    void writeFile(const QByteArray& text) const {
        QFile f(path());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text);
    }
    QString readFile() const {
        QFile f(path());
        if (!f.open(QIODevice::ReadOnly)) return QString();
        return QString::fromUtf8(f.readAll());
    }

    // Each test gets a new fixture object, and the folder is removed along with it.
    QTemporaryDir dir_;
    QLocale savedLocale_;
    std::string savedCLocale_;
};

// Option values for the round trip, among them fractions that a German locale would print with a
// comma and a temperature below zero.
Settings Changed() {
    Settings s;
    s.bAutoCorrect = false;
    s.bUnitsMeters = false;
    s.iShowDelay = 0;
    s.fSPLResolution = 0.1f;
    s.iPixelRes = 1;
    s.fTemperature = -12.5f;
    s.bCelsius = false;
    s.fGridUnitRoom = 16.4042f;
    s.fGridUnitRigging = 1.5f;
    s.fGridUnitArea = 3.25f;
    s.bShowNewQuery = false;
    s.bNewCompact = true;
    return s;
}

TEST_F(SettingsStoreTest, MissingFileGivesTheDefaults) {
    SettingsStore store(path());
    EXPECT_EQ(LoadOptions(store), Settings{});
    EXPECT_FALSE(QFile::exists(path()));  // reading creates nothing
}

TEST_F(SettingsStoreTest, OptionsRoundTripThroughTheFileWithPointDecimals) {
    {
        SettingsStore store(path());
        // The last argument is what gets stored as ShowDelay; 0 agrees with Changed(), so the
        // comparison at the end can hold.
        ASSERT_TRUE(SaveOptions(store, Changed(), 0));
    }
    const QString text = readFile();
    for (const char* line :
         {"[Options]", "AutoCorrect=False", "Units_Meters=False", "ShowDelay=0",
          "SPLResolution=0.1", "PixelRes=1", "Temperature=-12.5", "Celsius_Fahren=False",
          "GridUnit_Room=16.4042", "GridUnit_Rigging=1.5", "GridUnit_Area=3.25",
          "ShowNewQuery=False", "NewCompact=True"}) {
        EXPECT_TRUE(text.contains(QString::fromLatin1(line))) << line << "\n" << text.toStdString();
    }
    // A writer that followed the locale would produce "0,1" for 0.1; no comma may appear anywhere
    // in the file.
    EXPECT_FALSE(text.contains(QLatin1Char(',')));

    SettingsStore again(path());
    EXPECT_EQ(LoadOptions(again), Changed());
}

TEST_F(SettingsStoreTest, ShowDelayIsWrittenFromTheCheckBox) {
    Settings s;
    s.iShowDelay = 1;
    SettingsStore store(path());
    // The struct says 1 and the argument says 0; the stored "0" shows that the argument wins.
    ASSERT_TRUE(SaveOptions(store, s, 0));
    EXPECT_EQ(store.readText(QStringLiteral("Options"), QStringLiteral("ShowDelay")), "0");
    EXPECT_EQ(store.readSection(QStringLiteral("Options")).size(),
              12u);  // all keys, changed or not
}

// A hand-edited or foreign store: decimal commas (which the INI syntax would split into a
// list), one unreadable value, a temperature outside the dialog's range.
TEST_F(SettingsStoreTest, TolerantReadingOfAHandEditedFile) {
    writeFile(
        "[Options]\n"
        "AutoCorrect=false\n"
        "Units_Meters=False\n"
        "SPLResolution=0,2\n"
        "GridUnit_Room=2,5\n"
        "GridUnit_Rigging=\"0,75\"\n"
        "GridUnit_Area=one metre\n"
        "Temperature=120\n"
        "ShowNewQuery=False\n"
        "NewCompact=True\n");
    SettingsStore store(path());
    // Lower-case "false" is accepted as well as "False", although saving writes the capitalised
    // form.
    Settings s = LoadOptions(store);
    EXPECT_FALSE(s.bAutoCorrect);
    EXPECT_FALSE(s.bUnitsMeters);
    // "0,2" must arrive as 0.2, although an INI reader may hand it over as the two entries "0" and
    // "2". The quoted "0,75" further down stays one text and has to give the same kind of result.
    EXPECT_FLOAT_EQ(s.fSPLResolution, 0.2f);
    EXPECT_FLOAT_EQ(s.fGridUnitRoom, 2.5f);
    EXPECT_FLOAT_EQ(s.fGridUnitRigging, 0.75f);
    EXPECT_FLOAT_EQ(s.fGridUnitArea, 1.0f);  // unreadable: its own default only
    // 120 is readable but too high, so it is brought down to the limit of 50 and not replaced by a
    // default.
    EXPECT_FLOAT_EQ(s.fTemperature, 50.0f);
    EXPECT_EQ(s.iShowDelay, 1);  // missing
    EXPECT_FALSE(s.bShowNewQuery);
    EXPECT_TRUE(s.bNewCompact);
}

TEST_F(SettingsStoreTest, UnwritableStoreReportsFailure) {
    writeFile("not a folder");
    // The path runs through a regular file as if it were a folder, so the store can be created by
    // no user, not even one whom file permissions do not stop.
    SettingsStore store(path() + QStringLiteral("/inner/ORPA.ini"));
    EXPECT_FALSE(SaveOptions(store, Settings{}, 1));
}

TEST_F(SettingsStoreTest, DefaultStoreIsAddressedByTheProgramTitle) {
    // Must come before the store is constructed, because QSettings settles its file path on
    // construction. It also keeps the test out of the user's real settings. The setting lasts for
    // the rest of the process, but the other tests pass their path explicitly.
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, dir_.path());
    SettingsStore store;
    EXPECT_EQ(QDir::cleanPath(store.filePath()),
              QDir::cleanPath(dir_.filePath(QStringLiteral("ORPA/ORPA.ini"))));
}

TEST_F(SettingsStoreTest, LanguageChoice) {
    {
        SettingsStore store(path());
        LanguageChoice empty = ReadLanguageChoice(store);
        // With nothing stored, the id is 9, the name is empty and the dialog is to be shown.
        EXPECT_EQ(empty.langId, 9);
        EXPECT_EQ(empty.langName, QString());
        EXPECT_TRUE(empty.showDialog);
        // Only the id and the flag are passed; the name found in the file below is derived from
        // the id.
        ASSERT_TRUE(WriteLanguageChoice(store, 1031, false));
    }
    const QString text = readFile();
    EXPECT_TRUE(text.contains(QStringLiteral("[MultiLang]")));
    EXPECT_TRUE(text.contains(QStringLiteral("LangId=1031")));
    EXPECT_TRUE(text.contains(QStringLiteral("LangName=German (Germany)")));
    EXPECT_TRUE(text.contains(QStringLiteral("ShowDialog=False")));

    SettingsStore store(path());
    LanguageChoice back = ReadLanguageChoice(store);
    EXPECT_EQ(back.langId, 1031);
    EXPECT_EQ(back.langName, QStringLiteral("German (Germany)"));
    EXPECT_FALSE(back.showDialog);
    EXPECT_FALSE(ReadLanguageShowDialog(store));
}

TEST_F(SettingsStoreTest, StoredLanguageThatIsNotSupportedReadsEnglish) {
    const struct {
        const char* file;
        int langId;
        bool showDialog;
    } kCases[] = {
        {"[MultiLang]\nLangId=1033\n", 9, true},
        {"[MultiLang]\nLangId=Deutsch\nShowDialog=nein\n", 9, true},
        {"[MultiLang]\nLangId=1031\nShowDialog=0\n", 1031, false},
    };
    for (const auto& c : kCases) {
        writeFile(c.file);
        // Created after the file is rewritten, so each case reads its own content.
        SettingsStore store(path());
        LanguageChoice choice = ReadLanguageChoice(store);
        EXPECT_EQ(choice.langId, c.langId) << c.file;
        EXPECT_EQ(choice.showDialog, c.showDialog) << c.file;
    }
}

TEST_F(SettingsStoreTest, RecentFilesRoundTrip) {
    // Each path holds something the INI syntax treats specially: a comma separates list entries, a
    // semicolon starts a comment, leading blanks are trimmed, and QSettings uses a leading @ to
    // mark encoded values.
    const QStringList paths = {QStringLiteral("/home/ana/Hallen, alt/Stadthalle Köln.lad"),
                               QStringLiteral("/tmp/a;b=c.lad"),
                               QStringLiteral("  /tmp/blank start.lad"),
                               QStringLiteral("@odd.lad")};
    {
        SettingsStore store(path());
        EXPECT_TRUE(ReadRecentFiles(store).isEmpty());
        ASSERT_TRUE(WriteRecentFiles(store, paths));
    }
    SettingsStore store(path());
    EXPECT_EQ(ReadRecentFiles(store), paths);
    EXPECT_EQ(ReadRecentFile(store, 1), paths[1]);
    // Indexes count from 0, so 4 lies just past the four stored paths and gives an empty string.
    EXPECT_EQ(ReadRecentFile(store, 4), QString());
}

TEST_F(SettingsStoreTest, RecentFilesStopAtTheFirstGapAndKeepHigherKeys) {
    // The empty key 2 ends the list after two entries, even though keys 3 and 4 hold paths.
    writeFile("[MRUFiles]\n0=/a.lad\n1=/b.lad\n2=\n3=/d.lad\n4=/e.lad\n");
    SettingsStore store(path());
    EXPECT_EQ(ReadRecentFiles(store),
              QStringList({QStringLiteral("/a.lad"), QStringLiteral("/b.lad")}));

    // Writing one path replaces key 0 and leaves keys 1 and 3 in place, so a shorter list does not
    // clear the old tail.
    ASSERT_TRUE(WriteRecentFiles(store, {QStringLiteral("/new.lad")}));
    SettingsStore again(path());
    EXPECT_EQ(ReadRecentFile(again, 0), QStringLiteral("/new.lad"));
    EXPECT_EQ(ReadRecentFile(again, 1), QStringLiteral("/b.lad"));
    EXPECT_EQ(ReadRecentFile(again, 3), QStringLiteral("/d.lad"));
}

TEST_F(SettingsStoreTest, AtMostFiveRecentFiles) {
    QStringList seven;
    for (int i = 0; i < 7; ++i) seven << QStringLiteral("/p%1.lad").arg(i);
    SettingsStore store(path());
    ASSERT_TRUE(WriteRecentFiles(store, seven));
    // Of /p0 to /p6 the first five are kept, under keys 0 to 4.
    EXPECT_EQ(ReadRecentFiles(store), seven.mid(0, 5));
    // Asks the store directly, since a reader that stops after five entries would hide a sixth
    // key.
    EXPECT_FALSE(store.contains(QStringLiteral("MRUFiles"), QStringLiteral("5")));
}

}  // namespace
}  // namespace orpa
