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
#include "mainwindow/setup_page.h"
#include "mainwindow/setup_panels.h"
#include "shell/base/language_service.h"
#include "shell/base/user_dialogs.h"
#include "text/strings.h"

namespace orpa {
namespace {

// Level mode of the SPL panel, as the map request reads it.
int16_t LevelMode(const SplControlsPanel* p) {
    return PanelLevelMode(p->MapType_opt[0]->isChecked(), p->MapType_opt[1]->isChecked());
}

}  // namespace

void SetupPage::UpdateOptimizeButton() {
    const OptimizeAvailability a = OptimizeAvailable(
        ctx_.Array().NumUsed(),
        std::find(baInvalid_.begin(), baInvalid_.end(), true) != baInvalid_.end());
    QPushButton* b = Optimize_cmd;
    b->setEnabled(a == OptimizeAvailability::Available);
    b->setToolTip(
        QString::fromStdString(OptimizeUnavailableText(a, LanguageService::instance().language())));
}

void SetupPage::Optimize_cmd_Click() {
    // The button may still be enabled from before the last change of the array.
    UpdateOptimizeButton();
    if (!Optimize_cmd->isEnabled()) return;

    const SplControlsPanel* spl = fraSPLControls;
    HandoffRequest r;
    r.array = ctx_.Array();
    r.array.GFACalcCOM(
        ctx_.System());  // the aiming rays start at the origins of the array as it stands
    r.system = &ctx_.System();
    r.room = ctx_.RoomModel();
    r.iSelectedArea = SelectedArea();
    r.line = AreaLine();
    r.plotWidth = AreaGraphPlotWidth();
    r.iBand = static_cast<int16_t>(spl->cmbTerzOktave->currentIndex());
    r.iAverage = static_cast<int16_t>(spl->Average_cmb->currentIndex());
    r.iBaseSPL = LevelMode(spl);
    r.bAWeight = spl->chkAWeight->isChecked();
    const HandoffPlan plan = PlanOptimizerHandoff(r);

    SetAreaLine(plan.lineAfter);
    if (plan.noAimedSpeakers) {
        ctx_.dialogs().Message(ctx_.DialogOwner(),
                               QString::fromStdString(MlLoadString(kStrNoSpeakersAimed)));
        return;
    }
    SetAreaLine(plan.lineWhileOpen);
    if (opener_) {
        const OptimizerHandoff handoff{ctx_.Array().Duplicate(), ctx_.System(), plan.inputs};
        opener_(*this, ctx_, handoff);
    }
    // Where the optimizer window left the line (it puts it at the held levels).
    FitLine after = AreaLine();
    after.visible = plan.lineAfter.visible;
    SetAreaLine(after);
}

void SetupPage::ExternalCallRefresh() {
    emit refreshRequested();
}

void SetupPage::ExternalCallAreaSPL() {
    CalcAreaSPL(false);
}

}  // namespace orpa
