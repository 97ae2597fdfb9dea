// ORPA: the program's entry. Start-up, splash and exit live in the shell; the main window
// comes from the main-window library.
#include "mainwindow/main_window.h"
#include "shell/base/app_state.h"
#include "shell/base/user_dialogs.h"
#include "shell/program/startup.h"

int main(int argc, char** argv) {
    orpa::QtUserDialogs dialogs;
    return orpa::RunProgram(argc, argv, dialogs,
                            [&dialogs] { return orpa::CreateMainWindow(orpa::App(), dialogs); });
}
