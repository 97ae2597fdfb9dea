#pragma once
// The menu bar of the main window. Menus and actions carry their names as object names.

#include <QAction>
#include <QMenu>
#include <array>
#include <vector>

#include "shell/base/settings_store.h"

class QMenuBar;

namespace orpa {

// kMaxRecentFiles (5) comes with the recent-files store.

struct MainMenu {
    explicit MainMenu(QMenuBar* bar);

    QMenu* mnuFile;
    QMenu* mnuNew;
    QAction* mnuNewS;
    QAction* mnuNewC;
    QAction* mnuOpen;
    QAction* mnuSave;
    QAction* mnuSaveAs;
    QAction* mnuSep1;
    QAction* mnuPrint;
    QAction* mnuSep3;
    // Recent files: entry 0 exists (hidden) from the start, the others are created on demand
    // by the recent-files code and inserted before mnuSep2.
    std::array<QAction*, kMaxRecentFiles> mnuMRU{};
    QAction* mnuSep2;
    QAction* mnuExit;

    QMenu* mnuTools;
    QAction* mnuLoadData;  // hidden and disabled: its command is not offered
    QAction* mnuPythCalc;

    QMenu* mnuOptions;
    QAction* mnuToolsChangeLanguage;
    QAction* mnuFont;
    QAction* mnuGenOptions;

    QMenu* mnuHelp;
    QAction* mnuCallHelp;
    QAction* mnuAbout;

    // Every command entry (not the separators, not the menus themselves).
    std::vector<QAction*> Commands() const;
    // The menus' and entries' captions in the current language (the recent files show their
    // paths, which are not translated).
    void Retranslate();
};

}  // namespace orpa
