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
#include "mainwindow/project_context.h"
#include "mainwindow/setup/map_job.h"
#include "mainwindow/setup/setup_page.h"
#include "mainwindow/setup/setup_panels.h"
#include "mainwindow/setup/speaker_panel.h"
#include "model/numeric.h"
#include "model/units.h"

namespace orpa {

void SetupPage::UpdateArrayView() {
    UpdateLineArray();
    fraSpk->UpdatePinAngleLabels();
    if (IsCurrentPage()) DrawArrayView();
}

// The plain view of the line array as it stands, at the picture's present size.
void SetupPage::DrawArrayView() {
    const std::array<float, 2> bassPos = BassBoxPosition();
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
    fraSPLControls->SetAimingEnabled(false);
    const bool bassBox = BassBox_fra->BassBoxOn();
    // The FOH level is written over the lines; their labels keep clear of it.
    const TextSpot foh = fraSPLControls->ShowsFohLevel() ? FohLabel() : TextSpot{};
    DrawAimingLines(c, room, ctx_.Array(), ctx_.System(), bassPos,
                    BassBox_fra->ShowDelay() && bassBox, bassBox, env, std::span(&foh, 1));
    fohShown_ = PrintFohLabel(foh);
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
    fraSpk->SetLocked(locked);
}

// ---- the lock of the array panel ----------------------------------------------------------------

bool SpeakerPanel::Locked() const {
    return Lock_chk->isChecked();
}

void SpeakerPanel::SetLocked(bool locked) {
    if (Lock_chk->isChecked() == locked) return;
    {
        const QSignalBlocker block(Lock_chk);
        Lock_chk->setChecked(locked);
    }
    Lock_chk_Click();
}

void SpeakerPanel::Lock_chk_Click() {
    EnableArrayInputs();
    if (!Lock_chk->isChecked()) emit unlocked();
}

// Every input that changes the line array, enabled by its own rule while the lock is off and
// disabled while it is ticked, whatever routine ran last: the routines that show or arrange
// the inputs end here instead of enabling them themselves.
void SpeakerPanel::EnableArrayInputs() {
    const bool locked = Lock_chk->isChecked();
    const bool stacked = Stacked_chk->isChecked();
    const bool pinMode = !stacked && PinAngle_opt[0]->isChecked();
    const std::pair<QWidget*, bool> rules[] = {
        {Cradle_txt[0], true},       {Cradle_txt[1], true},    {cmbNumGer, true},
        {cmbNumSch, true},           {cmbNumSpk, true},        {cmbNumBass, true},
        {box1Angle_txt, !pinMode},   {PinNumber_cmb, pinMode}, {Stacked_chk, true},
        {PinAngle_opt[0], !stacked},  // pin mode is open to a flown array only
        {PinAngle_opt[1], true},     {cmdAuto, true},
    };
    for (const auto& [w, rule] : rules) w->setEnabled(!locked && rule);
    // The type list of every cabinet position and the angle list of every joint.
    for (QComboBox* t : cmbType) t->setEnabled(!locked);
    for (QComboBox* a : cmbAngle) a->setEnabled(!locked);
    // The bass box's position and its option.
    emit inputsEnabled(locked);
}

void BassBoxPanel::EnableByLock(bool locked) {
    const bool bassBox = optBassYesNo[0]->isChecked();
    const std::pair<QWidget*, bool> rules[] = {
        {BassBox_txt[0], bassBox},
        {BassBox_txt[1], bassBox},
        {optBassYesNo[0], true},
        {optBassYesNo[1], true},
    };
    for (const auto& [w, rule] : rules) w->setEnabled(!locked && rule);
}

}  // namespace orpa
