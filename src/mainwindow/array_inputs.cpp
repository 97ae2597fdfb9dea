// The array inputs of the Setup page besides the cabinet list: mounting, pin point or
// first-box angle, the cradle point and the bass box. The page is the editor of the line
// array: every view refresh writes all its inputs into the model (UpdateLineArray), and the
// pin/angle labels show what the rigging makes of them (UpdatePinAngleLabels).

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QRadioButton>
#include <QScrollBar>

#include "mainwindow/core/array_inputs.h"
#include "mainwindow/core/input_text.h"
#include "mainwindow/frm_main.h"
#include "mainwindow/setup_page.h"
#include "mainwindow/setup_panels.h"
#include "mainwindow/speaker_panel.h"
#include "model/line_array.h"
#include "shell/app_state.h"
#include "shell/user_dialogs.h"

namespace orpa {

namespace {

QString Q(const std::string& s) {
    return QString::fromStdString(s);
}

std::string S(const QLineEdit* e) {
    return e->text().toStdString();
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

NumberFormat FrmMain::DisplayFormat() const {
    const QString sep = locale().decimalPoint();
    return DisplayNumberFormat(sep.isEmpty() ? U'.' : static_cast<char32_t>(sep.at(0).unicode()));
}

void FrmMain::ConnectArrayInputs() {
    SpeakerPanel* spk = setup_->fraSpk;
    BassBoxPanel* bass = setup_->BassBox_fra;
    connect(spk->box1Angle_txt, &CommitLineEdit::validate, this, [this, spk] {
        // Enter marks the project changed before the commit; leaving the box marks it only
        // when the model took a new value (box1Angle_txt_Validate).
        if (spk->box1Angle_txt->Kind() == CommitKind::kEnter) document_.MarkChanged();
        box1Angle_txt_Validate();
    });
    connect(spk->PinNumber_cmb, &QComboBox::currentIndexChanged, this,
            [this] { PinNumber_cmb_Click(); });
    for (int i = 0; i < 2; ++i) {
        connect(spk->Cradle_txt[i], &CommitLineEdit::validate, this,
                [this, i] { Cradle_txt_Validate(i); });
        connect(bass->BassBox_txt[i], &CommitLineEdit::validate, this, [this, bass, i] {
            BassBox_txt_Validate(i);
            if (bass->BassBox_txt[i]->Kind() == CommitKind::kEnter) document_.MarkChanged();
        });
        connect(spk->PinAngle_opt[i], &QRadioButton::toggled, this, [this, i](bool on) {
            if (on) PinAngle_opt_Click(i);
        });
        connect(bass->optBassYesNo[i], &QRadioButton::toggled, this, [this, i](bool on) {
            if (on) optBassYesNo_Click(i);
        });
    }
    connect(spk->Stacked_chk, &QCheckBox::toggled, this, [this] {
        if (!bIsInCode_) Stacked_chk_Click();
    });
}

// The page into the line array, setters in their fixed order; one error box when a setter
// refused its value. A coordinate beyond the float range is not stored and its boxes show
// the model's value again.
void FrmMain::UpdateLineArray() {
    SpeakerPanel* spk = setup_->fraSpk;
    BassBoxPanel* bass = setup_->BassBox_fra;
    ArrayInputs in;
    in.numSpkIndex = spk->cmbNumSpk->currentIndex();
    in.numBassIndex = spk->cmbNumBass->currentIndex();
    in.numGerIndex = spk->cmbNumGer->currentIndex();
    in.numSchIndex = spk->cmbNumSch->currentIndex();
    for (int i = 0; i < kMaxCabinets; ++i) in.typeIndex[i] = spk->cmbType[i]->currentIndex();
    for (int i = 0; i < kMaxJoints; ++i) in.jointText[i] = spk->cmbAngle[i]->currentText().toStdString();
    in.stacked = spk->Stacked_chk->isChecked();
    in.pinMode = spk->PinAngle_opt[0]->isChecked();
    in.pinIndex = spk->PinNumber_cmb->currentIndex();
    in.box1Angle = S(spk->box1Angle_txt);
    in.cradle = {S(spk->Cradle_txt[0]), S(spk->Cradle_txt[1])};
    in.bassBox = {S(bass->BassBox_txt[0]), S(bass->BassBox_txt[1])};
    in.bassBoxOn = bass->optBassYesNo[0]->isChecked();
    const ArrayUpdate u = UpdateLineArrayFromInputs(Array(), in, System(), settings().bUnitsMeters);
    if (u.cradleRefused || u.bassBoxRefused) ShowArrayCoordinates();
    if (u.setterFailed) {
        dialogs().Message(this, QStringLiteral("An error has occured updating the line array."),
                          MsgButtons::kOk, QStringLiteral("Error"));
    }
}

// The cradle and bass-box boxes from the model, in the display unit.
void FrmMain::ShowArrayCoordinates() {
    InCodeGuard inCode = EnterCode();
    const ArrayInputs shown = ArrayInputsFromLineArray(Array(), settings().bUnitsMeters, DisplayFormat());
    for (int i = 0; i < 2; ++i) {
        setup_->fraSpk->Cradle_txt[i]->setText(Q(shown.cradle[i]));
        setup_->BassBox_fra->BassBox_txt[i]->setText(Q(shown.bassBox[i]));
    }
}

void FrmMain::UpdatePinAngleLabels() {
    InCodeGuard inCode = EnterCode();
    SpeakerPanel* spk = setup_->fraSpk;
    const NumberFormat fmt = DisplayFormat();
    const bool stacked = spk->Stacked_chk->isChecked();
    if (!stacked) {
        const bool pinMode = spk->PinAngle_opt[0]->isChecked();
        Array().GBSetAngleOrPin(pinMode);
        if (pinMode) {
            const auto hole = static_cast<int16_t>(spk->PinNumber_cmb->currentIndex());
            spk->PinAngle_lbl->setText(
                Q(RoundedText(-Array().GFAngleFromPin(System(), hole), 1, fmt)));
            return;
        }
    }
    spk->box1Angle_txt->setText(Q(NormalizedFirstAngleText(S(spk->box1Angle_txt), fmt)));
    spk->AnglePin_lbl->setText(QString::number(Array().GIPinPoint(System()) + 1));
    spk->RemAng_lbl->setText(Q(RoundedText(Array().GFPinPointRemainder(System()), 1, fmt)));
}

void FrmMain::box1Angle_txt_Validate() {
    if (bIsInCode_) return;
    const ArrayState before = StateOf(Array());
    UpdateArrayView();
    // Leaving the box applies the angle; when that changed the model the project is changed
    // too, or Exit would ask nothing and the edit be lost.
    if (!(StateOf(Array()) == before)) document_.MarkChanged();
    InCodeGuard inCode = EnterCode();
    setup_->fraSpk->PinNumber_cmb->setCurrentIndex(Array().GIPinPoint(System()));
}

void FrmMain::PinNumber_cmb_Click() {
    if (bIsInCode_) return;
    document_.MarkChanged();
    UpdateArrayView();
    InCodeGuard inCode = EnterCode();
    setup_->fraSpk->box1Angle_txt->setText(
        Q(SingleText(-Array().GFFirstAngle(System()), DisplayFormat())));
}

void FrmMain::Cradle_txt_Validate(int index) {
    if (bIsInCode_) return;
    CommitLineEdit* box = setup_->fraSpk->Cradle_txt[index];
    {
        InCodeGuard inCode = EnterCode();
        box->setText(Q(DoubleText(ReadNumber(S(box)), DisplayFormat())));
    }
    UpdateArrayView();
    document_.MarkChanged();
}

void FrmMain::BassBox_txt_Validate(int index) {
    if (bIsInCode_) return;
    CommitLineEdit* box = setup_->BassBox_fra->BassBox_txt[index];
    {
        InCodeGuard inCode = EnterCode();
        box->setText(Q(DoubleText(ReadNumber(S(box)), DisplayFormat())));
    }
    const ArrayState before = StateOf(Array());
    UpdateArrayView();
    if (!(StateOf(Array()) == before)) document_.MarkChanged();
}

void FrmMain::PinAngle_opt_Click(int) {
    if (bIsInCode_) return;
    ShowSetupWarning();
    ShowPinAngleControls();
    document_.MarkChanged();
}

void FrmMain::Stacked_chk_Click() {
    if (bIsInCode_) return;
    ArrangeArrayRows();
    ArrangeSpkPanel();
    ShowPinAngleControls();
    QScrollBar* bar = setup_->fraSpk->VScroll1;
    bar->setValue(setup_->fraSpk->Stacked_chk->isChecked() ? bar->maximum() : bar->minimum());
    document_.MarkChanged();
    UpdateArrayView();
}

void FrmMain::optBassYesNo_Click(int) {
    BassBoxPanel* bass = setup_->BassBox_fra;
    const bool yes = bass->optBassYesNo[0]->isChecked();
    for (QWidget* w : {static_cast<QWidget*>(bass->BassBox_txt[0]),
                       static_cast<QWidget*>(bass->BassBox_txt[1]),
                       static_cast<QWidget*>(bass->bassX_lbl), static_cast<QWidget*>(bass->bassY_lbl),
                       static_cast<QWidget*>(bass->ShowDelay_chk)})
        w->setEnabled(yes);
    if (bIsInCode_) return;
    ShowSetupWarning();
    document_.MarkChanged();
}

// Pin point or angle controls by mounting and mode: flown in pin mode the pick-hole list and
// the hanging angle; flown in angle mode the first-box angle with the nearest hole and the
// remainder; stacked the first-box angle only.
void FrmMain::ShowPinAngleControls() {
    SpeakerPanel* spk = setup_->fraSpk;
    const bool stacked = spk->Stacked_chk->isChecked();
    const bool pinMode = !stacked && spk->PinAngle_opt[0]->isChecked();
    spk->PinNumber_cmb->setVisible(pinMode);
    spk->PinNumber_cmb->setEnabled(pinMode);
    spk->Pin_fra->setVisible(pinMode);
    spk->Pin_fra->setEnabled(pinMode);
    const bool angleMode = !stacked && !pinMode;
    spk->Angle_fra->setVisible(angleMode);
    spk->Angle_fra->setEnabled(angleMode);
    spk->box1Angle_txt->setVisible(!pinMode);
    spk->box1Angle_txt->setEnabled(!pinMode);
    if (!stacked) {
        spk->PinAngle_opt[0]->setEnabled(true);
        spk->PinAngle_opt[1]->setEnabled(true);
        spk->lblAngleMeas3->setVisible(true);
    }
}

}  // namespace orpa
