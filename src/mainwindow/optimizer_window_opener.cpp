// The Setup Optimization window opened over the main window for the handed-over inputs.

#include "optimizer/ui/frm_optimize.h"

#include "mainwindow/frm_main.h"
#include "mainwindow/optimizer_opener.h"
#include "mainwindow/setup_page.h"
#include "mainwindow/spl_map_state.h"
#include "shell/app_state.h"
#include "shell/language_service.h"
#include "shell/user_dialogs.h"

namespace orpa {

OptimizerOpener MakeOptimizerWindowOpener() {
    return [](FrmMain& w, const OptimizerHandoff& h) {
        OptimizerHost host;
        host.dialogs = &w.dialogs();
        host.externalCallRefresh = [&w](LineArray accepted) {
            w.Array() = std::move(accepted);
            w.Document().SetChanged(true);
            w.MapState().ClearBands();
            w.ExternalCallRefresh();
        };
        host.externalCallAreaSPL = [&w] { w.ExternalCallAreaSPL(); };
        host.areaGraph = w.setup()->AreaSpl_pbx;
        host.fitLineHold1 = w.FitLineHold1();
        host.fitLineHold2 = w.FitLineHold2();
        host.mainPicture = w.setup()->Main_pbx;
        host.language = &LanguageService::instance();
        host.settings = w.settings();
        host.drawEnv = w.MakeDrawEnv();
        host.bands = w.Bands();

        FrmOptimize win(std::move(host), &w);
        HandToSearch(win.search(), h.workingCopy, h.system, h.inputs);
        win.Form_Load();
        win.exec();
    };
}

}  // namespace orpa
