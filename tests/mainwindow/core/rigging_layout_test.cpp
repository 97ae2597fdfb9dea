#include "mainwindow/core/rigging_layout.h"

#include <gtest/gtest.h>

namespace orpa {
namespace {

TEST(RiggingLayout, ExtentAndCentredOrigin) {
    struct Case {
        RiggingBounds b;
        double scaleW, scaleH;
    } cases[] = {
        {{0.8f, 4.2f, -0.3f, -0.1f}, 10, 6},
        {{0.4f, 0.1f, -1.2f, -5.0f}, 3, 8},  // stacked bounds: y negated
        {{3.0f, 2.0f, 0.0f, 0.0f}, 4, 2},
    };
    for (const Case& c : cases) {
        const PointXY e = RiggingExtent(c.b);
        EXPECT_NEAR(e.fX, std::abs(c.b[0] - c.b[2]) * 1.05, 1e-5);
        EXPECT_NEAR(e.fY, std::abs(c.b[1] - c.b[3]) * 1.05, 1e-5);
        const PointXY flown = RiggingOrigin(c.b, c.scaleW, c.scaleH, false);
        const PointXY stacked = RiggingOrigin(c.b, c.scaleW, c.scaleH, true);
        // Centred horizontally whatever the width: the array's middle is the picture's.
        EXPECT_NEAR(flown.fX + (c.b[0] + c.b[2]) / 2, c.scaleW / 2, 1e-5);
        // 4 per cent of the height above the top.
        EXPECT_NEAR(flown.fY + c.b[3], (c.b[1] - c.b[3]) * 0.04, 1e-5);
        // Stacked stands exactly one picture height lower.
        EXPECT_FLOAT_EQ(stacked.fX, flown.fX);
        EXPECT_NEAR(stacked.fY - flown.fY, c.scaleH, 1e-5);
    }
}

TEST(RiggingLayout, ScaleNoteInTheDisplayUnit) {
    EXPECT_EQ(RiggingScaleNote("Scale: ", 0.5f, true, {U'.'}), "Scale: 0.5 m");
    EXPECT_EQ(RiggingScaleNote("Scale: ", 1.5f, false, {U','}), "Scale: 1,5 ft");
}

}  // namespace
}  // namespace orpa
