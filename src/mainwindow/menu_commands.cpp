// The commands of the Tools, Options and Help menus that are not project commands: About,
// Help, General Options, Load Data, the triangle calculator and Change Language; and the
// window's unload, whose question and recent-files list belong to the project document.

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>

#include "mainwindow/core/input_text.h"
#include "mainwindow/core/spl_panel_rules.h"
#include "mainwindow/frm_main.h"
#include "mainwindow/location/location_page.h"
#include "mainwindow/setup/setup_page.h"
#include "mainwindow/subarray/sub_array_page.h"
#include "model/numeric.h"
#include "model/speaker_data_reader.h"
#include "model/units.h"
#include "shell/base/app_state.h"
#include "shell/base/language_service.h"
#include "shell/base/ui_util.h"
#include "shell/base/user_dialogs.h"
#include "shell/program/about_dialog.h"
#include "shell/program/calculator_window.h"
#include "shell/program/language_dialog.h"
#include "shell/program/options_dialog.h"
#include "shell/program/startup.h"
#include "text/string_ids.h"
#include "text/strings.h"

namespace orpa {

namespace {

inline constexpr const char* kHelpFileName = "ORPA-help.pdf";

}  // namespace

// ---- the window's unload ----------------------------------------------------------------------

bool FrmMain::Form_Unload() {
    // The closing question first: a change is dropped only when the user says No.
    if (!document_.MayClose()) return false;
    disconnect(&LanguageService::instance(), nullptr, this, nullptr);
    // The exit routine frees the models: no job or queued layout may reach them after it.
    StopBackgroundWork();
    // After the question, so that a file its Yes saved is in the list.
    document_.SaveMRUList();
    if (env_.exitProgram) {
        env_.exitProgram(setup_->ShowDelay() ? 1 : 0, this);
    }
    return true;
}

void FrmMain::LoadMRUList() {
    document_.LoadMRUList();
}

// ---- Help menu
// -----------------------------------------------------------------------------------

void FrmMain::mnuAbout_Click() {
    if (!app().settingsStore) return;
    // One About window, made on first use, shown modally.
    auto* about = findChild<frmAbout*>(QString(), Qt::FindDirectChildrenOnly);
    if (!about) about = new frmAbout(*app().settingsStore, dialogs(), this);
    about->exec();
}

void FrmMain::mnuCallHelp_Click() {
    const QString path = FindDataFile(QString::fromLatin1(kHelpFileName));
    if (!QFileInfo(path).isFile()) {
        dialogs().Message(this, Tr(kStrHelpFileMissing));
        return;
    }
    if (!dialogs().OpenDocument(this, path))
        dialogs().Message(this, Tr(kStrViewerFailed).arg(path));
}

// ---- Options menu
// --------------------------------------------------------------------------------

void FrmMain::mnuGenOptions_Click() {
    location_->UpdateRoom();
    if (!setup_->AnyInvalidEntry()) setup_->UpdateLineArray();

    frmOptions options(app(), this);
    // Applied options (the grid spacings, the resolution) build the SPL map grid anew.
    connect(&options, &frmOptions::applied, this, &FrmMain::InvalidateMapGrid);
    options.exec();

    SetUnitLabels();
    // The stack positions in the new unit, two decimals, and their read-outs (the other
    // lengths follow in the refresh).
    subArray_->ShowPositionsInUnit();
    RefreshFromClass();
}

void FrmMain::mnuToolsChangeLanguage_Click() {
    {
        ControlsChange change(*this);
        // The pages' texts follow the language service's signal.
        if (app().settingsStore) LanguageSelect::ShowDialog(*app().settingsStore, false, this);
    }
    setup_->CheckArraySetup(-2);
}

// ---- Tools menu
// ----------------------------------------------------------------------------------

void FrmMain::mnuPythCalc_Click() {
    ShowCalculator(settings().bUnitsMeters);
}

void FrmMain::mnuLoadData_Click() {
    // Not offered by the menu (its entry stays hidden); replaces the current directivity
    // tables only, silently on cancel and on a file it cannot read.
    FileDialogRequest request;
    request.title = Tr(kStrLoadSpeakerDataTitle);
    request.filter = QStringLiteral("VOXA ASCII speaker data file (*.xhn);;All Files (*)");
    request.directory = document_.DialogPath();
    const std::optional<QString> path = dialogs().OpenFile(this, request);
    if (!path) return;
    const FileBytes file = ReadFileBytes(QFile::encodeName(*path).toStdString());
    if (!file.ok) return;
    ReadSpeakerDataInto(file.bytes, app().current.level, app().current.phase);
}

}  // namespace orpa
