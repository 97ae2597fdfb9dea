/*
 * Works out how the array is placed in the rigging picture from its bounds alone, keeping no
 * state; differences are taken in double and narrowed to float at the end.
 */
#include "mainwindow/core/rigging_layout.h"

#include <cmath>

#include "model/units.h"

namespace orpa {

PointXY RiggingExtent(const RiggingBounds& b) {
    const double w = (static_cast<double>(b[0]) - b[2]) * 1.05;
    const double h = (static_cast<double>(b[1]) - b[3]) * 1.05;
    return {static_cast<float>(std::abs(w)), static_cast<float>(std::abs(h))};
}

PointXY RiggingOrigin(const RiggingBounds& b, double scaleWidth, double scaleHeight, bool stacked) {
    const double w = static_cast<double>(b[0]) - b[2];
    const double h = static_cast<double>(b[1]) - b[3];
    // Puts the array's left edge at half the free width plus half the five per cent widening. With
    // scaleWidth 10 and x from -0.5 to 1.5, x0 is 3.95 + 0.05 + 0.5 = 4.5, so the array spans 4 to
    // 6.
    const double x0 = (scaleWidth - w * 1.05) * 0.5 + w * 0.025 - b[2];
    double y0 = h * 0.04 - b[3];
    if (stacked) y0 += scaleHeight;
    return {static_cast<float>(x0), static_cast<float>(y0)};
}

std::string RiggingScaleNote(const std::string& scaleLabel, float gridUnit, bool unitsMeters,
                             const NumberFormat& fmt) {
    return scaleLabel + SngToStr(gridUnit, fmt.decimal) + " " + UnitLabel(unitsMeters);
}

}  // namespace orpa
