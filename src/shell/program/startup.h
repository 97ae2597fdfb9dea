#pragma once
// Start-up and exit of the program.
//
// Start-up, in this order: language English; the language choice (the stored language is
// applied, the dialog shown when the store asks for it); the current directivity tables
// zeroed; the line array and the room created; the splash, whose first tick runs
// LoadSystemData; then the main window is created (its load runs, hidden) and shown.
//
// A data file that cannot be opened stops start-up: the splash closes, a message names the
// file and the reason, the main window is never created and no settings are written.

#include <QString>
#include <functional>

class QWidget;

namespace orpa {

struct AppState;
class SettingsStore;
class UserDialogs;

// The data files the program reads at start-up.
inline constexpr const char* kStdDataFile = "system.dat";
inline constexpr const char* kSmDataFile = "systemsm.dat";

// Where a data file is looked for: "bin/<name>" in the folder of the executable (the build
// tree), else "share/orpa/bin/<name>" under the installation prefix the executable runs from,
// else the data folder of the prefix the build was configured for. Returns the first that
// exists, or the first candidate when none does.
QString FindDataFile(const QString& name);

struct StartupOptions {
    // Folder holding the data files; empty: FindDataFile's rule.
    QString dataDir;
    // The splash timer's interval (tests shorten it).
    int splashIntervalMs = 500;
};

// Settings, band tables, geometry, rigging frames, layout gap, then the directivity data of
// the standard and of the compact system. False, with the message text in *error, when a
// data file cannot be opened (the state may then hold some of the data, no file is written).
// A file that opens but does not hold 22 complete bands shows "Load data failed" through
// dialogs and the start-up goes on.
bool LoadSystemData(AppState& app, SettingsStore& store, UserDialogs& dialogs,
                    const StartupOptions& options, QString* error);

// Runs start-up up to and including showing the main window that createMainWindow builds
// (its load may show the system choice; it reads app.settings.iShowDelay for its delay box).
// app.settingsStore is set to &store for the rest of the run. Messages go through dialogs.
// Returns that window, or nullptr when start-up stopped (the message has been shown).
QWidget* StartProgram(AppState& app, SettingsStore& store, UserDialogs& dialogs,
                      const std::function<QWidget*()>& createMainWindow,
                      const StartupOptions& options = {});

// The program: a QApplication, start-up on the user's settings store, the event loop.
int RunProgram(int argc, char** argv, UserDialogs& dialogs,
               std::function<QWidget*()> createMainWindow);

// Exit, called by the main window when it unloads: saves the settings to app.settingsStore
// (the delay box's state at exit as "ShowDelay"), closes every other window (the calculator
// too) and frees the line array and the room. The process ends when the last window has
// closed. closingWindow is the window that is unloading (not closed a second time). A store
// that cannot be written is reported through dialogs.
void ExitProgram(AppState& app, UserDialogs& dialogs, int16_t showDelayCheckbox,
                 QWidget* closingWindow = nullptr);

}  // namespace orpa
