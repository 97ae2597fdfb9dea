/*
 * Prepares and delivers the inputs of the splay-angle search. PlanOptimizerHandoff turns a request
 * into search inputs and the lines the graph shows during and after the search, using
 * SubAreaUnderFitLine and FitLineTarget when a fit line is visible. HandToSearch then passes those
 * inputs on. A caller has to look at noAimedSpeakers in between, because the plan is left partly
 * filled in that case.
 */
#include "mainwindow/core/optimizer_handoff.h"

#include <algorithm>
#include <cmath>

#include "acoustics/aiming_rays.h"
#include "acoustics/band_tables.h"
#include "mainwindow/core/spl_panel_rules.h"
#include "model/numeric.h"

namespace orpa {
namespace {

// Copies at most as many values as an area holds; a shorter vector leaves the remaining elements
// at 0.
AudienceArea AreaOf(const Room& room, int16_t k) {
    const std::vector<float> v = room.GFAGetAudienceAreaByIndex(k);
    AudienceArea a{};
    std::copy_n(v.begin(), std::min(v.size(), a.size()), a.begin());
    return a;
}

// A fit line shorter than this (pixels) counts as none.
constexpr double kMinFitLinePx = 2;
// Smallest length the slope is divided by (m).
constexpr double kMinSlopeLength = 0.001;

}  // namespace

AudienceArea SubAreaUnderFitLine(const AudienceArea& area, double x1Px, double x2Px,
                                 double plotWidth) {
    const double hi = std::max(0.0, plotWidth);
    x1Px = std::clamp(x1Px, 0.0, hi);
    x2Px = std::clamp(x2Px, 0.0, hi);
    // Metres per pixel: a 15 m area on a 600 pixel plot gives 0.025, so a line end at pixel 200
    // lies 5 m along the area. An empty plot gives 0, which puts both ends at the area's start.
    const double k = plotWidth > 0 ? area[5] / plotWidth : 0;
    const double a = area[4] * kAreaTiltDegToRad;
    const double c = std::cos(a), s = std::sin(a);
    AudienceArea sub{};
    sub[0] = static_cast<float>(area[0] + x1Px * k * c);
    sub[1] = static_cast<float>(area[1] + x1Px * k * s);
    sub[2] = static_cast<float>(area[0] + x2Px * k * c);
    sub[3] = static_cast<float>(area[1] + x2Px * k * s);
    sub[4] = area[4];
    // Length is taken from the rounded float ends, so it matches the stored coordinates.
    const double dx = static_cast<double>(sub[2]) - sub[0];
    const double dy = static_cast<double>(sub[3]) - sub[1];
    sub[5] = static_cast<float>(std::sqrt(dy * dy + dx * dx));
    return sub;
}

FitLineRec FitLineTarget(const AudienceArea& subArea, double y1, double y2) {
    const double len = std::max<double>(subArea[5], kMinSlopeLength);
    // Graph y is the negated level, hence the signs: y1 -90 and y2 -80 over 10 m give a start
    // level of 90 dB and a slope of -1 dB per metre.
    return {subArea[0], subArea[5], static_cast<float>((y1 - y2) / len), static_cast<float>(-y1)};
}

OptimizeAvailability OptimizeAvailable(int numUsed, bool setupInvalid) {
    if (numUsed < 2) return OptimizeAvailability::TooFewPositions;
    if (setupInvalid) return OptimizeAvailability::InvalidSetup;
    return OptimizeAvailability::Available;
}

std::string OptimizeUnavailableText(OptimizeAvailability a, int langId) {
    const bool de = langId == 1031;
    switch (a) {
        case OptimizeAvailability::TooFewPositions:
            return de ? "Zum Optimieren braucht das Array mindestens zwei Boxen."
                      : "The array needs at least two cabinets to be optimized.";
        case OptimizeAvailability::InvalidSetup:
            return de ? "Das Setup ist ungültig; erst die markierten Werte korrigieren."
                      : "The setup is invalid; correct the highlighted entries first.";
        case OptimizeAvailability::Available:
            break;
    }
    return {};
}

HandoffPlan PlanOptimizerHandoff(const HandoffRequest& r) {
    HandoffPlan p;
    FitLine line = r.line;
    // A click without a drag leaves both ends at the same x and so counts as no line.
    if (line.visible && std::abs(line.x2 - line.x1) < kMinFitLinePx) line.visible = false;
    p.lineAfter = line;

    const AudienceArea area = AreaOf(r.room, r.iSelectedArea);
    SearchInputs& in = p.inputs;
    // The band range exactly as the map request reads it.
    const BandRange br = PanelBandRange(r.iBand, r.iAverage);
    in.iStart = br.iStart;
    in.iEnd = br.iEnd;
    // Joints are numbered from 0, so 8 used positions give 0 to 6. With fewer than two positions
    // the range would be empty, which OptimizeAvailable rules out beforehand.
    in.allJoints = {0, static_cast<int16_t>(r.array.NumUsed() - 2)};
    if (r.system) {
        in.aimedJoints = GetAreaSpeakerRange(r.room, r.array, *r.system, r.iSelectedArea);
    }
    // Without a system the range keeps its initial -1 and also ends here.
    if (in.aimedJoints[0] == -1) {
        p.noAimedSpeakers = true;
        p.lineWhileOpen = line;
        return p;
    }
    // Start of the whole area, even when the fit line narrows in.area below.
    in.areaZero = area[0];
    if (line.visible) {
        in.area = SubAreaUnderFitLine(area, line.x1, line.x2, r.plotWidth);
        in.fitLine = FitLineTarget(in.area, line.y1, line.y2);
        p.lineWhileOpen = line;
    } else {
        in.area = area;
        // Slope 0 and start level 0 match the flat line at y 0 shown while the search is open.
        in.fitLine = {area[0], area[5], 0, 0};
        p.lineWhileOpen = {true, 0, 0, r.plotWidth, 0};
    }
    in.iBaseSPL = r.iBaseSPL;
    in.bAWeight = r.bAWeight;
    in.iArea = r.iSelectedArea;
    in.wholeArea = area;
    return p;
}

bool HandToSearch(OptimizerSearch& search, const LineArray& workingCopy, const SystemData& sys,
                  const SearchInputs& in) {
    bool ok = search.SetOptLineArr(workingCopy);
    // Each setter stands left of && so that it runs even after an earlier refusal; the result
    // still stays false.
    ok = search.SetSystem(sys) && ok;
    ok = search.setSpeakers_all(in.allJoints) && ok;
    ok = search.setSpeakers(in.aimedJoints) && ok;
    ok = search.setAreaZero(in.areaZero) && ok;
    ok = search.setArea(in.area) && ok;
    ok = search.setFitLine(in.fitLine) && ok;
    ok = search.SetBW(in.iStart, in.iEnd, in.iBaseSPL, in.bAWeight, in.iArea) && ok;
    ok = search.setWholeArea(in.wholeArea) && ok;
    return ok;
}

}  // namespace orpa
