#pragma once
// The program's main window, for the start-up code.

class QWidget;

namespace orpa {

// A new main window (frmMain), loaded and not yet shown. The caller owns it.
QWidget* CreateMainWindow();

}  // namespace orpa
