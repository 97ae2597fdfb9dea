// The Optimize button: the selected audience area, the fit line and the SPL choice handed to
// the setup optimizer window, and the two routines that window calls back.

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QRadioButton>
#include <algorithm>

#include "mainwindow/core/optimizer_handoff.h"
#include "mainwindow/core/spl_panel_rules.h"
#include "mainwindow/frm_main.h"
#include "mainwindow/optimizer_opener.h"
#include "mainwindow/setup_page.h"
#include "mainwindow/setup_panels.h"
#include "shell/language_service.h"
#include "shell/user_dialogs.h"
#include "text/strings.h"

namespace orpa {
namespace {

// Level mode of the SPL panel, as the map request reads it.
int16_t LevelMode(const SplControlsPanel* p) {
    return PanelLevelMode(p->MapType_opt[0]->isChecked(), p->MapType_opt[1]->isChecked());
}

}  // namespace

void FrmMain::UpdateOptimizeButton() {
    const OptimizeAvailability a = OptimizeAvailable(
        Array().NumUsed(), std::find(baInvalid_.begin(), baInvalid_.end(), true) != baInvalid_.end());
    QPushButton* b = setup_->Optimize_cmd;
    b->setEnabled(a == OptimizeAvailability::Available);
    b->setToolTip(QString::fromStdString(
        OptimizeUnavailableText(a, LanguageService::instance().language())));
}

void FrmMain::Optimize_cmd_Click() {
    // The button may still be enabled from before the last change of the array.
    UpdateOptimizeButton();
    if (!setup_->Optimize_cmd->isEnabled()) return;

    const SplControlsPanel* spl = setup_->fraSPLControls;
    HandoffRequest r;
    r.array = Array();
    r.array.GFACalcCOM(System());  // the aiming rays start at the origins of the array as it stands
    r.system = &System();
    r.room = RoomModel();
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
        dialogs().Message(this, QString::fromStdString(MlLoadString(251)));
        return;
    }
    SetAreaLine(plan.lineWhileOpen);
    if (env_.openOptimizer) {
        const OptimizerHandoff handoff{Array().Duplicate(), System(), plan.inputs};
        env_.openOptimizer(*this, handoff);
    }
    // Where the optimizer window left the line (it puts it at the held levels).
    FitLine after = AreaLine();
    after.visible = plan.lineAfter.visible;
    SetAreaLine(after);
}

void FrmMain::ExternalCallRefresh() {
    RefreshFromClass();
}

void FrmMain::ExternalCallAreaSPL() {
    CalcAreaSPL(false);
}

}  // namespace orpa
