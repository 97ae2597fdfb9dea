#pragma once
// A turn by one angle applied to several points: the same result as RotatePoint for each
// point, with the sine and cosine of the angle computed once (the walk along an array turns
// two or three points of every cabinet by that cabinet's tilt).

#include <cmath>

#include "model/numeric.h"

namespace orpa {

class Turn {
  public:
    // Clockwise by fAngle_ degrees in a y-up plane, as RotatePoint(p, fAngle_).
    explicit Turn(float fAngle_) {
        const long double a =
            static_cast<long double>(fAngle_) * static_cast<long double>(kDegToRad);
        c_ = std::cos(a);
        s_ = std::sin(a);
    }
    PointXY operator()(PointXY p) const {
        const long double x = p.fX, y = p.fY;
        return PointXY{ToSingle(static_cast<double>(x * c_ + y * s_)),
                       ToSingle(static_cast<double>(-x * s_ + y * c_))};
    }

  private:
    long double c_ = 1, s_ = 0;
};

}  // namespace orpa
