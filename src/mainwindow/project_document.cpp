// The file commands of the project. Exit closes the window (its unload asks the last
// questions); the other commands are still empty.

#include "mainwindow/project_document.h"

#include "mainwindow/frm_main.h"

namespace orpa {

ProjectDocument::ProjectDocument(FrmMain& window) : window_(window) {}

void ProjectDocument::NewStandard() {}
void ProjectDocument::NewCompact() {}
void ProjectDocument::Open() {}
void ProjectDocument::Save() {}
void ProjectDocument::SaveAs() {}
void ProjectDocument::OpenRecent(int) {}

void ProjectDocument::Exit() {
    window_.close();
}

bool ProjectDocument::SaveFile(const QString&) {
    return false;
}

bool ProjectDocument::LoadFile(const QString&) {
    return false;
}

}  // namespace orpa
