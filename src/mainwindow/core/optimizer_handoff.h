#pragma once
// What the main window hands to the splay-angle search when the user asks for an
// optimization of the selected audience area: the working copy of the array, every joint and
// the joints aimed at the area, the area or the part of it under the fit line, the fit line as
// a level target, the band range, level mode and weighting, and the whole area.

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "mainwindow/core/fit_line.h"
#include "model/line_array.h"
#include "model/room.h"
#include "model/system_data.h"
#include "optimizer/optimizer_search.h"

namespace orpa {

// Part of the area under the fit line: x1 + X·k along the area's direction for both ends,
// k the area length over the plot width (metres per graph pixel); ends limited to the plot.
AudienceArea SubAreaUnderFitLine(const AudienceArea& area, double x1Px, double x2Px,
                                 double plotWidth);

// The target of a fit line over a sub-area: its start x, its length, the level change per
// metre from start to end (the length taken as at least 0.001 m) and the level at its start.
FitLineRec FitLineTarget(const AudienceArea& subArea, double y1, double y2);

// Whether the search can be started on the array as it stands.
enum class OptimizeAvailability {
    Available,
    TooFewPositions,  // fewer than two positions: no joint to vary
    InvalidSetup,     // the cabinet rules are broken (as for the Calculate buttons)
};
OptimizeAvailability OptimizeAvailable(int numUsed, bool setupInvalid);
// The reason shown in the button's tooltip while it is disabled, in the given language
// (9 English, 1031 German); empty for Available.
std::string OptimizeUnavailableText(OptimizeAvailability a, int langId);

struct HandoffRequest {
    LineArray array;  // the project's line array
    SystemData const* system = nullptr;
    Room room;
    int16_t iSelectedArea = 1;
    FitLine line;          // the fit line as the graph shows it
    double plotWidth = 0;  // graph plot width in pixels
    int16_t iBand = 0;     // band list index
    int16_t iAverage = 0;  // averaging list index
    int16_t iBaseSPL = 0;  // level mode
    bool bAWeight = false;
};

// The inputs of the search, in the order they are handed over.
struct SearchInputs {
    JointRange allJoints{-1, -1};
    JointRange aimedJoints{-1, -1};
    float areaZero = 0;
    AudienceArea area{};
    FitLineRec fitLine{};
    int16_t iStart = 0, iEnd = 0, iBaseSPL = 0;
    bool bAWeight = false;
    int16_t iArea = 1;
    AudienceArea wholeArea{};
};

struct HandoffPlan {
    // The fit line after the check of its length (a line shorter than 2 pixels is hidden):
    // what the graph shows when nothing is handed over, and what it goes back to after the
    // search window closes.
    FitLine lineAfter;
    // Nothing aimed at the area: the search window is not opened.
    bool noAimedSpeakers = false;
    SearchInputs inputs;
    // The line shown while the search window is open (over the whole plot without a fit line).
    FitLine lineWhileOpen;
};

HandoffPlan PlanOptimizerHandoff(const HandoffRequest& r);

// Hands the inputs to the search through its setters in the hand-off order, the working copy
// first. False when the search refused one of them (it runs).
bool HandToSearch(OptimizerSearch& search, const LineArray& workingCopy, const SystemData& sys,
                  const SearchInputs& in);

}  // namespace orpa
