#include "mainwindow/core/sub_array_calc.h"

#include <algorithm>
#include <cmath>

#include "mainwindow/core/input_text.h"
#include "model/units.h"

namespace orpa {

namespace {

double R2(double v) {
    return RoundDecimals(v, 2);
}

}  // namespace

std::string SubPositionText(std::string_view typed, const NumberFormat& fmt) {
    return DblToStr(R2(StrToNum(typed)), fmt);
}

float SubPositionMetres(std::string_view text, bool unitsMeters) {
    return ToSingle(StrToNum(text) * MetresPerKept(unitsMeters));
}

float ClampOpeningAngle(double a) {
    float v = ToSingle(R2(a));
    if (!(v >= 0.0f)) v = 0.0f;
    if (v > kMaxOpeningAngle) v = kMaxOpeningAngle;
    return v;
}

std::string OpeningAngleText(std::string_view typed, const NumberFormat& fmt) {
    return SngToStr(ClampOpeningAngle(StrToNum(typed)), fmt);
}

SubStackResult CalcSubStack(std::string_view positionText, std::string_view angleText,
                            bool unitsMeters, double soundSpeed, const NumberFormat& fmt) {
    const double x = StrToNum(positionText);
    const double a = StrToNum(angleText);
    SubStackResult r;
    r.virtualDistance = std::fabs(R2(x * std::tan(a * static_cast<double>(kDegToRad) / 4.0)));
    // The delay is taken from the distance as it is shown.
    const double v = StrToNum(DblToStr(r.virtualDistance, fmt));
    r.delayMs =
        soundSpeed > 0 ? std::fabs(R2(v * MetresPerKept(unitsMeters) * 1000.0 / soundSpeed)) : 0.0;
    return r;
}

SubArrayExtent SubArrayPictureExtent(const std::array<float, kNumSubStacks>& positions) {
    float pmax = 0.0f;
    float pmin = 0.0f;
    for (float p : positions) {
        if (!std::isfinite(p)) continue;
        pmax = std::max(pmax, p);
        pmin = std::min(pmin, p);
    }
    const double r = std::max(static_cast<double>(pmax), -static_cast<double>(pmin));
    SubArrayExtent e;
    e.width = r <= 5.0 ? 11.5 : 2.1 * r + 1.0;
    e.height = pmax <= 5.0f ? 7.0 : static_cast<double>(pmax) + 2.0;
    return e;
}

}  // namespace orpa
