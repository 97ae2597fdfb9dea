#include "mainwindow/core/rigging_layout.h"

#include <gtest/gtest.h>

namespace orpa {
namespace {

// Worked by hand: the extent is the array's width and height plus 5 per cent; the origin puts
// the array's middle at the picture's middle and its top 4 per cent of its height below the
// picture's top edge; stacked, one picture height lower.
TEST(RiggingLayout, ExtentAndCentredOrigin) {
    struct Case {
        RiggingBounds b;
        double scaleW, scaleH;
        float extentX, extentY, originX, flownY, stackedY;
    } cases[] = {
        // 1.1 m wide, 4.3 m high; middle at x 0.25, top at y -0.1.
        {{0.8f, 4.2f, -0.3f, -0.1f}, 10, 6, 1.155f, 4.515f, 4.75f, 0.272f, 6.272f},
        // stacked bounds (y negated): 1.6 m wide, 5.1 m high; middle at x -0.4.
        {{0.4f, 0.1f, -1.2f, -5.0f}, 3, 8, 1.68f, 5.355f, 1.9f, 5.204f, 13.204f},
        // 3 m wide, 2 m high from the origin.
        {{3.0f, 2.0f, 0.0f, 0.0f}, 4, 2, 3.15f, 2.1f, 0.5f, 0.08f, 2.08f},
    };
    for (const Case& c : cases) {
        const PointXY e = RiggingExtent(c.b);
        EXPECT_NEAR(e.fX, c.extentX, 1e-5);
        EXPECT_NEAR(e.fY, c.extentY, 1e-5);
        const PointXY flown = RiggingOrigin(c.b, c.scaleW, c.scaleH, false);
        const PointXY stacked = RiggingOrigin(c.b, c.scaleW, c.scaleH, true);
        EXPECT_NEAR(flown.fX, c.originX, 1e-5);
        EXPECT_NEAR(flown.fY, c.flownY, 1e-5);
        EXPECT_NEAR(stacked.fX, c.originX, 1e-5);
        EXPECT_NEAR(stacked.fY, c.stackedY, 1e-5);
    }
}

TEST(RiggingLayout, ScaleNoteInTheDisplayUnit) {
    EXPECT_EQ(RiggingScaleNote("Scale: ", 0.5f, true, {U'.'}), "Scale: 0.5 m");
    EXPECT_EQ(RiggingScaleNote("Scale: ", 1.5f, false, {U','}), "Scale: 1,5 ft");
}

}  // namespace
}  // namespace orpa
