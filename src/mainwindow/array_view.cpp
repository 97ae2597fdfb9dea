// The Setup page's plain array view after an edit of the array inputs, and the lock that
// keeps the inputs (and so the cached raw maps) fixed after a Calculate command.

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>

#include "drawing/aiming_lines.h"
#include "drawing/array_drawing.h"
#include "drawing/room_drawing.h"
#include "mainwindow/map_job.h"
#include "mainwindow/project_context.h"
#include "mainwindow/setup_page.h"
#include "mainwindow/setup_panels.h"
#include "mainwindow/speaker_panel.h"
#include "model/numeric.h"
#include "model/units.h"

namespace orpa {

void SetupPage::UpdateArrayView() {
    UpdateLineArray();
    const std::array<float, 2> bassPos = ctx_.Array().GFAGetBassBoxCoord();
    UpdatePinAngleLabels();
    if (!IsCurrentPage()) return;
    PictureBox* pbx = Main_pbx;
    const Room& room = ctx_.RoomModel();
    const std::array<float, 2> dims = room.GFAGetRoomDims();
    if (!(dims[0] > 0 && dims[1] > 0) || pbx->width() < 1 || pbx->height() < 1) return;
    Canvas& c = pbx->canvas();
    const DrawEnv env = ctx_.MakeDrawEnv();
    GDrawRoomBasic(c, room, fRealRefX_, fRealRefY_, env, true, false);
    // The colour map is gone: the aiming-lines box goes with it, as after a map request
    // that ends in the plain view.
    job_->SetShown(false);
    SplControlsPanel* spl = fraSPLControls;
    spl->chkAiming->setEnabled(false);
    BassBoxPanel* bass = BassBox_fra;
    const bool bassBox = bass->optBassYesNo[0]->isChecked();
    DrawAimingLines(c, room, ctx_.Array(), ctx_.System(), bassPos,
                    bass->ShowDelay_chk->isChecked() && bassBox, bassBox, env);
    if (spl->MapType_opt[0]->isChecked() || spl->MapType_opt[1]->isChecked()) FOH_SPL();
    // The reference mark: a green circle with an X, arms 0.05 m from the centre.
    const Rgb green = RgbOf(0, 255, 0);
    c.Circle(0, 0, 0.05, green);
    c.Line(0.03535, 0.03535, -0.03535, -0.03535, green);
    c.Line(-0.03535, 0.03535, 0.03535, -0.03535, green);
    DrawLineArray(c, ctx_.Array(), ctx_.System(), PickPoint(), env, false);
    CalcAreaSPL(false);
    pbx->update();
}

// The cradle's pick point on the array view: the line array's cradle point (metres from the
// reference point, y up) at the reference point's drawing offsets.
std::array<float, 2> SetupPage::PickPoint() const {
    const std::array<float, 2> cradle = ctx_.Array().GFAGetCradleCoord();
    return {fRealRefX_ + cradle[0], fRealRefY_ - cradle[1]};
}

std::array<float, 2> SetupPage::BassBoxPosition() const {
    return ctx_.Array().GFAGetBassBoxCoord();
}

void SetupPage::SetLocked(bool locked) {
    if (fraSpk->Lock_chk->isChecked() == locked) return;
    {
        const QSignalBlocker block(fraSpk->Lock_chk);
        fraSpk->Lock_chk->setChecked(locked);
    }
    Lock_chk_Click();
}

void SetupPage::Lock_chk_Click() {
    SpeakerPanel* spk = fraSpk;
    const bool locked = spk->Lock_chk->isChecked();
    const bool stacked = spk->Stacked_chk->isChecked();
    std::vector<QWidget*> inputs = {spk->Cradle_txt[0],
                                    spk->Cradle_txt[1],
                                    spk->cmbNumGer,
                                    spk->cmbNumSch,
                                    spk->cmbNumSpk,
                                    spk->cmbNumBass,
                                    spk->box1Angle_txt,
                                    spk->PinNumber_cmb,
                                    spk->Stacked_chk,
                                    spk->PinAngle_opt[0],
                                    spk->PinAngle_opt[1],
                                    spk->cmbType[0],
                                    spk->cmdAuto,
                                    BassBox_fra->BassBox_txt[0],
                                    BassBox_fra->BassBox_txt[1],
                                    BassBox_fra->optBassYesNo[0],
                                    BassBox_fra->optBassYesNo[1]};
    // The type list of every further cabinet position and the angle list of every joint.
    const int further =
        std::max(0, spk->cmbNumSpk->currentIndex()) + std::max(0, spk->cmbNumBass->currentIndex());
    for (int i = 1; i <= further; ++i) {
        if (static_cast<size_t>(i - 1) < spk->cmbAngle.size())
            inputs.push_back(spk->cmbAngle[static_cast<size_t>(i - 1)]);
        if (static_cast<size_t>(i) < spk->cmbType.size())
            inputs.push_back(spk->cmbType[static_cast<size_t>(i)]);
    }
    for (QWidget* w : inputs) {
        if (!w) continue;
        // Pin mode is open to a flown array only.
        const bool enable = !locked && !(w == spk->PinAngle_opt[0] && stacked);
        w->setEnabled(enable);
    }
    if (!locked) job_->State().ClearBands();
}

}  // namespace orpa
