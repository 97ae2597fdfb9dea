// Start-up in order on a temporary settings store and the generated data files; a missing
// data file stops before the main window; exit saves the settings and closes every window.
#include "shell/program/startup.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>

#include "model/speaker_data_reader.h"
#include "shell/base/app_state.h"
#include "shell/base/language_service.h"
#include "shell/base/shell_test_util.h"
#include "shell/base/ui_util.h"
#include "shell/program/calculator_window.h"
#include "shell/program/language_dialog.h"
#include "shell/program/splash_screen.h"
#include "text/strings.h"

namespace orpa {
namespace {

using test::ScriptedDialogs;
using test::TempStore;
using test::WhenModal;

// Records the modal windows in the order they come up: every window shown modally passes
// its show event through the application's filter.
class ModalLog : public QObject {
  public:
    // Installed on the application, the filter sees the events of its widgets whoever creates
    // them; a log must therefore be made before StartProgram runs.
    ModalLog() { qApp->installEventFilter(this); }
    ~ModalLog() override { qApp->removeEventFilter(this); }
    QStringList names;
    // Copied while the splash is being shown, so the title can be compared after start-up has
    // finished.
    QString splashTitle;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // Returning false on each path lets the event go on to its receiver; true would swallow
        // the show event.
        if (event->type() != QEvent::Show || !watched->isWidgetType()) return false;
        auto* w = static_cast<QWidget*>(watched);
        // Child widgets get show events too, so just named top-level modal windows are recorded.
        if (!w->isWindow() || !w->isModal() || w->objectName().isEmpty()) return false;
        names.append(w->objectName());
        if (auto* splash = qobject_cast<frmSplashScreen*>(w))
            splashTitle = splash->lblTitle->text();
        return false;
    }
};

// A file that cannot be opened gives the same empty result as an empty file.
QByteArray FileBytesOf(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Reads the expected table straight from the data folder, apart from the AppState that start-up
// fills.
DirectivityTable ReadTable(const char* name) {
    const FileBytes f = ReadFileBytes(std::string(ORPA_BIN_DIR) + "/" + name);
    return ReadSpeakerData(f.bytes).level;
}

// Start-up itself can change the process-wide language, as the first test does by choosing German,
// so English is restored around each test.
struct StartupFixture : ::testing::Test {
    void SetUp() override { LanguageService::instance().setLanguage(kLangEnglish); }
    void TearDown() override { LanguageService::instance().setLanguage(kLangEnglish); }
    StartupOptions Options(const QString& dataDir = ORPA_BIN_DIR) {
        StartupOptions o;
        o.dataDir = dataDir;
        o.splashIntervalMs = 20;
        return o;
    }
};

TEST_F(StartupFixture, LanguageThenSplashWithTheLoadThenTheMainWindow) {
    TempStore t;
    // Both values differ from the defaults (21 degrees, metres), so finding them in the factory
    // shows that the store was read.
    t.store().writeText(kSectionOptions, "Temperature", "30");
    t.store().writeText(kSectionOptions, "Units_Meters", "False");
    t.store().sync();

    AppState app;
    ModalLog log;
    // Set up before StartProgram, because that call waits in the language dialog until something
    // answers it.
    WhenModal([](QWidget* w) {
        auto* d = qobject_cast<LanguageSelect*>(w);
        ASSERT_TRUE(d);
        d->LanguageList->setCurrentRow(1);  // Deutsch
        d->OKButton->click();
    });
    bool created = false;
    QWidget* shown = nullptr;
    // The checks run in the middle of StartProgram, when the main window would load. They use
    // EXPECT because an ASSERT returns without a value, which does not compile in a function
    // returning a pointer.
    auto factory = [&]() -> QWidget* {
        created = true;
        // The main window's load sees everything start-up prepared, and no splash.
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
        EXPECT_EQ(GetLangId(), kLangGerman);
        EXPECT_FLOAT_EQ(app.settings.fTemperature, 30.0f);
        EXPECT_FALSE(app.settings.bUnitsMeters);
        EXPECT_FLOAT_EQ(app.bands.fTemperature, 30.0f);
        EXPECT_TRUE(app.gLineArray && app.gRoom);
        EXPECT_EQ(app.giLayoutMargin, 45);
        EXPECT_EQ(app.store.levelStd, ReadTable(kStdDataFile));
        EXPECT_EQ(app.store.levelSm, ReadTable(kSmDataFile));
        // Were the two tables equal, the checks around this one could not tell a mix-up of the two
        // files.
        EXPECT_NE(app.store.levelStd, app.store.levelSm);
        EXPECT_EQ(app.current.level, app.store.levelSm);  // the last file read
        // The data files supply the levels; the cradle data must still be that of the built-in
        // store.
        EXPECT_EQ(app.store.cradleStd, MakeBuiltInStore().cradleStd);
        shown = new QWidget;
        return shown;
    };
    ScriptedDialogs dialogs;
    QWidget* main = StartProgram(app, t.store(), dialogs, factory, Options());
    ASSERT_TRUE(created);
    EXPECT_EQ(main, shown);
    // The factory returns a hidden widget, so it is StartProgram that shows it. The caller owns
    // the window and deletes it at the end.
    EXPECT_TRUE(main->isVisible());
    EXPECT_EQ(app.settingsStore, &t.store());
    EXPECT_EQ(log.names, (QStringList{"LanguageSelect", "frmSplashScreen"}));
    EXPECT_EQ(log.splashTitle, "ORPA Version 2.1.8");
    EXPECT_TRUE(dialogs.messages.isEmpty());
    delete main;
}

TEST_F(StartupFixture, WithoutTheLanguageQuestionTheSplashComesFirst) {
    TempStore t;
    // With the last argument false the language question is not asked, so the splash is the first
    // modal window.
    WriteLanguageChoice(t.store(), kLangEnglish, false);
    AppState app;
    ModalLog log;
    // Esc and a close request on the splash do not cut start-up short.
    WhenModal([](QWidget* w) {
        QTest::keyClick(w, Qt::Key_Escape);
        w->close();
    });
    ScriptedDialogs dialogs;
    QWidget* main = StartProgram(
        app, t.store(), dialogs, [] { return new QWidget; }, Options());
    ASSERT_TRUE(main);
    EXPECT_EQ(log.names, QStringList{"frmSplashScreen"});
    delete main;
}

TEST_F(StartupFixture, MissingCompactDataStopsBeforeTheMainWindowAndWritesNoSettings) {
    TempStore t;
    WriteLanguageChoice(t.store(), kLangEnglish, false);
    t.store().sync();
    // Taken after the language choice has been synced, so a difference at the end can come only
    // from start-up.
    const QByteArray storeBefore = FileBytesOf(t.path());

    QTemporaryDir data;
    // Only the standard file is supplied: its reading succeeds, and the stop comes at the compact
    // file.
    ASSERT_TRUE(QFile::copy(QString(ORPA_BIN_DIR) + "/system.dat", data.filePath("system.dat")));
    AppState app;
    ScriptedDialogs dialogs;
    bool created = false;
    QWidget* main = StartProgram(
        app, t.store(), dialogs,
        [&] {
            created = true;
            return new QWidget;
        },
        Options(data.path()));
    EXPECT_EQ(main, nullptr);
    EXPECT_FALSE(created);
    // An ASSERT, since the next lines index the first message and must not run on an empty list.
    ASSERT_EQ(dialogs.messages.size(), 1);
    EXPECT_TRUE(dialogs.messages[0].contains("systemsm.dat")) << dialogs.messages[0].toStdString();
    EXPECT_TRUE(dialogs.messages[0].contains("No such file or directory"));
    // The standard data had been read.
    EXPECT_EQ(app.store.levelStd, ReadTable(kStdDataFile));
    // Brings pending changes into the file before the comparison; otherwise a late write could go
    // unnoticed.
    t.store().sync();
    EXPECT_EQ(FileBytesOf(t.path()), storeBefore);
}

TEST_F(StartupFixture, DamagedDataFileIsReportedAndStartUpGoesOn) {
    TempStore t;
    WriteLanguageChoice(t.store(), kLangEnglish, false);
    QTemporaryDir data;
    ASSERT_TRUE(QFile::copy(QString(ORPA_BIN_DIR) + "/system.dat", data.filePath("system.dat")));
    {
        // The inner scope closes the file, so its bytes are on disk before StartProgram reads it.
        QFile f(data.filePath("systemsm.dat"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("not a data file\r\n");
    }
    AppState app;
    ScriptedDialogs dialogs;
    QWidget* main = StartProgram(
        app, t.store(), dialogs, [] { return new QWidget; }, Options(data.path()));
    // Unlike a missing file, an unreadable one still leads to a main window, after a single
    // message.
    ASSERT_TRUE(main);
    EXPECT_EQ(dialogs.messages, QStringList{"ORPA: Load data failed"});
    // The compact store does not take over the standard system's data.
    EXPECT_EQ(app.store.levelStd, ReadTable(kStdDataFile));
    // The compact table stays in its initial state instead of keeping the levels read just before
    // from the standard file.
    EXPECT_EQ(app.store.levelSm, DirectivityTable{});
    delete main;
}

TEST_F(StartupFixture, DataFilesAreFoundBesideTheProgramOrInTheInstalledFolder) {
    const QString beside = QDir(QCoreApplication::applicationDirPath()).filePath("bin/system.dat");
    const QString found = FindDataFile("system.dat");
    EXPECT_TRUE(found == beside || found.endsWith("/orpa/bin/system.dat")) << found.toStdString();
    // None anywhere: the file beside the program is the one named in the message.
    EXPECT_EQ(FindDataFile("no-such-file.dat"),
              QDir(QCoreApplication::applicationDirPath()).filePath("bin/no-such-file.dat"));
}

TEST_F(StartupFixture, WorkAreaInTwipsAndLayoutGap) {
    QWidget w;
    const QRect r = w.screen()->availableGeometry();
    const WorkArea a = GetWorkArea(&w);
    // Twips are counted at 15 to the pixel (1440 to the inch at 96 pixels to the inch), for the
    // position as well as the size: 800 pixels become 12000. The margin of 45 is thus 3 pixels.
    EXPECT_EQ(a.lLeft, r.x() * 15);
    EXPECT_EQ(a.lTop, r.y() * 15);
    EXPECT_EQ(a.lWidth, r.width() * 15);
    EXPECT_EQ(a.lHeight, r.height() * 15);
    EXPECT_EQ(InitLayoutMargin(), 45);
}

TEST_F(StartupFixture, ExitSavesEverySettingAndClosesEveryWindow) {
    TempStore t;
    AppState app;
    // StartProgram normally sets this pointer; this test skips it and has to name the store to
    // which exit saves.
    app.settingsStore = &t.store();
    app.settings.fGridUnitRoom = 7.5f;
    // Set to 1 so that the 0 found in the store below must come from the box and not from this
    // field.
    app.settings.iShowDelay = 1;
    app.gLineArray = std::make_unique<LineArray>();
    app.gRoom = std::make_unique<Room>();
    QWidget main;
    main.show();
    frmCalc* calc = ShowCalculator(true);
    // A QPointer turns null when its object is destroyed, so it can be tested after exit, where
    // the plain pointer would dangle.
    QPointer<frmCalc> calcAlive(calc);
    ScriptedDialogs dialogs;
    ExitProgram(app, dialogs, 0, &main);
    // Objects given to deleteLater go when an event loop handles the deferred delete. No loop runs
    // here, so those events are delivered by hand before the calculator is checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(calcAlive.isNull());
    EXPECT_TRUE(main.isVisible());  // the unloading window closes itself
    EXPECT_FALSE(app.gLineArray);
    EXPECT_FALSE(app.gRoom);
    EXPECT_TRUE(dialogs.messages.isEmpty());
    SettingsStore& s = t.reopen();
    const auto options = s.readSection(kSectionOptions);
    // Exit writes settings left at their defaults too: two were changed above, yet twelve entries
    // are there. A setting added to this section changes the count.
    EXPECT_EQ(options.size(), 12u);
    EXPECT_EQ(s.readText(kSectionOptions, "GridUnit_Room"), "7.5");
    EXPECT_EQ(s.readText(kSectionOptions, "ShowDelay"), "0");  // the box's state at exit
}

}  // namespace
}  // namespace orpa
