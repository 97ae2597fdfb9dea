#pragma once
// Triangle calculator maths: from three sides, the deflection between side 2 and side 3
// (0 degrees when side 3 continues side 2 straight on, 90 for a right angle), and the picture
// of the triangle in a picture's user coordinates (x right, y down, metres or feet as typed).
//
// Side 1 (c) joins the free ends of side 2 (a) and side 3 (b); side 2 lies along the x axis
// from the origin, side 3 starts at the end of side 2 and rises above it.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace orpa {

enum class TriangleCheck {
    kOk,
    kSide1TooLong,   // side 1 > side 2 + side 3 (string 192)
    kSide1TooShort,  // side 1 < |side 2 - side 3| (string 193)
};

struct TriangleResult {
    TriangleCheck check = TriangleCheck::kOk;
    float fAngle = 0;              // degrees 0..180; meaningful only when check is kOk
    float fA = 0, fB = 0, fC = 0;  // the sides as 32-bit floats
    // Extent handed to the picture's scale (width, height), and whether there is a triangle
    // to draw (side 2 and side 3 both non-zero).
    float fExtentW = 0, fExtentH = 0;
    bool bDraw = false;
};

// a = side 2, b = side 3, c = side 1 as read from the boxes (64-bit). The checks run on the
// 64-bit values, equality passing; the angle on 32-bit floats with the cosine clamped to
// [-1, 1], so a flat triangle at float precision gives a finite angle.
TriangleResult CalcTriangle(double a, double b, double c);

// A picture's user scale (as a picture box's ScaleLeft, ScaleTop, ScaleWidth, ScaleHeight).
struct UserScale {
    double left = 0, top = 0, width = 1, height = 1;
};

struct TriangleLine {
    double x0, y0, x1, y1;  // from (x0, y0) to (x1, y1), user coordinates
    uint32_t rgb;           // #RRGGBB
};
struct TriangleLabel {
    double x, y;  // top-left corner of the text
    std::string text;
};
struct TrianglePicture {
    UserScale scale;
    std::vector<TriangleLine> sides;                       // side 2, side 1, side 3 (line width 2)
    double arcX = 0, arcY = 0, arcRadius = 0, arcEnd = 0;  // arc from 0 to arcEnd radians
    std::vector<TriangleLabel> labels;
};

// The picture for a result on a surface of widthPx x heightPx pixels; nullopt when there is
// nothing to draw (a zero side, a failed check, or an extent that cannot be scaled).
// angleText is the angle as the box shows it; the label adds the degree sign.
std::optional<TrianglePicture> LayoutTriangle(const TriangleResult& r, int widthPx, int heightPx,
                                              const std::string& angleText);

}  // namespace orpa
