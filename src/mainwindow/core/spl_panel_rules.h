#pragma once
// Rules of the Setup page's SPL mapping panel and of the map request that reads it: the band
// list texts, the band range and level mode of the panel's state, what a request computes
// and whether it shows the map, the point counts of the area curves, their common level
// scale and the FOH level text.

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "acoustics/band_tables.h"
#include "acoustics/spl_map.h"
#include "text/string_ids.h"

namespace orpa {

// The 22 texts of the band list, index = band.
const std::array<const char*, kNumBands>& BandListTexts();

// String ids of the averaging list's four items, in list order.
inline constexpr std::array<int, 4> kAverageListStringIds = {
    kStrThirdOctaveBand, kStrOneOctaveBand, kStrThreeOctaveBand, kStrBroadbandBand};

// Averaging list index of the broadband choice, and the band list's extra item index.
inline constexpr int kAverageBroadband = 3;
inline constexpr int kAllAveragedItem = kNumBands;  // " All avgd.", present only in broadband

// Band range of the panel: band list index and averaging list index. An averaging index
// outside 0..3 (nothing chosen) gives 0..0.
BandRange PanelBandRange(int bandIndex, int averageIndex);

// Level mode of the option buttons, Continuous tested first, then Peak: 1 continuous,
// 2 peak, 0 detailed (relative levels).
int16_t PanelLevelMode(bool continuous, bool peak);

// What a change of the averaging list does to the band list.
struct BandListChange {
    bool setEnabled = false;  // the band list's enabled state changes ...
    bool enabled = false;     // ... to this
    bool addAllItem = false;  // " All avgd." is added and selected
    bool removeAllItem = false;
    int select = -1;  // item to select after removing " All avgd." (-1: no change)
};
BandListChange BandListForAverage(int averageIndex, int bandItemCount, int lastBand);

// Top of the Calculate Band button by level mode: Detailed puts it 2 M above Calculate All,
// Continuous and Peak centre the one "Calculate" button over Calculate All's upper half
// (the button's height rounded half to even, then halved by integer division).
int CalcBandTop(bool detailed, int calcAllTop, int calcAllHeight, int calcBandHeight,
                int layoutMargin);

// What one map request does with the cache.
struct MapRequestPlan {
    bool compute = false;  // a raw pass runs over calcStart..calcEnd
    int16_t calcStart = 0, calcEnd = 0;
    bool sum = false;  // a job runs that ends in the summing pass
};
// allBands: Calculate All (every band must be cached); noCalc: redraw only. cached: the
// band flags that hold for the current grid and scene.
MapRequestPlan PlanMapRequest(bool allBands, bool noCalc, const std::array<bool, kNumBands>& cached,
                              BandRange shown);

// True when every band of the range is flagged.
bool AllBands(const std::array<bool, kNumBands>& cached, BandRange range);

// Points of the selected area's graph: one per two pixels of the plot width (the picture's
// width less a 50-pixel left and a 20-pixel right margin), plus one; truncated toward zero.
int32_t GraphPointCount(double outerWidthTwips, double twipsPerPixel);
// Points of an area's profile on the room picture: one per two screen pixels of its drawn
// length, plus one.
int32_t ProfilePointCount(double areaLength, double scaleWidth, double outerWidthTwips,
                          double twipsPerPixel);

// Common level scale of the area profiles: the first curve sets maximum and minimum, later
// ones widen it only when strictly beyond. Each curve ends in its maximum and minimum.
// No curve gives 0..0.
struct LevelSpan {
    float fMax = 0;
    float fMin = 0;
};
LevelSpan CommonLevelSpan(std::span<const std::vector<float>> curves);

// The FOH level as printed: rounded to one decimal (halves to even), the given decimal
// separator, then " dB(A)" with A-weighting or " dB".
std::string FohLevelText(float level, bool aWeighted, char32_t decimalSep);

}  // namespace orpa
