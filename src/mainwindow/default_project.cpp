// The default project of the chosen loudspeaker system into the models and the controls
// (start-up and File > New), and the refresh of every control of the Location and Setup
// pages from the two models (after a load, the options, the optimizer's hand-back).

#include "mainwindow/core/default_project.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QRadioButton>

#include "mainwindow/core/array_inputs.h"
#include "mainwindow/core/input_text.h"
#include "mainwindow/core/venue_inputs.h"
#include "mainwindow/frm_main.h"
#include "mainwindow/location_page.h"
#include "mainwindow/project_info_frame.h"
#include "mainwindow/setup_page.h"
#include "mainwindow/setup_panels.h"
#include "mainwindow/speaker_panel.h"
#include "mainwindow/sub_array_page.h"
#include "shell/app_state.h"
#include "shell/user_dialogs.h"
#include "text/string_ids.h"
#include "text/strings.h"

namespace orpa {

namespace {

QString Q(const std::string& s) {
    return QString::fromStdString(s);
}

}  // namespace

void FrmMain::SetDefaultProject() {
    SetSettingDefaults(true);
    setup_->AreaSpl_pbx->setFitLine(std::nullopt);

    const int16_t t = DefaultArrayType(settings().bNewCompact);
    SelectArrayType(t);
    Array().GBSetArrayType(t);
    SetupArrayControls();
    baInvalid_.fill(false);
    {
        ControlsChange change(*this);
        setup_->fraSPLControls->chkAWeight->setChecked(true);
        setup_->fraSPLControls->MapType_opt[0]->setChecked(true);
        document_.SetProjectFile(QString());

        Array() = DefaultLineArray(Array().GIGetArrayType(), System().types);
        RoomModel() = DefaultRoom();

        setup_->fraSpk->RemAng_lbl->setText(QStringLiteral("0"));
        setup_->fraSpk->AnglePin_lbl->setText(QStringLiteral("0"));
        iSelectedArea_ = 1;

        subArray_->ShowDefaultSubArray();

        RefreshFromClass();
        setup_->fraSpk->box1Angle_txt->setText(QString::fromLatin1(kDefaultFirstAngle));
    }
    SetSettingDefaults(false);
    document_.SetChanged(false);
    InvalidateMapGrid();

    setup_->fraSpk->Lock_chk->setChecked(false);
    ArrangeSpkPanel();
    ShowSpkRows();
    ShowPinAngleControls();
    UpdateSpkScroll();
    ArrangeArrayRows();
    CheckArraySetup(-2);
    // On the Sub Array page the delays and the picture follow the new positions and angle at
    // once (other pages compute them when the page is shown).
    if (CurrentPage() == static_cast<int>(Page::kSubArray)) subArray_->CalcSubArray();
}

void FrmMain::RefreshFromClass() {
    const NumberFormat fmt = DisplayFormat();
    const bool meters = settings().bUnitsMeters;
    LineArray& array = Array();
    // The rigging read-outs below need the centre of mass of this array, not of the one before.
    array.GFACalcCOM(System());
    const ArrayInputs in = ArrayInputsFromLineArray(array, meters, fmt);
    SpeakerPanel* spk = setup_->fraSpk;
    BassBoxPanel* bass = setup_->BassBox_fra;
    {
        ControlsChange change(*this);
        location_->ShowVenue();
        Project_fra_->ShowProjectInfo();

        if (!FillArrayLists(in)) {
            dialogs().Message(this, Q(MlLoadString(kStrErrorInRefresh)));
            return;
        }
        spk->Stacked_chk->setChecked(in.stacked);
        spk->PinAngle_opt[0]->setChecked(in.pinMode);
        spk->PinAngle_opt[1]->setChecked(!in.pinMode);
        if (in.pinMode) {
            spk->PinNumber_cmb->setCurrentIndex(in.pinIndex);
        } else {
            spk->box1Angle_txt->setText(Q(in.box1Angle));
        }
        for (int i = 0; i < 2; ++i) {
            spk->Cradle_txt[i]->setText(Q(in.cradle[i]));
            bass->BassBox_txt[i]->setText(Q(in.bassBox[i]));
        }
        bass->optBassYesNo[0]->setChecked(in.bassBoxOn);
        bass->optBassYesNo[1]->setChecked(!in.bassBoxOn);
        optBassYesNo_Click(in.bassBoxOn ? 0 : 1);  // the enabling, also when nothing toggled
        ShowSpkRows();
        UpdateSpkScroll();
        CheckArraySetup(-2);
    }
    Stacked_chk_Click();
    location_->EnableAreaInputs();
    ControlsChange change(*this);
    if (in.pinMode) {
        spk->box1Angle_txt->setText(Q(SngToStr(-array.GFFirstAngle(System()), fmt)));
    } else {
        spk->PinNumber_cmb->setCurrentIndex(array.GIPinPoint(System()));
    }
}

}  // namespace orpa
