/*
 * Turns three side lengths into an angle and an extent, then into lines, an arc and labels that a
 * widget can paint without further trigonometry. CalcTriangle comes first, and LayoutTriangle
 * works from its result, the pixel size and the angle text. Neither keeps state between calls.
 */
#include "shell/core/triangle.h"

#include <algorithm>
#include <cmath>

#include "model/numeric.h"

namespace orpa {

TriangleResult CalcTriangle(double a, double b, double c) {
    TriangleResult r;
    // The later check replaces the earlier one.
    if (c > a + b) r.check = TriangleCheck::kSide1TooLong;
    if (std::fabs(b - a) > c) r.check = TriangleCheck::kSide1TooShort;
    if (r.check != TriangleCheck::kOk) return r;

    const float fa = ToSingle(a), fb = ToSingle(b), fc = ToSingle(c);
    r.fA = fa;
    r.fB = fb;
    r.fC = fc;
    float theta = 0;
    // A zero side 2 or side 3 would divide by zero below; it leaves the angle at 0 and bDraw
    // false.
    if (static_cast<double>(fa) * fb != 0) {
        const double da = fa, db = fb, dc = fc;
        double cosine = (da * da + db * db - dc * dc) / (2.0 * da * db);
        // Rounding can push a flat triangle just past -1 or 1; NaN (overflowing sides) counts
        // as a straight line.
        cosine = std::isnan(cosine) ? -1.0 : std::clamp(cosine, -1.0, 1.0);
        const double interior = ArcCos(static_cast<float>(cosine));
        // The cosine rule gives the interior angle, and 180 minus it is the deflection: sides 8, 8
        // and 14 give a cosine of -68 / 128 = -0.53125, an interior angle of about 122.09 and a
        // result of about 57.91.
        theta = ToSingle(180.0 - interior * 180.0 / static_cast<double>(kPiSingle));
    }
    r.fAngle = theta;
    r.bDraw = fa != 0 && fb != 0;
    if (!r.bDraw) return r;

    const double bc = fb * std::cos(theta * static_cast<double>(kDegToRad));
    const double bs = fb * std::sin(theta * static_cast<double>(kDegToRad));
    double w;
    // Above 90 degrees bc is negative: side 3 leans back over side 2, and the longer of the two
    // horizontal runs sets the width.
    if (theta < 90)
        w = (bc + fa) * 1.2;
    else
        w = std::fabs(bc) > fa ? std::fabs(bc) * 1.35 : fa * 1.35;
    r.fExtentW = ToSingle(w);
    r.fExtentH = ToSingle(bs * 1.2);
    return r;
}

std::optional<TrianglePicture> LayoutTriangle(const TriangleResult& r, int widthPx, int heightPx,
                                              const std::string& angleText) {
    if (r.check != TriangleCheck::kOk || !r.bDraw || widthPx <= 0 || heightPx <= 0)
        return std::nullopt;
    const double w = r.fExtentW, h = r.fExtentH;
    if (!std::isfinite(w) || !std::isfinite(h) || !(w > 0 || h > 0)) return std::nullopt;

    TrianglePicture p;
    // Square pixels: the extent fits, the spare room goes to the other direction.
    const double aspect = static_cast<double>(widthPx) / heightPx;
    if (h / heightPx < w / widthPx) {
        p.scale.width = w;
        p.scale.height = w / aspect;
    } else {
        p.scale.height = h;
        p.scale.width = h * aspect;
    }
    if (!(p.scale.width > 0) || !(p.scale.height > 0)) return std::nullopt;

    const double a = r.fA, b = r.fB;
    const double th = r.fAngle;
    const double bc = b * std::cos(th * static_cast<double>(kDegToRad));
    const double bs = b * std::sin(th * static_cast<double>(kDegToRad));
    const double m = std::fabs(bc);
    // Here the triangle spans from a - m to a; the formula centres that span in the left 90
    // percent of the width.
    if (th > 90 && m > a)
        p.scale.left = (m - 0.9 * p.scale.width) / 2 - (m - a);  // side 3 reaches left of 0
    else
        p.scale.left = -0.09 * p.scale.width;
    // User y grows downwards, so this puts side 2 at 91 percent of the height and leaves a strip
    // below it for labels.
    p.scale.top = -0.91 * p.scale.height;

    p.sides.push_back({0, 0, a, 0, 0xFF0000});         // side 2
    p.sides.push_back({0, 0, bc + a, -bs, 0xFF00FF});  // side 1
    p.sides.push_back({a, 0, a + bc, -bs, 0x0000FF});  // side 3
    p.arcX = a;
    p.arcY = 0;
    p.arcRadius = std::fabs(0.15 * p.scale.width);
    p.arcEnd = th * static_cast<double>(kDegToRad);

    p.labels.push_back({a - 0.035 * p.scale.width, 0, angleText + "\xC2\xB0"});
    p.labels.push_back({(bc + a) / 2, -bs / 2, "1"});
    p.labels.push_back({a / 2, 0, "2"});
    double x3 = bc / 2 + a, y3 = -bs / 2;
    if (th > 90) {
        x3 += 0.05 * p.scale.width;
        y3 -= 0.05 * p.scale.height;
    }
    p.labels.push_back({x3, y3, "3"});
    return p;
}

}  // namespace orpa
