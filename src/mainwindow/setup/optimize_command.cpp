// The Optimize button: the selected audience area, the fit line and the SPL choice handed to
// the setup optimizer window, and the two routines that window calls back.

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QRadioButton>
#include <algorithm>

#include "mainwindow/core/optimizer_handoff.h"
#include "mainwindow/core/spl_panel_rules.h"
#include "mainwindow/optimizer_opener.h"
#include "mainwindow/project_context.h"
#include "mainwindow/setup/area_graph.h"
#include "mainwindow/setup/setup_page.h"
#include "mainwindow/setup/setup_panels.h"
#include "shell/base/language_service.h"
#include "shell/base/user_dialogs.h"
#include "text/strings.h"

namespace orpa {
void SetupPage::UpdateOptimizeButton() {
    const OptimizeAvailability a = OptimizeAvailable(ctx_.Array().NumUsed(), AnyInvalidEntry());
    areaGraph_->SetOptimizeAvailable(
        a == OptimizeAvailability::Available,
        QString::fromStdString(OptimizeUnavailableText(a, LanguageService::instance().language())));
}

void SetupPage::Optimize_cmd_Click() {
    // The button may still be enabled from before the last change of the array.
    UpdateOptimizeButton();
    if (!areaGraph_->OptimizeAvailable()) return;

    const SplChoice spl = fraSPLControls->Choice();
    HandoffRequest r;
    r.array = ctx_.Array();
    r.array.GFACalcCOM(
        ctx_.System());  // the aiming rays start at the origins of the array as it stands
    r.system = &ctx_.System();
    r.room = ctx_.RoomModel();
    r.iSelectedArea = SelectedArea();
    r.line = areaGraph_->AreaLine();
    r.plotWidth = areaGraph_->AreaGraphPlotWidth();
    r.iBand = spl.band;
    r.iAverage = spl.average;
    r.iBaseSPL = spl.mode;
    r.bAWeight = spl.aWeight;
    const HandoffPlan plan = PlanOptimizerHandoff(r);

    areaGraph_->SetAreaLine(plan.lineAfter);
    if (plan.noAimedSpeakers) {
        ctx_.dialogs().Message(ctx_.DialogOwner(),
                               QString::fromStdString(MlLoadString(kStrNoSpeakersAimed)));
        return;
    }
    areaGraph_->SetAreaLine(plan.lineWhileOpen);
    if (opener_) {
        const OptimizerHandoff handoff{ctx_.Array().Duplicate(), ctx_.System(), plan.inputs};
        opener_(*this, ctx_, handoff);
    }
    // Where the optimizer window left the line (it puts it at the held levels).
    FitLine after = areaGraph_->AreaLine();
    after.visible = plan.lineAfter.visible;
    areaGraph_->SetAreaLine(after);
}

void SetupPage::ExternalCallRefresh() {
    emit refreshRequested();
}

void SetupPage::ExternalCallAreaSPL() {
    CalcAreaSPL(false);
}

}  // namespace orpa
