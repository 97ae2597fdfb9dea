#pragma once
// The rules of the Setup Optimization window that need no toolkit: the caption of its
// Begin/Pause/Continue button, the entries of its configuration list, the number of points of
// the curves it plots on the main window's area graph, their common level scale, and where the
// selected array sits in the window's own picture.

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "acoustics/spl_engine.h"
#include "model/numeric.h"
#include "optimizer/optimizer_search.h"

namespace orpa {

// Index of the starting configuration among the window's configurations (0 to 2 are the
// three best).
inline constexpr int kOriginalConfig = 3;

// String id of the Begin/Pause/Continue button: "Pause" (223) while a search runs, "Begin
// Calculation" (154) while nothing has been tested, else "Continue Calc." (224).
int BeginButtonTextId(bool bRunning_, int64_t lNumTested_);

// One entry of the configuration list: the configuration it stands for (0 to 2 the listed
// best, kOriginalConfig the starting one) and its text.
struct ConfigListEntry {
    int iConfig = 0;
    std::string sText;
    friend bool operator==(const ConfigListEntry&, const ConfigListEntry&) = default;
};

// The listed configurations, best first ("1: RMS: 2.35dB", "dB(A)" with A-weighting), then the
// starting one: the digit 4 followed by sOriginal_ (string 227 ": Original Setup"), whatever
// the number of listed ones.
std::vector<ConfigListEntry> ConfigListEntries(const std::vector<ConfigRec>& listed_,
                                               bool bAWeight_, NumberFormat fmt_,
                                               const std::string& sOriginal_);

// Points of a curve plotted on an area graph of the given width: one every 2 pixels of the
// plot, which leaves margins of 50 and 20 pixels; (width - 70) / 2 + 1 truncated, and at
// least 2 (a graph too narrow for its margins still gets a line) and at most kMaxNumPoints.
int32_t PlotPoints(int iGraphPixelWidth_);

// The largest maximum and the smallest minimum of the curves (each n levels followed by its
// maximum and minimum); curves without levels are skipped. Nothing: (0, 0).
std::pair<float, float> CommonScale(std::span<const SPLCurve* const> curves_);

// The array's extent in the window's picture, 5 % larger than its bounds b (maxX, maxY, minX,
// minY as LineArray::GFAGetBounds gives them).
PointXY OptSetupExtent(const std::array<float, 4>& b_);

// Where the array's pick point (flown) or base point (stacked) sits, in metres from the
// picture's left and top edges, once the picture's scale is set: centred across, 4 % of the
// height from the top, and a ground stack stands on the picture's bottom.
std::array<float, 2> OptSetupOrigin(const std::array<float, 4>& b_, double fScaleWidth_,
                                    double fScaleHeight_, bool bFlown_);

}  // namespace orpa
