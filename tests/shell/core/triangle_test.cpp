#include "shell/core/triangle.h"

#include <gtest/gtest.h>

#include <cmath>

#include "model/numeric.h"

namespace orpa {
namespace {

TEST(Triangle, AnglesAndChecks) {
    struct Case {
        double side1, side2, side3;
        TriangleCheck check;
        float angle;
    };
    const Case cases[] = {
        {14, 8, 8, TriangleCheck::kOk, 57.91006f},  // the window's defaults
        {5, 3, 4, TriangleCheck::kOk, 90.0f},
        {14, 6, 8, TriangleCheck::kOk, 0.0f},   // straight on
        {2, 6, 8, TriangleCheck::kOk, 180.0f},  // folded back
        {20, 1, 10, TriangleCheck::kSide1TooLong, 0},
        {1, 2, 10, TriangleCheck::kSide1TooShort, 0},
        {5, 0, 3, TriangleCheck::kSide1TooLong, 0},
        {3, 0, 3, TriangleCheck::kOk, 0.0f},  // zero side: angle 0, nothing drawn
    };
    for (const Case& c : cases) {
        const TriangleResult r = CalcTriangle(c.side2, c.side3, c.side1);
        EXPECT_EQ(r.check, c.check) << c.side1 << " " << c.side2 << " " << c.side3;
        if (c.check == TriangleCheck::kOk) {
            EXPECT_NEAR(r.fAngle, c.angle, 2e-5f) << c.side1;
        }
    }
    EXPECT_EQ(SngToStr(CalcTriangle(8, 8, 14).fAngle), "57.91006");
    EXPECT_EQ(SngToStr(CalcTriangle(3, 4, 5).fAngle), "90");
    EXPECT_EQ(SngToStr(CalcTriangle(6, 8, 14).fAngle), "0");
    EXPECT_FALSE(CalcTriangle(0, 3, 3).bDraw);
}

TEST(Triangle, FlatTrianglesAtFloatPrecisionStayFinite) {
    // Sides that pass the 64-bit checks as flat but whose float cosine falls outside [-1, 1].
    const double cases[][3] = {{0.1, 0.2, 0.3}, {0.7, 0.1, 0.6},    {1e-3, 1e-3, 2e-3},
                               {3.3, 1.1, 2.2}, {1e30, 1e30, 2e30}, {1e300, 1e300, 1e300}};
    for (const auto& c : cases) {
        const TriangleResult r = CalcTriangle(c[0], c[1], c[2]);
        if (r.check != TriangleCheck::kOk) continue;
        EXPECT_TRUE(std::isfinite(r.fAngle)) << c[0] << " " << c[1] << " " << c[2];
        EXPECT_GE(r.fAngle, 0.0f);
        EXPECT_LE(r.fAngle, 180.0f);
    }
}

TEST(Triangle, PictureRightAngleAtEndOfSide2) {
    const TriangleResult r = CalcTriangle(3, 4, 5);
    const auto p = LayoutTriangle(r, 145, 145, "90");
    ASSERT_TRUE(p);
    ASSERT_EQ(p->sides.size(), 3u);
    const TriangleLine& side2 = p->sides[0];
    const TriangleLine& side3 = p->sides[2];
    EXPECT_EQ(side2.rgb, 0xFF0000u);
    EXPECT_EQ(side3.rgb, 0x0000FFu);
    EXPECT_DOUBLE_EQ(side2.x1, 3);
    // Side 3 goes straight up (y down in the picture) from the end of side 2.
    EXPECT_NEAR(side3.x1 - side3.x0, 0, 1e-6);
    EXPECT_NEAR(side3.y1 - side3.y0, -4, 1e-6);
    // Extent: W = (b cos + a) * 1.2 = 3.6, H = b sin * 1.2 = 4.8: the height decides.
    EXPECT_NEAR(p->scale.height, 4.8, 1e-5);
    EXPECT_NEAR(p->scale.width, 4.8, 1e-5);
    EXPECT_NEAR(p->scale.left, -0.09 * 4.8, 1e-6);
    EXPECT_NEAR(p->scale.top, -0.91 * 4.8, 1e-6);
    EXPECT_EQ(p->labels[0].text, "90\xC2\xB0");
}

TEST(Triangle, NothingToDrawForFailedChecksAndZeroSides) {
    EXPECT_FALSE(LayoutTriangle(CalcTriangle(1, 10, 20), 145, 145, ""));
    EXPECT_FALSE(LayoutTriangle(CalcTriangle(0, 3, 3), 145, 145, "0"));
    EXPECT_FALSE(LayoutTriangle(CalcTriangle(3, 4, 5), 0, 145, "90"));
    // Straight on: the height is zero, the width decides.
    const auto flat = LayoutTriangle(CalcTriangle(6, 8, 14), 200, 100, "0");
    ASSERT_TRUE(flat);
    EXPECT_NEAR(flat->scale.width, 14 * 1.2, 1e-4);
    EXPECT_NEAR(flat->scale.height, 14 * 1.2 / 2, 1e-4);
}

TEST(Triangle, ObtuseTriangleShiftsLeftWhenSide3ReachesBack) {
    // a = 2, b = 8, side 1 = 7: theta > 90 and |b cos theta| > a.
    const TriangleResult r = CalcTriangle(2, 8, 7);
    ASSERT_EQ(r.check, TriangleCheck::kOk);
    ASSERT_GT(r.fAngle, 90.0f);
    const auto p = LayoutTriangle(r, 145, 145, "x");
    ASSERT_TRUE(p);
    const double m = std::fabs(8 * std::cos(r.fAngle * kDegToRad));
    EXPECT_NEAR(p->scale.left, (m - 0.9 * p->scale.width) / 2 - (m - 2), 1e-6);
    // The whole triangle lies inside the picture.
    for (const TriangleLine& l : p->sides)
        for (double x : {l.x0, l.x1}) {
            EXPECT_GE(x, p->scale.left);
            EXPECT_LE(x, p->scale.left + p->scale.width);
        }
}

}  // namespace
}  // namespace orpa
