/*
 * Works out how far each sub stack is virtually set back, the delay for it, and the size of the
 * picture. SubPositionText normalises a position, SubPositionMetres converts it to the metres
 * CalcSubStack takes, and the unrounded virtualMetres it returns are in the form
 * SubArrayPictureExtent expects.
 */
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
    // Written as a negated comparison so that NaN also becomes 0.
    if (!(v >= 0.0f)) v = 0.0f;
    if (v > kMaxOpeningAngle) v = kMaxOpeningAngle;
    return v;
}

std::string OpeningAngleText(std::string_view typed, const NumberFormat& fmt) {
    return SngToStr(ClampOpeningAngle(StrToNum(typed)), fmt);
}

SubStackResult CalcSubStack(float positionMetres, double openingAngle, bool unitsMeters,
                            double soundSpeed) {
    SubStackResult r;
    // On an arc of opening angle A, a point p to the side of the crown lies p * tan(A / 4) behind
    // it. At 180 degrees the tangent is 1, so a stack at 3 m is set back 3 m, and at 343 m/s its
    // delay is 3000 / 343, rounded to 8.75 ms.
    const double quarter = openingAngle * static_cast<double>(kDegToRad) / 4.0;
    const double metres = std::fabs(static_cast<double>(positionMetres) * std::tan(quarter));
    // A result that is not finite leaves all three values at 0.
    if (!std::isfinite(metres)) return r;
    r.virtualMetres = metres;
    r.virtualDistance = std::fabs(R2(metres * ShownPerMetre(unitsMeters)));
    r.delayMs = soundSpeed > 0 ? std::fabs(R2(metres * 1000.0 / soundSpeed)) : 0.0;
    return r;
}

SubArrayExtent SubArrayPictureExtent(const std::array<float, kNumSubStacks>& positions,
                                     const std::array<double, kNumSubStacks>& virtualMetres) {
    float pmax = 0.0f;
    float pmin = 0.0f;
    for (float p : positions) {
        if (!std::isfinite(p)) continue;
        pmax = std::max(pmax, p);
        pmin = std::min(pmin, p);
    }
    const double r = std::max(static_cast<double>(pmax), -static_cast<double>(pmin));
    SubArrayExtent e;
    // Both cases meet at 5 m, where 2.1 * 5 + 1 is 11.5, so the width does not jump; the height
    // below meets likewise at 7.
    e.width = r <= 5.0 ? 11.5 : 2.1 * r + 1.0;
    e.height = pmax <= 5.0f ? 7.0 : static_cast<double>(pmax) + 2.0;
    // The deepest virtual stack: 1 m below the real ones, the stack, and 0.8 m above it.
    double deepest = 0.0;
    for (double v : virtualMetres) {
        if (std::isfinite(v)) deepest = std::max(deepest, v);
    }
    e.height = std::max(e.height, deepest + 2.0);
    return e;
}

}  // namespace orpa
