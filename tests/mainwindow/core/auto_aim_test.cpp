/*
 * Checks the angle that AutoAimAngle proposes for an array, comparing it with directions computed
 * by hand through Atan2Deg. Two builders supply the input: Flown sets up a hanging array with
 * known cabinet origins, and Stacked turns that into a ground array with its own base point and
 * areas. Stacked arrays aim from the base at the start of an area, and flown ones from a cabinet's
 * origin at a point just below the end of the last area. The final test repeats the flown case
 * with areas given in feet.
 */
#include "mainwindow/core/auto_aim.h"

#include <gtest/gtest.h>

#include "model/numeric.h"

namespace orpa {
namespace {

// Standard system codes: 0 straight, 1 trapezoidal, 2 bass, -1 none.
AutoAimInput Flown(std::initializer_list<int16_t> types) {
    AutoAimInput in;
    in.stacked = false;
    in.numAreas = 2;
    in.areas[0] = {5, 1.7, 20, 1.7};
    in.areas[1] = {18, 3.5, 27, 7};
    in.types.fill(-1);
    int i = 0;
    for (int16_t t : types) {
        in.types[i] = t;
        // Acoustic origins: position i at (1, 7 - 0.5 i).
        in.origins[i] = 1.0f;
        // The origins share one flat array: x values come first, and y values follow from
        // kNumPositions onwards. Position 2, for example, lies at (1, 6).
        in.origins[i + kNumPositions] = 7.0f - 0.5f * static_cast<float>(i);
        ++i;
    }
    in.numUsed = i;
    // The type chosen at the frame is a separate input that merely starts out equal to types[0].
    // Some cases below set it on its own.
    in.frameTypeIndex = in.types[0];
    return in;
}

AutoAimInput Stacked(double cradleX, std::initializer_list<double> areaStarts) {
    AutoAimInput in = Flown({0, 0, 1});
    in.stacked = true;
    in.cradleX = cradleX;
    in.cradleY = 0.5;
    in.numAreas = static_cast<int>(areaStarts.size());
    int i = 0;
    for (double x : areaStarts) {
        // Each area starts at a different height, 1.0 + i, so areas with the same x still give
        // different directions and the test can tell which one was picked.
        in.areas[i] = {x, 1.0 + i, x + 10, 2.0 + i};
        ++i;
    }
    return in;
}

TEST(AutoAim, StackedAimsAtTheNearestAreaStartingInFrontOfTheBase) {
    // For a base at x = 2 and starts at 2, 5 and 3, the first is not in front and 3 is nearer than
    // 5, so area 2 is expected. Its start (3, 3) seen from the base (2, 0.5) gives the differences
    // 1 and 2.5.
    struct Case {
        const char* what;
        AutoAimInput in;
        int area;  // index of the area aimed at, -1 none
    } cases[] = {
        {"a start exactly at the base's x is not in front", Stacked(2, {2, 5, 3}), 2},
        {"the nearest start in front wins", Stacked(1, {5, 3, 4}), 1},
        {"equal distances keep the lower area", Stacked(1, {3, 3}), 0},
        {"every area starts behind or at the base", Stacked(6, {5, 6, 2}), -1},
    };
    for (const Case& c : cases) {
        const std::optional<float> a = AutoAimAngle(c.in);
        // With no area in front there is no angle at all, which differs from an angle of 0.
        if (c.area < 0) {
            EXPECT_FALSE(a.has_value()) << c.what;
            continue;
        }
        ASSERT_TRUE(a.has_value()) << c.what;
        const AimArea& t = c.in.areas[c.area];
        EXPECT_FLOAT_EQ(*a, Atan2Deg(static_cast<float>(t.x1 - c.in.cradleX),
                                     static_cast<float>(t.y1 - c.in.cradleY)))
            << c.what;
    }
}

TEST(AutoAim, FlownAimsTheFirstMidHighCabinetBelowTheLastAreasEnd) {
    // Target (27, 6.9); origin of the first mid/high cabinet.
    auto direction = [](float ox, float oy) { return Atan2Deg(27.0f - ox, 6.9f - oy); };
    struct Case {
        const char* what;
        AutoAimInput in;
        float expected;
    } cases[] = {
        {"straight cabinet at the frame", Flown({0, 1, 1}), direction(1, 7)},
        {"trapezoidal cabinet at the frame adds 4.5", Flown({1, 0, 0}), direction(1, 7) + 4.5f},
        {"bass at the frame: the joint to the first mid/high cabinet counts, no 4.5",
         [] {
             AutoAimInput in = Flown({2, 1, 0});
             // Joint indices count 1.5 degrees each, so index 4 contributes 6.0. Entry 1 is the
             // joint between positions 0 and 1, and position 1 holds the first mid/high cabinet,
             // at height 6.5.
             in.angles[1] = 4;
             in.angles[2] = 3;  // below the first mid/high cabinet: not counted
             return in;
         }(),
         direction(1, 6.5f) + 6.0f},
        {"two bass cabinets above: both joints count",
         [] {
             AutoAimInput in = Flown({2, 2, 0});
             // Indices 2 and 1 contribute 3.0 and 1.5 degrees, together the 4.5 expected below.
             // This sum only happens to equal the extra added for a trapezoidal cabinet at the
             // frame.
             in.angles[1] = 2;
             in.angles[2] = 1;
             return in;
         }(),
         direction(1, 6) + 4.5f},
        {"only bass cabinets in use: the position after the last one is the first mid/high",
         [] {
             AutoAimInput in = Flown({2, 2, 0});
             // Position 2 is now out of use, yet its origin (1, 6) and the joint leading to it
             // still count, so both must be filled even when the array ends in bass.
             in.numUsed = 2;
             in.frameTypeIndex = 2;
             in.angles[1] = 2;
             in.angles[2] = 1;
             return in;
         }(),
         direction(1, 6) + 4.5f},
        {"no type chosen at the frame adds 4.5",
         [] {
             AutoAimInput in = Flown({0, 0});
             // types[0] is still 0, a straight cabinet, so the extra 4.5 here follows from
             // frameTypeIndex alone.
             in.frameTypeIndex = -1;
             return in;
         }(),
         direction(1, 7) + 4.5f},
    };
    for (const Case& c : cases) {
        const std::optional<float> a = AutoAimAngle(c.in);
        ASSERT_TRUE(a.has_value()) << c.what;
        EXPECT_NEAR(*a, c.expected, 1e-4) << c.what;
    }
}

TEST(AutoAim, FlownInFeetConvertsTheTargetToMetres) {
    AutoAimInput in = Flown({0, 0});
    in.unitsMeters = false;
    // Only the last area is changed, as its end alone decides the aim of a flown array.
    in.areas[1] = {60, 12, 90, 23};  // feet
    const std::optional<float> a = AutoAimAngle(in);
    ASSERT_TRUE(a.has_value());
    // The 0.1 below the end is in the display unit, feet here.
    const double tx = 90 * 0.3048, ty = (23 - 0.1) * 0.3048;
    // The cabinet origins remain in metres whatever the display unit, so 1 and 7 are subtracted
    // after the conversion: 22.9 ft is about 6.98 m, slightly below the cabinet.
    EXPECT_NEAR(*a, Atan2Deg(static_cast<float>(tx - 1), static_cast<float>(ty - 7)), 1e-4);
}

}  // namespace
}  // namespace orpa
