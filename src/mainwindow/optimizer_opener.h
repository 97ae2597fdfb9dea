#pragma once
// What the main window hands to the setup optimizer window when the user presses Optimize.
//
// The opener (MainWindowEnv::openOptimizer) shows the optimizer window modally over the main
// window and returns when it is closed. The optimizer window gives the inputs to its search
// with HandToSearch (mainwindow/core/optimizer_handoff.h), which calls the search's setters
// in the hand-off order, and calls back the main window: ExternalCallRefresh after a
// configuration became the project's line array, ExternalCallAreaSPL when it was cancelled.
// While it is open it may draw on the main window's area graph and place the fit line at
// the held levels (SetupPage::SetAreaLine, FitLineHold1/2).

#include "mainwindow/core/optimizer_handoff.h"
#include "mainwindow/optimizer_opener_fwd.h"
#include "model/line_array.h"
#include "model/system_data.h"

namespace orpa {

struct OptimizerHandoff {
    LineArray workingCopy;  // a duplicate of the project's line array: the search's own
    SystemData system;      // the current loudspeaker system
    SearchInputs inputs;    // in the order of the search's setters
};

// The program's opener: the Setup Optimization window over the main window. Its Accept makes
// the chosen configuration the project's line array (the project changed, the cached SPL
// bands dropped) and refreshes the window; its Cancel redraws the area curves.
OptimizerOpener MakeOptimizerWindowOpener();

}  // namespace orpa
