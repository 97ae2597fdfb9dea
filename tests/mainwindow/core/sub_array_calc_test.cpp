#include "mainwindow/core/sub_array_calc.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "mainwindow/core/default_project.h"

namespace orpa {
namespace {

const NumberFormat kPoint{U'.'};

TEST(CalcSubStack, VirtualDistanceAndDelayPerStack) {
    struct Case {
        const char* angle;
        const char* position;
        bool meters;
        double distance;
        double delayMs;
    } cases[] = {
        {"0", "6", true, 0, 0},
        {"180", "6", true, 6, 17.49},     // tan 45 = 1; 6000 / 343
        {"180", "-6", true, 6, 17.49},    // the sign of the position does not matter
        {"180", "10", false, 10, 8.89},   // feet: 10 ft shown, the delay of 3.048 m
        {"90", "9", true, 3.73, 10.87},   // 9 tan 22.5 = 3.728
        {"90", "9,5", true, 3.94, 11.49},
        {"abc", "9", true, 0, 0},
        {"270", "1", true, 2.41, 7.03},  // tan 67.5 = 2.414
    };
    for (const Case& c : cases) {
        const SubStackResult r = CalcSubStack(c.position, c.angle, c.meters, 343.0, kPoint);
        EXPECT_DOUBLE_EQ(r.virtualDistance, c.distance) << c.angle << " " << c.position;
        EXPECT_DOUBLE_EQ(r.delayMs, c.delayMs) << c.angle << " " << c.position;
        EXPECT_FALSE(std::signbit(r.virtualDistance));
        EXPECT_FALSE(std::signbit(r.delayMs));
    }
}

TEST(OpeningAngle, ClampedToZeroTo270AndRoundedTo2Decimals) {
    struct Case {
        const char* typed;
        const char* shown;
    } cases[] = {{"300", "270"}, {"-5", "0"},      {"abc", "0"}, {"45,5", "45.5"},
                 {"270", "270"}, {"12.344", "12.34"}, {"0", "0"},  {"1e39", "270"}};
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

}  // namespace
}  // namespace orpa
