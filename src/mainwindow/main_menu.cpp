/*
 * Builds the main window's menu bar as Qt objects and keeps plain pointers to them for the rest of
 * the program. The constructor creates menus and entries with empty captions, so Retranslate has
 * to run once after it, and again after a language change, before the bar shows readable text.
 * Commands gathers the entries that stand for commands from the same pointers. Qt's parent objects
 * own the menus and actions, so these pointers are valid only as long as the menu bar lives.
 */
#include "mainwindow/main_menu.h"

#include <QMenuBar>
#include <utility>

#include "shell/base/ui_util.h"
#include "text/string_ids.h"

namespace orpa {

namespace {

// The caption starts empty because Retranslate sets it. Without a key argument the sequence is
// empty and the entry gets no shortcut.
QAction* AddAction(QMenu* menu, const char* name, const QKeySequence& key = {}) {
    auto* a = menu->addAction(QString());
    a->setObjectName(QLatin1String(name));
    if (!key.isEmpty()) a->setShortcut(key);
    return a;
}

QAction* AddSeparator(QMenu* menu, const char* name) {
    QAction* a = menu->addSeparator();
    a->setObjectName(QLatin1String(name));
    return a;
}

QMenu* AddMenu(QMenuBar* bar, const char* name) {
    QMenu* m = bar->addMenu(QString());
    m->setObjectName(QLatin1String(name));
    return m;
}

}  // namespace

// Creation order is display order, since each call appends to its menu.
MainMenu::MainMenu(QMenuBar* bar) {
    mnuFile = AddMenu(bar, "mnuFile");
    mnuNew = mnuFile->addMenu(QString());
    mnuNew->setObjectName(QStringLiteral("mnuNew"));
    mnuNewS = AddAction(mnuNew, "mnuNewS");
    mnuNewC = AddAction(mnuNew, "mnuNewC");
    mnuOpen = AddAction(mnuFile, "mnuOpen", QKeySequence(Qt::CTRL | Qt::Key_O));
    mnuSave = AddAction(mnuFile, "mnuSave", QKeySequence(Qt::CTRL | Qt::Key_S));
    mnuSaveAs = AddAction(mnuFile, "mnuSaveAs");
    mnuSep1 = AddSeparator(mnuFile, "mnuSep1");
    mnuPrint = AddAction(mnuFile, "mnuPrint", QKeySequence(Qt::CTRL | Qt::Key_P));
    mnuSep3 = AddSeparator(mnuFile, "mnuSep3");
    // Only slot 0 is filled here; the other slots stay null, so code walking mnuMRU must test each
    // pointer.
    mnuMRU[0] = AddAction(mnuFile, "mnuMRU(0)");
    mnuMRU[0]->setVisible(false);
    mnuSep2 = AddSeparator(mnuFile, "mnuSep2");
    mnuExit = AddAction(mnuFile, "mnuExit");

    mnuTools = AddMenu(bar, "mnuTools");
    mnuLoadData = AddAction(mnuTools, "mnuLoadData");
    mnuLoadData->setVisible(false);
    // Visibility and the enabled state are set separately: making the entry visible again would
    // still leave it greyed out.
    mnuLoadData->setEnabled(false);
    mnuPythCalc = AddAction(mnuTools, "mnuPythCalc");

    mnuOptions = AddMenu(bar, "mnuOptions");
    mnuToolsChangeLanguage = AddAction(mnuOptions, "mnuToolsChangeLanguage");
    mnuFont = AddAction(mnuOptions, "mnuFont", QKeySequence(Qt::CTRL | Qt::Key_F));
    mnuGenOptions = AddAction(mnuOptions, "mnuGenOptions");

    mnuHelp = AddMenu(bar, "mnuHelp");
    mnuCallHelp = AddAction(mnuHelp, "mnuCallHelp", QKeySequence(Qt::Key_F1));
    mnuAbout = AddAction(mnuHelp, "mnuAbout");
}

std::vector<QAction*> MainMenu::Commands() const {
    std::vector<QAction*> all = {
        mnuNewS,  mnuNewC,       mnuOpen,     mnuSave,     mnuSaveAs,
        mnuPrint, mnuExit,       mnuLoadData, mnuPythCalc, mnuToolsChangeLanguage,
        mnuFont,  mnuGenOptions, mnuCallHelp, mnuAbout};
    // Right after construction this adds one entry to the 14 fixed ones, giving 15. A recent-file
    // entry created later is missing from a list fetched earlier.
    for (QAction* a : mnuMRU)
        if (a) all.push_back(a);
    return all;
}

// A menu or entry left out of these two tables keeps its empty caption.
void MainMenu::Retranslate() {
    const std::pair<QMenu*, int> menus[] = {{mnuFile, kStrMenuFile},
                                            {mnuNew, kStrMenuNew},
                                            {mnuTools, kStrMenuTools},
                                            {mnuOptions, kStrMenuOptions},
                                            {mnuHelp, kStrMenuHelp}};
    for (const auto& [menu, id] : menus) menu->setTitle(Tr(id));
    const std::pair<QAction*, int> entries[] = {
        {mnuNewS, kStrSystemNameTvl6},     {mnuNewC, kStrSystemNameCompactTvl4},
        {mnuOpen, kStrMenuOpen},           {mnuSave, kStrMenuSave},
        {mnuSaveAs, kStrMenuSaveAs},       {mnuPrint, kStrMenuCreatePrintVersion},
        {mnuExit, kStrMenuExit},           {mnuLoadData, kStrMenuLoadData},
        {mnuPythCalc, kStrMenuCalculator}, {mnuToolsChangeLanguage, kStrChangeLanguage},
        {mnuFont, kStrDisplayFont},        {mnuGenOptions, kStrGeneralOptions},
        {mnuCallHelp, kStrHelp},           {mnuAbout, kStrAbout},
    };
    for (const auto& [entry, id] : entries) entry->setText(Tr(id));
}

}  // namespace orpa
