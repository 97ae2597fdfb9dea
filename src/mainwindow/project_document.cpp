// The file commands of the project: New, Open, a recent file, Save, Save As, Exit, the
// question of a closing window, and the recent-files list in the File menu and the settings.

#include "mainwindow/project_document.h"

#include <QAction>
#include <QCheckBox>
#include <QFileInfo>
#include <exception>

#include "mainwindow/frm_main.h"
#include "mainwindow/project_info_frame.h"
#include "mainwindow/setup_page.h"
#include "mainwindow/speaker_panel.h"
#include "mainwindow/core/array_inputs.h"
#include "settings/settings.h"
#include "shell/app_state.h"
#include "shell/settings_store.h"
#include "shell/ui_util.h"
#include "shell/user_dialogs.h"

namespace orpa {


ProjectDocument::ProjectDocument(FrmMain& window) : window_(window) {}

// ---- recent files ----------------------------------------------------------------------------

void ProjectDocument::SetMRULast(int32_t last) {
    if (last < 0) {
        recent_ = RecentFileList();
        ShowRecentFiles();
    }
}

QStringList ProjectDocument::RecentFiles() const {
    QStringList list;
    for (const std::string& p : recent_.Entries()) list.append(QString::fromStdString(p));
    return list;
}

void ProjectDocument::AddMRU(const QString& sFile) {
    recent_.AddMRU(sFile.toStdString());
    ShowRecentFiles();
}

void ProjectDocument::LoadMRUList() {
    const SettingsStore* store = window_.app().settingsStore;
    if (!store) return;
    recent_ = RecentFileList::FromStored(store->readSection(QString::fromLatin1(kSectionMRUFiles)));
    ShowRecentFiles();
}

bool ProjectDocument::SaveMRUList() {
    SettingsStore* store = window_.app().settingsStore;
    if (!store) return true;
    return WriteRecentFiles(*store, RecentFiles());
}

void ProjectDocument::ShowRecentFiles() {
    MainMenu& menu = window_.menu();
    const QStringList files = RecentFiles();
    for (int i = 0; i < kMaxRecentFiles; ++i) {
        QAction*& entry = menu.mnuMRU[static_cast<size_t>(i)];
        if (i >= files.size()) {
            if (entry) entry->setVisible(false);
            continue;
        }
        if (!entry) {
            // Entries after the first are made when the list first needs them.
            entry = new QAction(menu.mnuFile);
            entry->setObjectName(QStringLiteral("mnuMRU(%1)").arg(i));
            menu.mnuFile->insertAction(menu.mnuSep2, entry);
            QAction* action = entry;
            QObject::connect(action, &QAction::triggered, &window_,
                             [w = &window_, action] { w->RunMenuCommand(action); });
            window_.SetMenuCommand(action, [w = &window_, i] { w->mnuMRU_Click(i); });
        }
        QString caption = files[i];
        caption.replace(QLatin1Char('&'), QStringLiteral("&&"));  // no mnemonic from a path
        entry->setText(caption);
        entry->setData(files[i]);
        entry->setVisible(true);
    }
}

// ---- the save question ---------------------------------------------------------------------

bool ProjectDocument::AskToGoOn(DropCommand command) {
    if (!AsksSaveQuestion(command, bChanged, bExitAsked)) return true;
    const MsgAnswer answer =
        window_.dialogs().Message(&window_, Tr(198), MsgButtons::kYesNoCancel);
    const SaveAnswer a = answer == MsgAnswer::kYes  ? SaveAnswer::kYes
                         : answer == MsgAnswer::kNo ? SaveAnswer::kNo
                                                    : SaveAnswer::kCancel;
    const AfterAnswer after = AfterSaveQuestion(command, a);
    if (after == AfterAnswer::kSaveThenStop || after == AfterAnswer::kSaveThenGoOn) Save();
    return GoesOnAfter(after, !bChanged);
}

// ---- New, Open, a recent file --------------------------------------------------------------

void ProjectDocument::NewStandard() {
    window_.settings().bNewCompact = false;
    NewProject();
}

void ProjectDocument::NewCompact() {
    window_.settings().bNewCompact = true;
    NewProject();
}

void ProjectDocument::NewProject() {
    InCodeGuard inCode = window_.EnterCode();
    try {
        if (!AskToGoOn(DropCommand::kReplace)) return;
        window_.SetDefaultProject();
    } catch (const std::exception&) {
        window_.dialogs().Message(&window_, Tr(203));
    }
}

void ProjectDocument::Open() {
    OpenWith(true, QString());
}

void ProjectDocument::OpenRecent(int index) {
    const QStringList files = RecentFiles();
    if (index < 0 || index >= files.size()) return;
    OpenWith(false, files[index]);
}

void ProjectDocument::OpenWith(bool bDialog, const QString& sFileLocation) {
    bool loaded = false;
    {
        InCodeGuard inCode = window_.EnterCode();
        if (!AskToGoOn(DropCommand::kReplace)) return;
        loaded = LoadFile(bDialog, sFileLocation);
    }
    // Only a project that was replaced is shown anew: after a refused or cancelled open the
    // controls keep what the user sees (and may have typed), a locked array stays locked.
    if (!loaded) return;
    window_.setup()->SetupArrayControls();
    window_.RefreshFromClass();
}

// ---- Save, Save As ---------------------------------------------------------------------------

void ProjectDocument::Save() {
    SaveFile(sProjectFile.isEmpty());
}

void ProjectDocument::SaveAs() {
    const bool kept = bChanged;
    bChanged = true;  // an unchanged project is written as well
    SaveFile(true);
    if (bChanged) bChanged = kept;
}

bool ProjectDocument::SaveFile(bool bPrompt) {
    if (!bChanged) return false;
    if (window_.setup()->AnyInvalidEntry()) {
        window_.dialogs().Message(&window_, Tr(206));
        return false;
    }
    window_.setup()->UpdateLineArray();
    window_.UpdateRoom();
    window_.UpdateProjectInfo();

    QString path = sProjectFile;
    if (bPrompt || path.isEmpty()) {
        FileDialogRequest request;
        request.title = Tr(205);
        request.filter = QString::fromLatin1(kProjectFilter);
        request.defaultSuffix = QStringLiteral("lad");
        const QString name = QString::fromStdString(ProposedFileName(
            window_.projectInfo()->ProjectName_txt->text().toStdString(), "lad", ""));
        const QString folder =
            sDialogPath.isEmpty() ? QString() : QFileInfo(sDialogPath).absolutePath();
        request.directory = folder.isEmpty() ? name : folder + QLatin1Char('/') + name;
        const std::optional<QString> chosen = window_.dialogs().SaveFile(&window_, request);
        if (!chosen) return false;  // cancelled: nothing else happens
        path = QString::fromStdString(WithDefaultSuffix(chosen->toStdString(), "lad"));
        sProjectFile = path;
        sDialogPath = path;
    }

    AppState& app = window_.app();
    Project project;
    project.room = window_.RoomModel();
    project.lineArray = window_.Array();
    project.subArray = window_.SubArrayFromPage();
    const SaveResult r = SaveProjectFile(path.toStdString(), project, app.store);
    if (!r.Ok()) {
        sProjectFile.clear();  // the next Save asks for a name
        window_.dialogs().Message(&window_, Tr(207));
        return false;
    }
    bChanged = false;
    AddMRU(path);
    return true;
}

// ---- Load ---------------------------------------------------------------------------------------

bool ProjectDocument::LoadFile(bool bDialog, const QString& sFileLocation) {
    const QString kept = sDialogPath;
    QString path = sFileLocation;
    if (bDialog) {
        FileDialogRequest request;
        request.title = Tr(208);
        request.filter = QString::fromLatin1(kProjectFilter);
        request.directory = sDialogPath;
        const std::optional<QString> chosen = window_.dialogs().OpenFile(&window_, request);
        if (!chosen) return false;
        path = *chosen;
    }
    sDialogPath = path;

    AppState& app = window_.app();
    LoadResult r = LoadProjectFile(path.toStdString(), app.store);
    if (r.status == LoadStatus::kFileMissing) {
        sDialogPath = kept;
        window_.dialogs().Message(&window_, Tr(209) + path + Tr(210), MsgButtons::kOk, Tr(211));
        return false;
    }
    // A file whose array the page's lists cannot show (a count, code or angle beyond its
    // system's lists) is as damaged as one that does not read.
    if (!r.Ok() || !ArrayFitsSystemLists(r.loaded->project.lineArray, app.store)) {
        sDialogPath = kept;
        window_.dialogs().Message(&window_, Tr(202), MsgButtons::kOk, Tr(211));
        return false;
    }

    // Accepted as a whole: only now does anything of the project change.
    Project& p = r.loaded->project;
    window_.RoomModel() = p.room;
    window_.Array() = p.lineArray;
    sProjectFile = sDialogPath;
    window_.ShowSubArray(p.subArray);  // the boxes, then the delays (CalcSubArray)
    window_.setup()->SetLocked(false);
    window_.SelectArrayType(window_.Array().GIGetArrayType());
    window_.InvalidateMapGrid();
    bChanged = false;
    AddMRU(sDialogPath);
    return true;
}

// ---- Exit and closing ----------------------------------------------------------------------

void ProjectDocument::Exit() {
    bExitAsked = true;
    if (!AskToGoOn(DropCommand::kExit)) {
        bExitAsked = false;
        return;
    }
    // A close deferred until a running map job has ended still needs no second question.
    window_.close();
}

bool ProjectDocument::MayClose() {
    return AskToGoOn(DropCommand::kClose);
}

}  // namespace orpa
