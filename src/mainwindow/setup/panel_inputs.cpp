// The array inputs of the Setup page besides the cabinet list: mounting, pin point or
// first-box angle and the cradle point (the array panel), the bass box (its panel). The page is
// the editor of the line array: every view refresh writes all its panels' inputs into the
// model (UpdateLineArray), and the pin/angle labels show what the rigging makes of them
// (UpdatePinAngleLabels).

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QRadioButton>
#include <QScrollBar>
#include <QSignalBlocker>

#include "mainwindow/core/array_inputs.h"
#include "mainwindow/core/cabinet_rules.h"
#include "mainwindow/core/input_text.h"
#include "mainwindow/project_context.h"
#include "mainwindow/setup/setup_page.h"
#include "mainwindow/setup/setup_panels.h"
#include "mainwindow/setup/speaker_panel.h"
#include "model/line_array.h"
#include "shell/base/app_state.h"
#include "shell/base/ui_util.h"
#include "shell/base/user_dialogs.h"
#include "text/strings.h"

namespace orpa {

namespace {

// A coordinate box's text when it holds a value the line array has not taken; nothing for a
// box that shows the array's value (rounded), so the array keeps it as it is.
std::optional<std::string> Given(const CommitLineEdit* box) {
    if (!box->HoldsNewValue()) return std::nullopt;
    return S(box);
}

// A cradle or bass-box box showing the line array's value: nothing in it for the array to take.
void ShowCoordinate(CommitLineEdit* box, const std::string& text) {
    box->setText(Q(text));
    box->SetHoldsNewValue(false);
}

// Everything the page writes into the line array, to tell whether a commit changed it.
struct ArrayState {
    TypeList types;
    AngleList angles;
    std::array<int16_t, 4> counts;
    std::array<float, 4> points;
    std::array<bool, 3> flags;
    friend bool operator==(const ArrayState&, const ArrayState&) = default;
};

ArrayState StateOf(const LineArray& a) {
    const auto c = a.GFAGetCradleCoord();
    const auto b = a.GFAGetBassBoxCoord();
    return {a.GIAGetAllType(),
            a.GIAGetAllAngle(),
            {a.GIGetNumGerade(), a.GIGetNumSchraeg(), a.GIGetNumBass(), a.GIGetNumSpeakers()},
            {c[0], c[1], b[0], b[1]},
            {a.GBGetMounting(), a.GBGetAngleOrPin(), a.GBGetBassBox()}};
}

}  // namespace

// ---- the page: every panel's inputs into the line array
// ------------------------------------------

// The page into the line array, setters in their fixed order; one error box when a setter
// refused its value. A coordinate beyond the float range is not stored and its boxes show
// the model's value again.
void SetupPage::UpdateLineArray() {
    ArrayInputs in;
    fraSpk->ReadInputs(in);
    BassBox_fra->ReadInputs(in);
    // A count the user left red (or an out-of-range entry the check appended) disagrees with
    // the rows: the model keeps its own cabinets (counts, types and joints), which agree, so
    // that a refresh can always show what it holds; the rest of the page goes in as usual.
    const ArrayUpdate u = UpdateLineArrayFromInputs(
        ctx_.Array(), in, ctx_.System(), ctx_.settings().bUnitsMeters, fraSpk->CountsInvalid());
    fraSpk->InputsTaken();
    BassBox_fra->InputsTaken();
    if (u.cradleRefused || u.bassBoxRefused) ShowArrayCoordinates();
    if (u.setterFailed) {
        ctx_.dialogs().Message(ctx_.DialogOwner(), Q(MlLoadString(kStrArrayUpdateFailed)),
                               MsgButtons::kOk, Q(MlLoadString(kStrErrorTitle)));
    }
}

// The cradle and bass-box boxes from the model, in the display unit.
void SetupPage::ShowArrayCoordinates() {
    const ArrayInputs shown =
        ArrayInputsFromLineArray(ctx_.Array(), ctx_.settings().bUnitsMeters, ctx_.DisplayFormat());
    fraSpk->ShowCradle(shown);
    BassBox_fra->ShowPosition(shown);
}

// ---- the array panel
// -----------------------------------------------------------------------------

void SpeakerPanel::ConnectArrayInputs() {
    connect(box1Angle_txt, &CommitLineEdit::validate, this, [this] {
        // Enter marks the project changed before the commit; leaving the box marks it only
        // when the model took a new value (box1Angle_txt_Validate).
        if (box1Angle_txt->Kind() == CommitKind::kEnter) ctx_.MarkChanged();
        box1Angle_txt_Validate();
    });
    // Changes made by code run under a signal blocker.
    connect(PinNumber_cmb, &QComboBox::currentIndexChanged, this,
            [this] { PinNumber_cmb_Click(); });
    for (int i = 0; i < 2; ++i) {
        connect(Cradle_txt[i], &CommitLineEdit::validate, this,
                [this, i] { Cradle_txt_Validate(i); });
        connect(PinAngle_opt[i], &QRadioButton::toggled, this, [this, i](bool on) {
            if (on) PinAngle_opt_Click(i);
        });
    }
    // Only the user's tick: the refresh sets the box and applies the mounting itself.
    connect(Stacked_chk, &QCheckBox::clicked, this, [this] { Stacked_chk_Click(); });
}

void SpeakerPanel::ReadInputs(ArrayInputs& in) const {
    in.numSpkIndex = cmbNumSpk->currentIndex();
    in.numBassIndex = cmbNumBass->currentIndex();
    in.numGerIndex = cmbNumGer->currentIndex();
    in.numSchIndex = cmbNumSch->currentIndex();
    for (int i = 0; i < kNumPositions; ++i) in.typeIndex[i] = cmbType[i]->currentIndex();
    for (int i = 0; i < kNumJoints; ++i) in.jointText[i] = cmbAngle[i]->currentText().toStdString();
    in.stacked = Stacked_chk->isChecked();
    in.pinMode = PinAngle_opt[0]->isChecked();
    in.pinIndex = PinNumber_cmb->currentIndex();
    in.box1Angle = S(box1Angle_txt);
    in.cradle = {Given(Cradle_txt[0]), Given(Cradle_txt[1])};
}

void SpeakerPanel::InputsTaken() {
    for (CommitLineEdit* box : Cradle_txt) box->SetHoldsNewValue(false);
}

bool SpeakerPanel::CountsInvalid() const {
    return baInvalid_[kInvalidStraight] || baInvalid_[kInvalidTrapezoid] ||
           baInvalid_[kInvalidMidHigh] || baInvalid_[kInvalidBass];
}

// Whether the lists, as set up for the system, hold every value of the model's array: the
// counts within their lists (straight and trapezoid up to the mid/high count) and a type of
// the list at every used position.
bool SpeakerPanel::ListsCanShow(const ArrayInputs& in) const {
    const int midHigh = in.numSpkIndex + 1;
    if (midHigh < 1 || midHigh > cmbNumSpk->count()) return false;
    if (in.numBassIndex < 0 || in.numBassIndex >= cmbNumBass->count()) return false;
    if (in.numGerIndex < 0 || in.numGerIndex > midHigh) return false;
    if (in.numSchIndex < 0 || in.numSchIndex > midHigh) return false;
    const int used = std::min(midHigh + in.numBassIndex, kNumPositions);
    for (int i = 0; i < used; ++i) {
        const int t = in.typeIndex[static_cast<size_t>(i)];
        if (t < 0 || t >= cmbType[static_cast<size_t>(i)]->count()) return false;
    }
    return true;
}

bool SpeakerPanel::ShowInputs(const ArrayInputs& in) {
    if (AnyInvalid(baInvalid_)) {
        // The list is the user's unfinished edit, which the model does not hold (General
        // Options refreshes every page): it stays as the user left it, red entries and all.
    } else if (!ListsCanShow(in)) {
        return false;
    } else {
        FillArrayLists(in);
    }
    {
        const QSignalBlocker s(Stacked_chk);
        const QSignalBlocker p0(PinAngle_opt[0]);
        const QSignalBlocker p1(PinAngle_opt[1]);
        const QSignalBlocker pins(PinNumber_cmb);
        Stacked_chk->setChecked(in.stacked);
        PinAngle_opt[0]->setChecked(in.pinMode);
        PinAngle_opt[1]->setChecked(!in.pinMode);
        if (in.pinMode) {
            PinNumber_cmb->setCurrentIndex(in.pinIndex);
        } else {
            box1Angle_txt->setText(Q(in.box1Angle));
        }
        ShowCradle(in);
    }
    refreshPinMode_ = in.pinMode;
    return true;
}

void SpeakerPanel::ShowCradle(const ArrayInputs& shown) {
    for (int i = 0; i < 2; ++i) ShowCoordinate(Cradle_txt[i], *shown.cradle[i]);
}

void SpeakerPanel::FinishRefresh(bool asEdit) {
    if (asEdit) Stacked_chk_Click();
    const ControlsChange change(ctx_);
    const NumberFormat fmt = ctx_.DisplayFormat();
    if (refreshPinMode_) {
        box1Angle_txt->setText(Q(SngToStr(-ctx_.Array().GFFirstAngle(ctx_.System()), fmt)));
    } else {
        const QSignalBlocker pins(PinNumber_cmb);
        PinNumber_cmb->setCurrentIndex(ctx_.Array().GIPinPoint(ctx_.System()));
    }
}

void SpeakerPanel::ShowDefaultReadouts() {
    RemAng_lbl->setText(QStringLiteral("0"));
    AnglePin_lbl->setText(QStringLiteral("0"));
}

void SpeakerPanel::ShowDefaultFirstAngle(const QString& text) {
    box1Angle_txt->setText(text);
}

bool SpeakerPanel::Stacked() const {
    return Stacked_chk->isChecked();
}

void SpeakerPanel::ClearPinList() {
    const QSignalBlocker pins(PinNumber_cmb);
    PinNumber_cmb->clear();
}

void SpeakerPanel::UpdatePinAngleLabels() {
    const NumberFormat fmt = ctx_.DisplayFormat();
    const bool stacked = Stacked_chk->isChecked();
    if (!stacked) {
        const bool pinMode = PinAngle_opt[0]->isChecked();
        ctx_.Array().GBSetAngleOrPin(pinMode);
        if (pinMode) {
            const auto hole = static_cast<int16_t>(PinNumber_cmb->currentIndex());
            PinAngle_lbl->setText(
                Q(RoundedText(-ctx_.Array().GFAngleFromPin(ctx_.System(), hole), 1, fmt)));
            return;
        }
    }
    box1Angle_txt->setText(Q(NormalizedFirstAngleText(S(box1Angle_txt), fmt)));
    AnglePin_lbl->setText(QString::number(ctx_.Array().GIPinPoint(ctx_.System()) + 1));
    RemAng_lbl->setText(Q(RoundedText(ctx_.Array().GFPinPointRemainder(ctx_.System()), 1, fmt)));
}

void SpeakerPanel::box1Angle_txt_Validate() {
    const ArrayState before = StateOf(ctx_.Array());
    page_.UpdateArrayView();
    // Leaving the box applies the angle; when that changed the model the project is changed
    // too, or Exit would ask nothing and the edit be lost.
    if (!(StateOf(ctx_.Array()) == before)) ctx_.MarkChanged();
    const QSignalBlocker block(PinNumber_cmb);
    PinNumber_cmb->setCurrentIndex(ctx_.Array().GIPinPoint(ctx_.System()));
}

void SpeakerPanel::PinNumber_cmb_Click() {
    ctx_.MarkChanged();
    page_.UpdateArrayView();
    box1Angle_txt->setText(
        Q(SngToStr(-ctx_.Array().GFFirstAngle(ctx_.System()), ctx_.DisplayFormat())));
}

void SpeakerPanel::Cradle_txt_Validate(int index) {
    CommitLineEdit* box = Cradle_txt[index];
    { box->setText(Q(DblToStr(StrToNum(S(box)), ctx_.DisplayFormat()))); }
    page_.UpdateArrayView();
    ctx_.MarkChanged();
}

void SpeakerPanel::PinAngle_opt_Click(int) {
    page_.ShowSetupWarning();
    ShowPinAngleControls();
    ctx_.MarkChanged();
}

void SpeakerPanel::Stacked_chk_Click() {
    ArrangeArrayRows();
    ArrangeSpkPanel();
    ShowPinAngleControls();
    QScrollBar* bar = VScroll1;
    bar->setValue(Stacked_chk->isChecked() ? bar->maximum() : bar->minimum());
    ctx_.MarkChanged();
    page_.UpdateArrayView();
}

// Pin point or angle controls by mounting and mode: flown in pin mode the pick-hole list and
// the hanging angle; flown in angle mode the first-box angle with the nearest hole and the
// remainder; stacked the first-box angle only.
void SpeakerPanel::ShowPinAngleControls() {
    const bool stacked = Stacked_chk->isChecked();
    const bool pinMode = !stacked && PinAngle_opt[0]->isChecked();
    PinNumber_cmb->setVisible(pinMode);
    Pin_fra->setVisible(pinMode);
    Pin_fra->setEnabled(pinMode);
    const bool angleMode = !stacked && !pinMode;
    Angle_fra->setVisible(angleMode);
    Angle_fra->setEnabled(angleMode);
    box1Angle_txt->setVisible(!pinMode);
    if (!stacked) lblAngleMeas3->setVisible(true);
    // The pick-hole list, the first-box angle and the two options: by the mode, and not at
    // all while the lock is ticked.
    EnableArrayInputs();
}

// ---- the bass-box panel
// ---------------------------------------------------------------------------

void BassBoxPanel::ConnectInputs() {
    for (int i = 0; i < 2; ++i) {
        connect(BassBox_txt[i], &CommitLineEdit::validate, this, [this, i] {
            BassBox_txt_Validate(i);
            if (BassBox_txt[i]->Kind() == CommitKind::kEnter) ctx_.MarkChanged();
        });
        connect(optBassYesNo[i], &QRadioButton::toggled, this, [this, i](bool on) {
            if (on) optBassYesNo_Click(i);
        });
    }
    connect(ShowDelay_chk, &QCheckBox::toggled, this, &BassBoxPanel::showDelayToggled);
}

bool BassBoxPanel::BassBoxOn() const {
    return optBassYesNo[0]->isChecked();
}

bool BassBoxPanel::ShowDelay() const {
    return ShowDelay_chk->isChecked();
}

void BassBoxPanel::SetShowDelay(bool on) {
    if (ShowDelay_chk->isChecked() != on) ShowDelay_chk->setChecked(on);
}

void BassBoxPanel::ReadInputs(ArrayInputs& in) const {
    in.bassBox = {Given(BassBox_txt[0]), Given(BassBox_txt[1])};
    in.bassBoxOn = optBassYesNo[0]->isChecked();
}

void BassBoxPanel::InputsTaken() {
    for (CommitLineEdit* box : BassBox_txt) box->SetHoldsNewValue(false);
}

void BassBoxPanel::ShowInputs(const ArrayInputs& in) {
    {
        const QSignalBlocker b0(optBassYesNo[0]);
        const QSignalBlocker b1(optBassYesNo[1]);
        ShowPosition(in);
        optBassYesNo[0]->setChecked(in.bassBoxOn);
        optBassYesNo[1]->setChecked(!in.bassBoxOn);
    }
    EnableBassBoxInputs();
}

void BassBoxPanel::ShowPosition(const ArrayInputs& shown) {
    for (int i = 0; i < 2; ++i) ShowCoordinate(BassBox_txt[i], *shown.bassBox[i]);
}

void BassBoxPanel::BassBox_txt_Validate(int index) {
    CommitLineEdit* box = BassBox_txt[index];
    { box->setText(Q(DblToStr(StrToNum(S(box)), ctx_.DisplayFormat()))); }
    const ArrayState before = StateOf(ctx_.Array());
    page_.UpdateArrayView();
    if (!(StateOf(ctx_.Array()) == before)) ctx_.MarkChanged();
}

void BassBoxPanel::optBassYesNo_Click(int) {
    EnableBassBoxInputs();
    page_.ShowSetupWarning();
    ctx_.MarkChanged();
}

// The bass box's position and delay are open only while a bass box is included.
void BassBoxPanel::EnableBassBoxInputs() {
    const bool yes = optBassYesNo[0]->isChecked();
    for (QWidget* w : {static_cast<QWidget*>(BassBox_txt[0]), static_cast<QWidget*>(BassBox_txt[1]),
                       static_cast<QWidget*>(bassX_lbl), static_cast<QWidget*>(bassY_lbl),
                       static_cast<QWidget*>(ShowDelay_chk)})
        w->setEnabled(yes);
}

}  // namespace orpa
