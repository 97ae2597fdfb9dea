/*
 * Pure functions that work out what the optimizer window writes, lists and scales. They share no
 * state and depend on their arguments alone, so they can be called in any order.
 */
#include "optimizer/optimizer_window_rules.h"

#include <algorithm>
#include <cmath>

namespace orpa {

int BeginButtonTextId(bool bRunning, int64_t lNumTested) {
    if (bRunning) return 223;
    return lNumTested == 0 ? 154 : 224;
}

std::vector<ConfigListEntry> ConfigListEntries(const std::vector<ConfigRec>& listed, bool bAWeight,
                                               NumberFormat fmt, const std::string& sOriginal) {
    std::vector<ConfigListEntry> out;
    // Cut to three, so that a position in the list never reaches kOriginalConfig, the id of the
    // starting entry.
    const size_t n = std::min<size_t>(listed.size(), kOriginalConfig);
    for (size_t m = 0; m < n; ++m) {
        out.push_back({static_cast<int>(m),
                       ConfigEntryText(static_cast<int>(m), listed[m].fRMS, bAWeight, fmt)});
    }
    out.push_back({kOriginalConfig, std::to_string(kOriginalConfig + 1) + sOriginal});
    return out;
}

int32_t PlotPoints(int iGraphPixelWidth) {
    // A width of 471 gives 401 / 2 + 1 = 201.5, truncated to 201; a width of 60 gives -4, which
    // the clamp raises to the minimum.
    const double p = std::trunc((static_cast<double>(iGraphPixelWidth) - 50 - 20) / 2 + 1);
    return static_cast<int32_t>(std::clamp<double>(p, kMinNumPoints, kMaxNumPoints));
}

std::pair<float, float> CommonScale(std::span<const SPLCurve* const> curves) {
    bool any = false;
    float hi = 0, lo = 0;
    for (const SPLCurve* c : curves) {
        if (!c || c->size() < 3) continue;
        const float cmax = (*c)[c->size() - 2];
        const float cmin = (*c)[c->size() - 1];
        // The first usable curve sets both ends; comparing with the initial 0 would spoil the
        // maximum when all levels are negative.
        if (!any) {
            hi = cmax;
            lo = cmin;
            any = true;
            continue;
        }
        hi = std::max(hi, cmax);
        lo = std::min(lo, cmin);
    }
    return {hi, lo};
}

PointXY OptSetupExtent(const std::array<float, 4>& b) {
    return {std::fabs((b[0] - b[2]) * 1.05f), std::fabs((b[1] - b[3]) * 1.05f)};
}

std::array<float, 2> OptSetupOrigin(const std::array<float, 4>& b, double fScaleWidth,
                                    double fScaleHeight, bool bFlown) {
    const double w = static_cast<double>(b[0]) - b[2];
    const double h = static_cast<double>(b[1]) - b[3];
    // With maxX 3, minX -1 and a scale width of 10, x is 2.9 + 0.1 + 1 = 4, so the array spans 3
    // to 7.
    const double x = (fScaleWidth - w * 1.05) * 0.5 + w * 0.025 - b[2];
    double y = h * 0.04 - b[3];
    if (!bFlown) y += fScaleHeight;
    return {static_cast<float>(x), static_cast<float>(y)};
}

}  // namespace orpa
