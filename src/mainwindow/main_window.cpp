#include "mainwindow/main_window.h"

#include "mainwindow/frm_main.h"
#include "mainwindow/user_dialogs.h"

namespace orpa {

QWidget* CreateMainWindow() {
    static Settings settings;
    static QtUserDialogs dialogs;
    MainWindowEnv env;
    env.settings = &settings;
    env.dialogs = &dialogs;
    return new FrmMain(std::move(env));
}

}  // namespace orpa
