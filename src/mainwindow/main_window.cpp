#include "mainwindow/main_window.h"

#include <QCheckBox>

#include "mainwindow/frm_main.h"
#include "mainwindow/setup_page.h"
#include "mainwindow/setup_panels.h"
#include "mainwindow/user_dialogs.h"
#include "shell/app_state.h"
#include "shell/startup.h"
#include "shell/system_choice_dialog.h"

namespace orpa {

QWidget* CreateMainWindow() {
    static QtUserDialogs dialogs;
    AppState& app = App();
    MainWindowEnv env;
    env.settings = &app.settings;
    env.dialogs = &dialogs;
    env.arrayType = [] { return App().gLineArray ? int{App().gLineArray->GIGetArrayType()} : 0; };
    env.chooseSystem = [](QWidget* owner) { ShowSystemChoice(App().settings, owner); };
    env.room = []() -> const Room* { return App().gRoom.get(); };
    env.drawEnv = [] { return MakeDrawEnv(App().settings, App().bands.fSoundSpeed); };
    env.exitProgram = [](int16_t showDelay, QWidget* window) {
        ExitProgram(App(), showDelay, window);
    };
    env.selectSystemData = [](int16_t type) { SelectArrayType(App().store, type, App().current); };
    env.layoutMarginTwips = app.giLayoutMargin;
    auto* window = new FrmMain(std::move(env));
    window->setAttribute(Qt::WA_DeleteOnClose);
    // The stored state of the delay box, set after the load (its click handler runs when
    // this changes the box).
    window->setup->BassBox_fra->ShowDelay_chk->setChecked(app.settings.iShowDelay != 0);
    return window;
}

}  // namespace orpa
