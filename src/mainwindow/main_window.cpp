#include "mainwindow/main_window.h"

#include <QCheckBox>

#include "mainwindow/frm_main.h"
#include "mainwindow/optimizer_opener.h"
#include "mainwindow/setup/setup_page.h"
#include "shell/base/app_state.h"
#include "shell/program/startup.h"
#include "shell/program/system_choice_dialog.h"

namespace orpa {

QWidget* CreateMainWindow(AppState& app, UserDialogs& dialogs) {
    MainWindowEnv env;
    env.app = &app;
    env.dialogs = &dialogs;
    env.chooseSystem = [&app](QWidget* owner) { ShowSystemChoice(app.settings, owner); };
    env.exitProgram = [&app, &dialogs](int16_t showDelay, QWidget* window) {
        ExitProgram(app, dialogs, showDelay, window);
    };
    env.layoutMarginTwips = app.giLayoutMargin;
    env.openOptimizer = MakeOptimizerWindowOpener();
    auto* window = new FrmMain(std::move(env));
    window->setAttribute(Qt::WA_DeleteOnClose);
    // The stored state of the delay box, set after the load (its click handler runs when
    // this changes the box).
    window->setup()->SetShowDelay(app.settings.iShowDelay != 0);
    return window;
}

}  // namespace orpa
