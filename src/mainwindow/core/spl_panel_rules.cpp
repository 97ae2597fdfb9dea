/*
 * Turns plain values of the SPL panel into decisions: what the band list offers, which bands a map
 * request computes, and how many points the curves get. PanelBandRange makes a BandRange from the
 * list indices, the form in which PlanMapRequest takes the shown bands; that function checks them
 * against the cache flags through AllBands. No state is kept between calls, so callers pass in the
 * current item count and flags.
 */
#include "mainwindow/core/spl_panel_rules.h"

#include "model/numeric.h"

namespace orpa {

const std::array<const char*, kNumBands>& BandListTexts() {
    static const std::array<const char*, kNumBands> texts = {
        " 100 Hz", " 125 Hz", " 160 Hz", " 200 Hz", " 250 Hz", " 315 Hz", " 400 Hz", " 500 Hz",
        " 630 Hz", " 800 Hz", " 1000Hz", " 1250Hz", " 1600Hz", " 2000Hz", " 2500Hz", " 3150Hz",
        " 4000Hz", " 5000Hz", " 6300Hz", " 8000Hz", "10000Hz", "12500Hz"};
    return texts;
}

BandRange PanelBandRange(int bandIndex, int averageIndex) {
    if (averageIndex < 0 || averageIndex > kAverageBroadband) return {0, 0};
    // The clamp keeps the lookup on a real band: the extra item's index 22 becomes 21, and -1 for
    // no selection becomes 0.
    const int b = bandIndex < 0 ? 0 : (bandIndex > kNumBands - 1 ? kNumBands - 1 : bandIndex);
    return GetBandRange(static_cast<int16_t>(b), static_cast<int16_t>(averageIndex));
}

int16_t PanelLevelMode(bool continuous, bool peak) {
    if (continuous) return 1;
    if (peak) return 2;
    return 0;
}

BandListChange BandListForAverage(int averageIndex, int bandItemCount, int lastBand) {
    BandListChange c;
    if (averageIndex == kAverageBroadband) {
        c.setEnabled = true;
        c.enabled = false;
        // The item count tells whether the extra item is present: 22 without it, 23 with it.
        // Choosing broadband twice therefore adds it once, and a change between the other averages
        // leaves the list alone.
        c.addAllItem = bandItemCount == kNumBands;
    } else if (bandItemCount == kNumBands + 1) {
        c.setEnabled = true;
        c.enabled = true;
        c.removeAllItem = true;
        c.select = lastBand;
    }
    return c;
}

int CalcBandTop(bool detailed, int calcAllTop, int calcAllHeight, int calcBandHeight,
                int layoutMargin) {
    if (detailed) return calcAllTop - calcBandHeight - 2 * layoutMargin;
    return calcAllTop - calcAllHeight / 2;
}

bool AllBands(const std::array<bool, kNumBands>& cached, BandRange range) {
    for (int b = range.iStart; b <= range.iEnd; ++b) {
        // A band outside the table counts as not cached, which also keeps the index in bounds. A
        // range with iStart above iEnd skips the loop and gives true.
        if (b < 0 || b >= kNumBands || !cached[static_cast<size_t>(b)]) return false;
    }
    return true;
}

MapRequestPlan PlanMapRequest(bool allBands, bool noCalc, const std::array<bool, kNumBands>& cached,
                              BandRange shown) {
    MapRequestPlan p;
    if (allBands) {
        // Calculate All ignores noCalc and the shown range; with all bands cached it only sums.
        p.compute = !AllBands(cached, {0, static_cast<int16_t>(kNumBands - 1)});
        p.calcStart = 0;
        p.calcEnd = static_cast<int16_t>(kNumBands - 1);
        p.sum = true;
        return p;
    }
    const bool have = AllBands(cached, shown);
    // With a band missing and noCalc set, both compute and sum stay false.
    p.compute = !have && !noCalc;
    p.calcStart = shown.iStart;
    p.calcEnd = shown.iEnd;
    p.sum = have || p.compute;
    return p;
}

int32_t GraphPointCount(double outerWidthTwips, double twipsPerPixel) {
    if (!(twipsPerPixel > 0)) return 0;
    // Example: 9000 twips at 15 per pixel are 600 pixels, and (600 - 70) / 2 + 1 gives 266 points.
    const double n = Fix((outerWidthTwips / twipsPerPixel - 50.0 - 20.0) / 2.0 + 1.0);
    return n < 0 ? 0 : static_cast<int32_t>(n);
}

int32_t ProfilePointCount(double areaLength, double scaleWidth, double outerWidthTwips,
                          double twipsPerPixel) {
    if (!(twipsPerPixel > 0) || scaleWidth == 0) return 0;
    const double m = Fix(areaLength / scaleWidth * (outerWidthTwips / twipsPerPixel) / 2.0 + 1.0);
    if (!(m > 0)) return 0;
    // Capped before the cast, because converting a double beyond the int32_t range is undefined.
    // The test above has already turned NaN into 0.
    return m > 2.0e9 ? 2000000000 : static_cast<int32_t>(m);
}

LevelSpan CommonLevelSpan(std::span<const std::vector<float>> curves) {
    LevelSpan s;
    bool first = true;
    for (const std::vector<float>& c : curves) {
        if (c.size() < 2) continue;
        // The last two elements are the maximum and then the minimum, not curve points; shorter
        // curves are skipped above.
        const float mx = c[c.size() - 2];
        const float mn = c[c.size() - 1];
        if (first) {
            s = {mx, mn};
            first = false;
            continue;
        }
        if (mx > s.fMax) s.fMax = mx;
        if (mn < s.fMin) s.fMin = mn;
    }
    return s;
}

std::string FohLevelText(float level, bool aWeighted, char32_t decimalSep) {
    return DblToStr(RoundDecimals(level, 1), decimalSep) + (aWeighted ? " dB(A)" : " dB");
}

}  // namespace orpa
