#include "mainwindow/core/sub_array_calc.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "mainwindow/core/default_project.h"
#include "model/numeric.h"

namespace orpa {
namespace {

const NumberFormat kPoint{U'.'};

// From the stored position in metres: the same delay whatever the display unit; the read-out
// in the display unit. Rounding the read-out first (9.5 m at 90 degrees shows 3.94 m, which
// would give 11.49 ms) or the position in feet (-12 m shows -39.37 ft, which would give
// 4.60 ms) made the delay depend on the unit.
TEST(CalcSubStack, DelaysFromThePositionInMetresInEitherUnit) {
    struct Case {
        double angle;
        float metres;
        double shownMetres;
        double shownFeet;
        double delayMs;
    } cases[] = {
        {0, 6, 0, 0, 0},
        {180, 6, 6, 19.69, 17.49},       // tan 45 = 1; 6000 / 343
        {180, -6, 6, 19.69, 17.49},      // the sign of the position does not matter
        {180, 3.048f, 3.05, 10, 8.89},   // 10 ft
        {90, 9, 3.73, 12.23, 10.87},     // 9 tan 22.5 = 3.728
        {90, 9.5f, 3.94, 12.91, 11.47},  // 3.935 m, not the shown 3.94 m
        {270, 1, 2.41, 7.92, 7.04},      // tan 67.5 = 2.414
        {30, -12, 1.58, 5.18, 4.61},
        {30, -11.72f, 1.54, 5.06, 4.5},
        {45, -9, 1.79, 5.87, 5.22},
    };
    for (const Case& c : cases) {
        const SubStackResult m = CalcSubStack(c.metres, c.angle, true, 343.0);
        const SubStackResult ft = CalcSubStack(c.metres, c.angle, false, 343.0);
        EXPECT_DOUBLE_EQ(m.virtualDistance, c.shownMetres) << c.angle << " " << c.metres;
        EXPECT_DOUBLE_EQ(ft.virtualDistance, c.shownFeet) << c.angle << " " << c.metres;
        EXPECT_DOUBLE_EQ(m.delayMs, c.delayMs) << c.angle << " " << c.metres;
        EXPECT_DOUBLE_EQ(ft.delayMs, c.delayMs) << c.angle << " " << c.metres;
        EXPECT_DOUBLE_EQ(m.virtualMetres, ft.virtualMetres);
        EXPECT_FALSE(std::signbit(m.virtualDistance));
        EXPECT_FALSE(std::signbit(m.delayMs));
    }
    // A position beyond any picture gives nothing that is not a number.
    const SubStackResult huge = CalcSubStack(std::numeric_limits<float>::infinity(), 90, true, 343);
    EXPECT_EQ(huge.delayMs, 0.0);
}

TEST(OpeningAngle, ClampedToZeroTo270AndRoundedTo2Decimals) {
    struct Case {
        const char* typed;
        const char* shown;
    } cases[] = {{"300", "270"}, {"-5", "0"},         {"abc", "0"}, {"45,5", "45.5"},
                 {"270", "270"}, {"12.344", "12.34"}, {"0", "0"},   {"1e39", "270"}};
    for (const Case& c : cases) EXPECT_EQ(OpeningAngleText(c.typed, kPoint), c.shown) << c.typed;
    // A loaded value is brought into range the same way.
    EXPECT_EQ(ClampOpeningAngle(std::numeric_limits<double>::quiet_NaN()), 0.0f);
    EXPECT_EQ(ClampOpeningAngle(-0.001), 0.0f);
    EXPECT_EQ(ClampOpeningAngle(1e30), 270.0f);
}

TEST(SubPosition, RoundedTo2DecimalsAndStoredInMetres) {
    EXPECT_EQ(SubPositionText("1,255", kPoint), "1.25");  // 1.255 is just below in binary
    EXPECT_EQ(SubPositionText("-2.5", NumberFormat{U','}), "-2,5");
    EXPECT_EQ(SubPositionText("x", kPoint), "0");
    EXPECT_FLOAT_EQ(SubPositionMetres("10", false), 3.048f);
    EXPECT_FLOAT_EQ(SubPositionMetres("-9", true), -9.0f);
}

TEST(SubArrayPictureExtent, AtLeastTheSmallPictureAndFollowingTheOuterStacks) {
    struct Case {
        std::array<float, kNumSubStacks> positions;
        double width;
        double height;
    } cases[] = {
        {{-5, -3, -1, 0, 1, 2, 3, 4, 5, 5}, 11.5, 7},
        {DefaultSubPositions(), 2.1 * 9 + 1, 11},
        {{10, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 22, 12},
        {{-10, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 22, 7},
        {{-12, -6, 0, 0, 0, 0, 0, 0, 0, 6}, 2.1 * 12 + 1, 8},
    };
    for (const Case& c : cases) {
        const SubArrayExtent e = SubArrayPictureExtent(c.positions);
        EXPECT_DOUBLE_EQ(e.width, c.width) << c.positions[0];
        EXPECT_DOUBLE_EQ(e.height, c.height) << c.positions[0];
    }
}

// Every virtual stack lies in the picture: its top edge (0.2 m above its centre, which lies its
// virtual distance above the real stacks) stays below the top edge (the picture's height less
// the 1 m under the real stacks), at every opening angle and for stacks on either side. Where
// the positions alone give room enough, the picture keeps its size.
TEST(SubArrayPictureExtent, HoldsEveryVirtualStack) {
    struct Case {
        std::array<float, kNumSubStacks> positions;
        double angle;
    } cases[] = {
        {DefaultSubPositions(), 45},
        {DefaultSubPositions(), 180},
        {DefaultSubPositions(), 270},
        {{-12, -6, 0, 0, 0, 0, 0, 0, 0, 6}, 180},
        {{-12, -6, 0, 0, 0, 0, 0, 0, 0, 6}, 270},
        {{-5, -3, -1, 0, 1, 2, 3, 4, 5, 5}, 270},
        {{10, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 90},
    };
    for (const Case& c : cases) {
        std::array<double, kNumSubStacks> back{};
        for (int i = 0; i < kNumSubStacks; ++i)
            back[i] = CalcSubStack(c.positions[i], c.angle, true, 343.0).virtualMetres;
        const SubArrayExtent e = SubArrayPictureExtent(c.positions, back);
        const SubArrayExtent positionsOnly = SubArrayPictureExtent(c.positions);
        for (int i = 0; i < kNumSubStacks; ++i) {
            EXPECT_LE(back[i] + 0.2, e.height - 1.0) << c.angle << " stack " << i;
        }
        EXPECT_DOUBLE_EQ(e.width, positionsOnly.width);
        if (c.angle <= 180 && c.positions[0] >= -c.positions[9]) {
            EXPECT_DOUBLE_EQ(e.height, positionsOnly.height) << c.angle;
        }
    }
    // At 270 degrees the default row reaches 21.7 m back, far above the 11 m of its positions.
    std::array<double, kNumSubStacks> back{};
    const auto positions = DefaultSubPositions();
    for (int i = 0; i < kNumSubStacks; ++i)
        back[i] = CalcSubStack(positions[i], 270, true, 343.0).virtualMetres;
    EXPECT_NEAR(SubArrayPictureExtent(positions, back).height, 9 * std::tan(67.5 * kPi / 180) + 2,
                1e-5);
}

}  // namespace
}  // namespace orpa
