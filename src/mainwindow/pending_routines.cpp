// Routines of the main window whose behaviour belongs to the controls they serve. Each is
// called from its place in the window's life already; the bodies here are the state before
// that behaviour exists (the window then opens with its lists empty). The work on each group
// moves its routines from here to the group's own file, so that this file lists what is
// still to be built. The file commands are ProjectDocument's (project_document.cpp).

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QRadioButton>

#include "mainwindow/frm_main.h"
#include "mainwindow/rigging_page.h"
#include "mainwindow/setup_page.h"
#include "mainwindow/setup_panels.h"
#include "mainwindow/speaker_panel.h"

namespace orpa {

// Default project of the chosen system into the models and the controls.
void FrmMain::SetDefaultProject() {}

// Cabinet-list rules; the whole-list check (-2) ends by showing or hiding the warning and
// laying out the current page.
void FrmMain::CheckArraySetup(int) {
    ArrangeTab();
}

// Recent files from the settings store into the File menu.
void FrmMain::LoadMRUList() {}

// Scroll range and visibility of the cabinet list's scrolling controls.
void FrmMain::UpdateSpkScroll() {}

// Setup page: the warning of an invalid set-up, or the array view.
void FrmMain::ShowSetupWarning() {
    ArrangeTab();
    if (CurrentPage() == static_cast<int>(Page::kSetup)) UpdateArrayView();
}

// Array inputs into the line array, and the labels of the pick hole and hanging angle.
void FrmMain::UpdateLineArray() {}
void FrmMain::UpdatePinAngleLabels() {}

// Sub-array page: virtual distances, delays and the drawing.
void FrmMain::CalcSubArray() {}

// Every control refilled from the room and the line array, and the pages redrawn.
void FrmMain::RefreshFromClass() {}

// Venue and project fields into the room model.
void FrmMain::UpdateProjectInfo() {}
void FrmMain::NormalizeRoomInputs() {}
void FrmMain::UpdateRoom() {}

// Menu commands (the file commands are in ProjectDocument).
void FrmMain::mnuPrint_Click() {}
void FrmMain::mnuLoadData_Click() {}

// Unload: the save question of a changed project and the recent-files list come with the
// project commands; the exit routine runs here.
bool FrmMain::Form_Unload() {
    // The exit routine frees the models: no job or queued layout may reach them after it.
    StopBackgroundWork();
    if (env_.exitProgram) {
        env_.exitProgram(setup_->BassBox_fra->ShowDelay_chk->isChecked() ? 1 : 0, this);
    }
    return true;
}
void FrmMain::mnuPythCalc_Click() {}
void FrmMain::mnuToolsChangeLanguage_Click() {}
void FrmMain::mnuGenOptions_Click() {}
void FrmMain::mnuCallHelp_Click() {}
void FrmMain::mnuAbout_Click() {}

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
