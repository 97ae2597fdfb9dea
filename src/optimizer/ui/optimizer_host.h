#pragma once
// What the Setup Optimization window needs from the main window that opens it. The window's
// library depends on no window above it, only on the shell's base: the main window fills this
// struct (its hand-off) with its dialogs interface and the language service.
//
// How the main window opens the window (its Optimize button):
//
//     FrmOptimize win(host, mainWindow);               // host: this struct
//     HandToSearch(win.search(), copy, sys, inputs);   // the search's setters, in order
//     win.Form_Load();                                 // once the inputs are in search()
//     win.exec();                                      // modal
//
// Accept hands the chosen configuration to externalCallRefresh; Cancel calls
// externalCallAreaSPL; the close box calls neither.

#include <QString>
#include <array>
#include <functional>

#include "acoustics/band_tables.h"
#include "drawing/draw_env.h"
#include "model/line_array.h"
#include "optimizer/optimizer_search.h"
#include "settings/settings.h"

class QWidget;

namespace orpa {

class LanguageService;
class PictureBox;
class UserDialogs;

struct OptimizerHost {
    // The messages of the window (refused inputs, a failed search) go here, over the window.
    // Null: the messages are dropped.
    UserDialogs* dialogs = nullptr;
    // Accept of one of the three best: the main window makes `accepted` (the working copy with
    // the chosen angles and their centre of mass) the project's line array, marks the project
    // changed, drops whatever it cached for the old array (SPL bands) and refills its controls
    // and views from the models (ExternalCallRefresh). Called after the search has stopped.
    std::function<void(LineArray accepted)> externalCallRefresh;
    // Cancel: the main window redraws its area curves, which removes the optimizer's curves
    // from its graph (ExternalCallAreaSPL).
    std::function<void()> externalCallAreaSPL;

    // The main window's area graph (AreaSpl_pbx): the window draws the curves of the listed
    // configurations on it and puts the fit line's ends back to these heights (the main
    // window's FitLineHold1 and FitLineHold2, graph units) when the fit line is shown.
    PictureBox* areaGraph = nullptr;
    float fitLineHold1 = 0;
    float fitLineHold2 = 0;
    // The main window's array picture (Main_pbx): the window opens at the main window's outer
    // left and top plus the picture's position within its container, 3 pixels further right
    // and 40 pixels further down. Null: placed by the platform.
    QWidget* mainPicture = nullptr;

    // The captions follow the language service. Null: captions in the language current at
    // load.
    LanguageService* language = nullptr;

    // Workers and block size of the search (default: every core, blocks by rating time).
    SearchOptions searchOptions;
    // The rating of the configurations; empty: the RMS rating (MakeRmsRaterFactory). Tests
    // wrap the real rating to hold the search at a chosen configuration.
    std::function<RaterFactory(const OptimizerSearch&, const BandTables&)> makeRater;

    // Settings (units, rigging grid), drawing environment (number format, string lookup) and
    // the band tables of the program; copied when the window is built.
    Settings settings;
    DrawEnv drawEnv;
    BandTables bands;
};

}  // namespace orpa
