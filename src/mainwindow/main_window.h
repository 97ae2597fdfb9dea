#pragma once
// The program's main window, for the start-up code.

class QWidget;

namespace orpa {

struct AppState;
class UserDialogs;

// A new main window (frmMain) over the program's state, loaded and not yet shown. The caller
// owns it; state and dialogs must outlive it.
QWidget* CreateMainWindow(AppState& app, UserDialogs& dialogs);

}  // namespace orpa
