// The Setup Optimization window opened over the main window for the handed-over inputs.

#include "mainwindow/optimizer_opener.h"
#include "mainwindow/project_context.h"
#include "mainwindow/setup/area_graph.h"
#include "mainwindow/setup/map_job.h"
#include "mainwindow/setup/setup_page.h"
#include "optimizer/ui/frm_optimize.h"
#include "shell/base/app_state.h"
#include "shell/base/language_service.h"
#include "shell/base/user_dialogs.h"

namespace orpa {

// The returned function captures nothing and can be called repeatedly; each call builds its own
// host and window. The callbacks hold references to page and ctx, which stay valid because exec
// returns only once the window has closed.
OptimizerOpener MakeOptimizerWindowOpener() {
    return [](SetupPage& page, ProjectContext& ctx, const OptimizerHandoff& h) {
        OptimizerHost host;
        host.dialogs = &ctx.dialogs();
        // The refresh comes last, so its handlers read the accepted array and find no bands cached
        // for the previous one.
        host.externalCallRefresh = [&page, &ctx](LineArray accepted) {
            ctx.Array() = std::move(accepted);
            ctx.MarkChanged();
            page.Job().State().ClearBands();
            page.ExternalCallRefresh();
        };
        host.externalCallAreaSPL = [&page] { page.ExternalCallAreaSPL(); };
        host.areaGraph = page.Graph().Picture();
        host.fitLineHold1 = page.Graph().FitLineHold1();
        host.fitLineHold2 = page.Graph().FitLineHold2();
        host.mainPicture = page.ArrayView();
        host.language = &LanguageService::instance();
        host.settings = ctx.settings();
        host.drawEnv = ctx.MakeDrawEnv();
        host.bands = ctx.Bands();

        // The host is moved into the window, so every field must be filled before this line.
        FrmOptimize win(std::move(host), ctx.DialogOwner());
        // The search receives its inputs before Form_Load and exec run.
        HandToSearch(win.search(), h.workingCopy, h.system, h.inputs);
        win.Form_Load();
        win.exec();
    };
}

}  // namespace orpa
