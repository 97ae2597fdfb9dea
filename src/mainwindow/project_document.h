#pragma once
// The project as a document of the main window: the file it was last saved to or opened
// from, whether it changed since, the folder the file dialogs start in, the recent-files list
// and the file commands (new, open, save, save as, a recent file, exit).
//
// The window owns one (FrmMain::Document()); its menu handlers forward here. The commands
// reach the models, the dialogs and the controls through the window they belong to.

#include <QString>
#include <cstdint>
#include <vector>

#include "shell/settings_store.h"  // kMaxRecentFiles

namespace orpa {

class FrmMain;

class ProjectDocument {
  public:
    explicit ProjectDocument(FrmMain& window);

    // ---- document state ------------------------------------------------------------------
    // Current project file; "" for a new project.
    const QString& ProjectFile() const { return sProjectFile; }
    void SetProjectFile(const QString& path) { sProjectFile = path; }

    // Changed since last saved, opened or created.
    bool IsChanged() const { return bChanged; }
    void SetChanged(bool changed) { bChanged = changed; }
    void MarkChanged() { bChanged = true; }

    // The exit question was asked already (the window is closing).
    bool ExitAsked() const { return bExitAsked; }
    void SetExitAsked(bool asked) { bExitAsked = asked; }

    // Folder the file dialogs start in.
    const QString& DialogPath() const { return sDialogPath; }
    void SetDialogPath(const QString& path) { sDialogPath = path; }

    // Index of the last recent-files menu entry shown; -1 before the list is loaded.
    int32_t MRULast() const { return iMRULast; }
    void SetMRULast(int32_t last) { iMRULast = last; }

    // Recent files, newest first, at most kMaxRecentFiles.
    const std::vector<QString>& RecentFiles() const { return recentFiles_; }
    std::vector<QString>& RecentFiles() { return recentFiles_; }

    // ---- file commands -----------------------------------------------------------------------
    void NewStandard();  // File > New > standard system (Ctrl+N)
    void NewCompact();   // File > New > compact system (Ctrl+Shift+N)
    void Open();
    void Save();
    void SaveAs();
    void OpenRecent(int index);  // a recent-files entry of the File menu
    void Exit();
    // Writes the project to the file; false (after a message) if that failed.
    bool SaveFile(const QString& path);
    // Reads the project from the file; false (after a message, project unchanged) if that
    // failed.
    bool LoadFile(const QString& path);

  private:
    FrmMain& window_;
    QString sProjectFile;
    bool bChanged = false;
    bool bExitAsked = false;
    QString sDialogPath;
    int32_t iMRULast = 0;
    std::vector<QString> recentFiles_;
};

}  // namespace orpa
