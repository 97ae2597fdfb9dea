// Routines of the main window whose behaviour belongs to the controls they serve. Each is
// called from its place in the window's life already; the bodies here are the state before
// that behaviour exists (the window then opens with its lists empty). The work on each group
// moves its routines from here to the group's own file, so that this file lists what is
// still to be built. The file commands are ProjectDocument's (project_document.cpp).

#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QRadioButton>

#include "mainwindow/frm_main.h"
#include "mainwindow/rigging_page.h"
#include "mainwindow/setup_page.h"
#include "mainwindow/setup_panels.h"
#include "mainwindow/speaker_panel.h"

namespace orpa {

// Recent files from the settings store into the File menu.
void FrmMain::LoadMRUList() {}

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

}  // namespace orpa
