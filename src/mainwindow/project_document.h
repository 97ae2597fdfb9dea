#pragma once
// The project as a document of the main window: the file it was last saved to or opened
// from, whether it changed since, the folder the file dialogs start in, the recent-files list
// and the file commands (new, open, save, save as, a recent file, exit, the closing question).
//
// The window owns one (FrmMain::Document()); its menu handlers forward here. The commands
// reach the models and the dialogs through ProjectContext and the few steps on the window's
// controls they need through DocumentWindow.
//
// No command loses a change without the user saying so: New, Open, a recent file, Exit and
// closing the window ask first; a refused, cancelled or failed open leaves project, controls,
// flags and list as they were; a save goes to a temporary file that replaces the target only
// when it is whole.

#include <QString>
#include <QStringList>
#include <cstdint>

#include "mainwindow/core/project_commands.h"
#include "mainwindow/core/recent_files.h"
#include "model/project_file.h"  // SubArrayInputs

class QAction;

namespace orpa {

class ProjectContext;

// What the file commands need of the window they belong to, beyond the project itself.
class DocumentWindow {
  public:
    virtual ~DocumentWindow() = default;
    // The project and the program's services.
    virtual ProjectContext& Project() = 0;
    // True when no entry of the array page is invalid (an invalid set-up is not saved).
    virtual bool ArraySetupValid() const = 0;
    // Every page's inputs into the models (before a save).
    virtual void CommitPagesToModels() = 0;
    // The project name as typed (the save dialog proposes it).
    virtual QString ProjectNameText() const = 0;
    // The sub array as the project stores it.
    virtual SubArrayInputs SubArrayForSave() const = 0;
    // The default project of the chosen system into the models and every control.
    virtual void ShowDefaultProject() = 0;
    // A project that was just loaded into the models: its sub array shown, the lock off, its
    // system selected, the map grid invalid (the other controls follow in RefreshAfterOpen).
    virtual void AcceptLoadedProject(const SubArrayInputs& subArray) = 0;
    // Every control from the models after an open.
    virtual void RefreshAfterOpen() = 0;
    // Entry i of the recent-files menu; with make, made (and wired to open entry i) when it
    // does not exist yet, else nullptr for an entry not made.
    virtual QAction* RecentFileEntry(int index, bool make) = 0;
    // Closes the window (its close handling asks the closing question).
    virtual void CloseWindow() = 0;
};

// Filters of the file dialogs.
inline constexpr const char* kProjectFilter = "ORPA Project Data Files (*.lad);;All Files (*)";
inline constexpr const char* kReportFilter = "RTF Files (*.rtf);;All Files (*)";

class ProjectDocument {
  public:
    explicit ProjectDocument(DocumentWindow& window);

    // ---- document state ------------------------------------------------------------------
    // Current project file; "" for a new project and after a failed save.
    const QString& ProjectFile() const { return sProjectFile; }
    void SetProjectFile(const QString& path) { sProjectFile = path; }

    // Changed since last saved, opened or created.
    bool IsChanged() const { return bChanged; }
    void SetChanged(bool changed) { bChanged = changed; }
    void MarkChanged() { bChanged = true; }

    // The exit question was asked already (the window is closing).
    bool ExitAsked() const { return bExitAsked; }
    void SetExitAsked(bool asked) { bExitAsked = asked; }

    // Path of the last file chosen in a dialog or opened; the dialogs start in its folder.
    const QString& DialogPath() const { return sDialogPath; }
    void SetDialogPath(const QString& path) { sDialogPath = path; }

    // ---- recent files --------------------------------------------------------------------------
    // Index of the last recent-files entry shown; -1 when the list is empty.
    int32_t MRULast() const { return recent_.Last(); }
    // -1 empties the list (the window's load, before LoadMRUList).
    void SetMRULast(int32_t last);
    // The list, newest first (the captions of the menu's entries).
    QStringList RecentFiles() const;
    // A path on top of the list and the menu.
    void AddMRU(const QString& sFile);
    // The list from the settings store's "MRUFiles" section, and into it.
    void LoadMRUList();
    bool SaveMRUList();

    // ---- file commands -----------------------------------------------------------------------
    void NewStandard();  // File > New > standard system (Ctrl+N)
    void NewCompact();   // File > New > compact system (Ctrl+Shift+N)
    void Open();
    void Save();
    void SaveAs();
    void OpenRecent(int index);  // a recent-files entry of the File menu
    void Exit();
    // The question of a window about to close (after Exit, or closed any other way): true
    // when it may close, that is nothing is unsaved or the user said to drop it.
    bool MayClose();

    // The controls and models to the project file: only when changed and the set-up is
    // valid; with bPrompt (or without a file of its own) through the save dialog. True when
    // the file was written.
    bool SaveFile(bool bPrompt);
    // The project file to the models: with bDialog through the open dialog, else from
    // sFileLocation. True when the project was replaced; otherwise (after its message, none
    // for a cancelled dialog) nothing has changed.
    bool LoadFile(bool bDialog, const QString& sFileLocation = QString());

  private:
    void NewProject();
    // The save question before a command that drops the project; true when it goes on.
    bool AskToGoOn(DropCommand command);
    void OpenWith(bool bDialog, const QString& sFileLocation);
    void ShowRecentFiles();

    DocumentWindow& window_;
    QString sProjectFile;
    bool bChanged = false;
    bool bExitAsked = false;
    QString sDialogPath;
    RecentFileList recent_;
    // What the last load changed in the project's cabinets to fit the count lists (empty:
    // nothing), told once the project is shown.
    QString loadChanges_;
};

}  // namespace orpa
