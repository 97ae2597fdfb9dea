// The file commands of the project: New, Open, a recent file, Save, Save As, Exit, the
// question of a closing window, and the recent-files list in the File menu and the settings.

#include "mainwindow/project_document.h"

#include <QAction>
#include <QCheckBox>
#include <QFileInfo>
#include <exception>
#include <utility>

#include "mainwindow/core/array_inputs.h"
#include "mainwindow/project_context.h"
#include "model/line_array.h"
#include "model/room.h"
#include "settings/settings.h"
#include "shell/base/app_state.h"
#include "shell/base/settings_store.h"
#include "shell/base/ui_util.h"
#include "shell/base/user_dialogs.h"
#include "text/string_ids.h"
#include "text/strings.h"

namespace orpa {

ProjectDocument::ProjectDocument(DocumentWindow& window) : window_(window) {}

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
    const SettingsStore* store = window_.Project().app().settingsStore;
    if (!store) return;
    recent_ = RecentFileList::FromStored(store->readSection(QString::fromLatin1(kSectionMRUFiles)));
    ShowRecentFiles();
}

bool ProjectDocument::SaveMRUList() {
    SettingsStore* store = window_.Project().app().settingsStore;
    if (!store) return true;
    return WriteRecentFiles(*store, RecentFiles());
}

void ProjectDocument::ShowRecentFiles() {
    const QStringList files = RecentFiles();
    for (int i = 0; i < kMaxRecentFiles; ++i) {
        if (i >= files.size()) {
            // Entries not made yet need no hiding.
            if (QAction* entry = window_.RecentFileEntry(i, false)) entry->setVisible(false);
            continue;
        }
        QAction* entry = window_.RecentFileEntry(i, true);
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
    const MsgAnswer answer = window_.Project().dialogs().Message(
        window_.Project().DialogOwner(), Tr(kStrSaveChangesQuestion), MsgButtons::kYesNoCancel);
    const SaveAnswer a = answer == MsgAnswer::kYes  ? SaveAnswer::kYes
                         : answer == MsgAnswer::kNo ? SaveAnswer::kNo
                                                    : SaveAnswer::kCancel;
    const AfterAnswer after = AfterSaveQuestion(command, a);
    if (after == AfterAnswer::kSaveThenStop || after == AfterAnswer::kSaveThenGoOn) Save();
    return GoesOnAfter(after, !bChanged);
}

// ---- New, Open, a recent file --------------------------------------------------------------

void ProjectDocument::NewStandard() {
    window_.Project().app().settings.bNewCompact = false;
    NewProject();
}

void ProjectDocument::NewCompact() {
    window_.Project().app().settings.bNewCompact = true;
    NewProject();
}

void ProjectDocument::NewProject() {
    ControlsChange change(window_.Project());
    try {
        if (!AskToGoOn(DropCommand::kReplace)) return;
        window_.ShowDefaultProject();
    } catch (const std::exception&) {
        window_.Project().dialogs().Message(window_.Project().DialogOwner(),
                                            Tr(kStrErrorInNewClick));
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
        ControlsChange change(window_.Project());
        if (!AskToGoOn(DropCommand::kReplace)) return;
        loaded = LoadFile(bDialog, sFileLocation);
    }
    // Only a project that was replaced is shown anew: after a refused or cancelled open the
    // controls keep what the user sees (and may have typed), a locked array stays locked.
    if (!loaded) return;
    window_.RefreshAfterOpen();
    if (!loadChanges_.isEmpty()) {
        const QString changes = std::exchange(loadChanges_, QString());
        window_.Project().dialogs().Message(window_.Project().DialogOwner(), changes);
    }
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
    if (!window_.ArraySetupValid()) {
        window_.Project().dialogs().Message(window_.Project().DialogOwner(),
                                            Tr(kStrSetupInvalidBeforeSave));
        return false;
    }
    window_.CommitPagesToModels();

    QString path = sProjectFile;
    if (bPrompt || path.isEmpty()) {
        FileDialogRequest request;
        request.title = Tr(kStrSaveProject);
        request.filter = QString::fromLatin1(kProjectFilter);
        request.defaultSuffix = QStringLiteral("lad");
        const QString name = QString::fromStdString(
            ProposedFileName(window_.ProjectNameText().toStdString(), "lad", ""));
        const QString folder =
            sDialogPath.isEmpty() ? QString() : QFileInfo(sDialogPath).absolutePath();
        request.directory = folder.isEmpty() ? name : folder + QLatin1Char('/') + name;
        const std::optional<QString> chosen =
            window_.Project().dialogs().SaveFile(window_.Project().DialogOwner(), request);
        if (!chosen) return false;  // cancelled: nothing else happens
        path = QString::fromStdString(WithDefaultSuffix(chosen->toStdString(), "lad"));
        sProjectFile = path;
        sDialogPath = path;
    }

    AppState& app = window_.Project().app();
    Project project;
    project.room = window_.Project().RoomModel();
    project.lineArray = window_.Project().Array();
    project.subArray = window_.SubArrayForSave();
    const SaveResult r = SaveProjectFile(path.toStdString(), project, app.store);
    if (!r.Ok()) {
        sProjectFile.clear();  // the next Save asks for a name
        window_.Project().dialogs().Message(window_.Project().DialogOwner(), Tr(kStrSaveFailed));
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
        request.title = Tr(kStrLoadProject);
        request.filter = QString::fromLatin1(kProjectFilter);
        request.directory = sDialogPath;
        const std::optional<QString> chosen =
            window_.Project().dialogs().OpenFile(window_.Project().DialogOwner(), request);
        if (!chosen) return false;
        path = *chosen;
    }
    sDialogPath = path;

    AppState& app = window_.Project().app();
    LoadResult r = LoadProjectFile(path.toStdString(), app.store);
    if (r.status == LoadStatus::kFileMissing) {
        sDialogPath = kept;
        window_.Project().dialogs().Message(
            window_.Project().DialogOwner(),
            Tr(kStrTheFilePrefix) + path + Tr(kStrDoesNotExistSuffix), MsgButtons::kOk,
            Tr(kStrFileLoadFailed));
        return false;
    }
    // Counts that disagree with the cabinet types (a file written while the counts could lag
    // behind the rows) become those of the cabinets, as far as the lists can hold them.
    CabinetCountFit fit;
    if (r.Ok()) fit = FitCountsToCabinets(r.loaded->project.lineArray, app.store);
    // A file whose array the page's lists cannot show (a count, code or angle beyond its
    // system's lists) is as damaged as one that does not read.
    if (!r.Ok() || !ArrayFitsSystemLists(r.loaded->project.lineArray, app.store)) {
        sDialogPath = kept;
        window_.Project().dialogs().Message(window_.Project().DialogOwner(), Tr(kStrFileCorrupt),
                                            MsgButtons::kOk, Tr(kStrFileLoadFailed));
        return false;
    }

    // Accepted as a whole: only now does anything of the project change.
    Project& p = r.loaded->project;
    window_.Project().RoomModel() = p.room;
    window_.Project().Array() = p.lineArray;
    sProjectFile = sDialogPath;
    loadChanges_ = QString::fromStdString(
        CabinetCountFitText(fit, p.lineArray.GIGetArrayType(), MlLoadString));
    window_.AcceptLoadedProject(p.subArray);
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
    window_.CloseWindow();
}

bool ProjectDocument::MayClose() {
    return AskToGoOn(DropCommand::kClose);
}

}  // namespace orpa
