/*
 * Takes the program from launch to its event loop and down again. RunProgram sets up Qt and calls
 * StartProgram, which settles the language, creates empty models, loads settings and both systems'
 * data under the splash, and only then asks the caller's factory for the main window. The loader
 * reports failure through a flag and an error text, shown after the splash is gone. ExitProgram is
 * the counterpart: it saves the settings, closes the other visible windows and releases the
 * models.
 */
#include "shell/program/startup.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QIcon>
#include <QPointer>
#include <QWidget>

#include "model/speaker_data_reader.h"
#include "orpa_version.h"
#include "shell/base/app_state.h"
#include "shell/base/language_service.h"
#include "shell/base/settings_store.h"
#include "shell/base/ui_util.h"
#include "shell/base/user_dialogs.h"
#include "shell/program/artwork.h"
#include "shell/program/language_dialog.h"
#include "shell/program/splash_screen.h"
#include "text/strings.h"

#ifndef ORPA_INSTALLED_DATA_DIR
#define ORPA_INSTALLED_DATA_DIR ""
#endif
#ifndef ORPA_INSTALLED_DATA_SUBDIR
// Joined to "../" as string literals, so a replacement must be a literal too, and relative to the
// prefix.
#define ORPA_INSTALLED_DATA_SUBDIR "share/orpa/bin"
#endif

namespace orpa {

QString FindDataFile(const QString& name) {
    const QDir programDir(QCoreApplication::applicationDirPath());
    const QString besideProgram = programDir.filePath(QStringLiteral("bin/") + name);
    if (QFileInfo::exists(besideProgram)) return besideProgram;
    // An installed program finds its data under its own prefix (<prefix>/bin/orpa reads
    // <prefix>/share/orpa/bin), wherever the tree was installed or moved to; the prefix it was
    // configured for comes last.
    const QString underPrefix =
        programDir.filePath(QStringLiteral("../" ORPA_INSTALLED_DATA_SUBDIR "/") + name);
    if (QFileInfo::exists(underPrefix)) return QDir::cleanPath(underPrefix);
    const QString installedDir = QStringLiteral(ORPA_INSTALLED_DATA_DIR);
    if (!installedDir.isEmpty()) {
        const QString installed = QDir(installedDir).filePath(name);
        if (QFileInfo::exists(installed)) return installed;
    }
    // With no file found, the path beside the program is returned all the same, so the caller's
    // read fails and its error names that place.
    return besideProgram;
}

namespace {

// Reads one data file into the current tables and copies them into the store's pair.
bool LoadDataFile(AppState& app, UserDialogs& dialogs, const QString& path, DirectivityTable& level,
                  DirectivityTable& phase, QString* error) {
    // An unreadable file returns false before any table is touched; a readable but incomplete one
    // gives a message and still returns true, so start-up goes on.
    const FileBytes file = ReadFileBytes(QFile::encodeName(path).toStdString());
    if (!file.ok) {
        if (error)
            *error = Tr(kStrDataFileUnreadable)
                         .arg(QDir::toNativeSeparators(path), QString::fromStdString(file.error));
        return false;
    }
    // A file without 22 complete bands is reported and its tables hold what was read, as
    // far as it went; they never keep the previous file's data under this system's name.
    const SpeakerDataResult read = ReadSpeakerData(file.bytes);
    if (!read.ok())
        dialogs.Message(QApplication::activeModalWidget(), QString::fromUtf8(kLoadDataFailed));
    app.current.level = read.level;
    app.current.phase = read.phase;
    level = app.current.level;
    phase = app.current.phase;
    return true;
}

}  // namespace

bool LoadSystemData(AppState& app, SettingsStore& store, UserDialogs& dialogs,
                    const StartupOptions& options, QString* error) {
    app.settings = LoadOptions(store);
    app.RebuildBandTables();
    // Geometry and rigging frames of both systems.
    const SystemStore builtIn = MakeBuiltInStore();
    app.store.speakerGeom = builtIn.speakerGeom;
    app.store.cradleStd = builtIn.cradleStd;
    app.store.cradleSm = builtIn.cradleSm;
    app.giLayoutMargin = InitLayoutMargin();
    auto path = [&](const char* name) {
        // A given dataDir is used as it stands, without the search of FindDataFile.
        return options.dataDir.isEmpty()
                   ? FindDataFile(QString::fromLatin1(name))
                   : QDir(options.dataDir).filePath(QString::fromLatin1(name));
    };
    if (!LoadDataFile(app, dialogs, path(kStdDataFile), app.store.levelStd, app.store.phaseStd,
                      error))
        return false;
    // Reached only when the first file could be read; app.current ends up with this second file's
    // tables.
    return LoadDataFile(app, dialogs, path(kSmDataFile), app.store.levelSm, app.store.phaseSm,
                        error);
}

QWidget* StartProgram(AppState& app, SettingsStore& store, UserDialogs& dialogs,
                      const std::function<QWidget*()>& createMainWindow,
                      const StartupOptions& options) {
    app.settingsStore = &store;
    // English is the starting language until ShowDialog applies the stored one.
    SetLangId(kLangEnglish);
    LanguageSelect::ShowDialog(store, true);
    app.current.level = DirectivityTable{};
    app.current.phase = DirectivityTable{};
    app.gLineArray = std::make_unique<LineArray>();
    app.gRoom = std::make_unique<Room>();

    QString error;
    bool loaded = false;
    {
        // The inner scope destroys the splash, a topmost window, before a failure message or the
        // main window appears. The lambda may capture locals by reference because exec() returns
        // before they end.
        frmSplashScreen splash(
            [&] {
                loaded = LoadSystemData(app, store, dialogs, options, &error);
                return loaded;
            },
            options.splashIntervalMs);
        splash.exec();
    }
    if (!loaded) {
        dialogs.Message(nullptr, error.isEmpty() ? Tr(kStrStartupInterrupted) : error);
        return nullptr;
    }
    QWidget* main = createMainWindow ? createMainWindow() : nullptr;
    if (main) main->show();
    return main;
}

int RunProgram(int argc, char** argv, UserDialogs& dialogs,
               std::function<QWidget*()> createMainWindow) {
    QApplication qapp(argc, argv);
    QApplication::setApplicationName(QStringLiteral(ORPA_TITLE));
    QApplication::setApplicationVersion(QStringLiteral(ORPA_VERSION));
    QApplication::setDesktopFileName(QStringLiteral("orpa"));
    QApplication::setWindowIcon(QIcon(MakerLogo(QSize(256, 256))));
    SettingsStore store;
    // QPointer turns null if the window is deleted while the event loop runs, for instance by
    // deleting itself on close, so the delete below cannot hit it twice.
    QPointer<QWidget> main = StartProgram(App(), store, dialogs, createMainWindow);
    if (!main) return 1;
    const int rc = qapp.exec();
    delete main.data();
    App().settingsStore = nullptr;
    return rc;
}

void ExitProgram(AppState& app, UserDialogs& dialogs, int16_t showDelayCheckbox,
                 QWidget* closingWindow) {
    // Without a store nothing is saved and no message appears; a failed save is reported and the
    // exit carries on.
    if (app.settingsStore && !SaveOptions(*app.settingsStore, app.settings, showDelayCheckbox))
        dialogs.Message(
            closingWindow,
            Tr(kStrSettingsNotSaved).arg(QDir::toNativeSeparators(app.settingsStore->filePath())));
    // closingWindow is left out, and hidden windows are not asked to close either.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w != closingWindow && w->isVisible()) w->close();
    app.gLineArray.reset();
    app.gRoom.reset();
}

}  // namespace orpa
