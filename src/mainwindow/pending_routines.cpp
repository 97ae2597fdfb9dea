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
#include <QStringList>

#include "mainwindow/core/array_inputs.h"
#include "mainwindow/frm_main.h"
#include "mainwindow/rigging_page.h"
#include "mainwindow/setup_page.h"
#include "mainwindow/setup_panels.h"
#include "mainwindow/speaker_panel.h"
#include "model/system_data.h"

namespace orpa {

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

// Cabinet list: a stand-in until the list rules fill these. It fills the lists of the current
// system in code order (types), the counts and the pick holes, so that a project can be shown.
void FrmMain::SetupArrayControls() {
    InCodeGuard inCode = EnterCode();
    SpeakerPanel* spk = setup_->fraSpk;
    const bool standard = ArrayType() == 0;
    const QStringList types = standard ? QStringList{"TVL 6 S", "TVL 6 T", "TVL 9 F"}
                                       : QStringList{"TVL 4 C", "TVL 9 C"};
    for (QComboBox* c : spk->cmbType) {
        c->clear();
        c->addItems(types);
        c->setCurrentIndex(0);
    }
    for (QComboBox* c : spk->cmbAngle) c->clear();
    auto fill = [](QComboBox* c, int from, int to) {
        c->clear();
        for (int k = from; k <= to; ++k) c->addItem(QString::number(k));
        c->setCurrentIndex(-1);
    };
    fill(spk->cmbNumSpk, 1, standard ? 24 : 16);
    fill(spk->cmbNumBass, 0, standard ? 20 : 6);
    fill(spk->cmbNumGer, 0, 24);
    fill(spk->cmbNumSch, 0, 24);
    fill(spk->PinNumber_cmb, 1, System().cradle.iNumHoles);
    spk->PinNumber_cmb->setCurrentIndex(0);
}
void FrmMain::ShowSpkRows() {}
void FrmMain::ArrangeArrayRows() {}

// The list part of a refresh from the models: counts, the straight and trapezoid lists from 0
// to the mid/high count, the types of the used positions, and their joints as one entry each.
bool FrmMain::FillArrayLists(const ArrayInputs& in) {
    SpeakerPanel* spk = setup_->fraSpk;
    bool ok = true;
    auto select = [&ok](QComboBox* c, int index) {
        c->setCurrentIndex(index);
        ok = ok && c->currentIndex() == index;
    };
    select(spk->cmbNumSpk, in.numSpkIndex);
    select(spk->cmbNumBass, in.numBassIndex);
    for (QComboBox* c : {spk->cmbNumGer, spk->cmbNumSch}) {
        c->clear();
        for (int k = 0; k <= in.numSpkIndex + 1; ++k) c->addItem(QString::number(k));
    }
    select(spk->cmbNumGer, in.numGerIndex);
    select(spk->cmbNumSch, in.numSchIndex);
    const int used = in.numSpkIndex + 1 + in.numBassIndex;
    for (int i = 0; i < used && i < kMaxCabinets; ++i) select(spk->cmbType[i], in.typeIndex[i]);
    for (int j = 1; j < used && j < kMaxCabinets; ++j) {
        QComboBox* c = spk->cmbAngle[j - 1];
        c->addItem(QString::fromStdString(in.jointText[j - 1]));
        c->setCurrentIndex(c->count() - 1);
    }
    return ok;
}

}  // namespace orpa
