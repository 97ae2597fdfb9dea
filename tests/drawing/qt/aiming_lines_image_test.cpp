// Aiming lines of the default project on the screen's canvas.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "drawing/aiming_lines.h"
#include "drawing/array_drawing.h"
#include "drawing/project_fixture.h"
#include "drawing/qt/image_test_util.h"
#include "drawing/qt/qimage_canvas.h"
#include "drawing/room_drawing.h"

namespace orpa {
namespace {

constexpr Rgb kBlue = RgbHex(0x0000FF);

TEST(AimingLines, DefaultProjectOnTheImage) {
    QImageCanvas c(1100, 420);
    const Room room = test::DefaultRoom();
    const SystemData sys = test::StandardSystem();
    const LineArray array = test::DefaultArray(sys);
    DrawEnv env = test::EnglishEnv();
    float rx = 0, ry = 0;
    GDrawRoomBasic(c, room, rx, ry, env);
    DrawAimingLines(c, room, array, sys, array.GFAGetBassBoxCoord(), false, true, env);
    const auto pick = array.GFAGetCradleCoord();
    DrawLineArray(c, array, sys, {rx + pick[0], ry - pick[1]}, env, false);
    // Lines that end on an area are blue halfway along; the others black.
    const std::vector<AimLine> table = GetAimLines(room, array, sys, 2.0f);
    int blue = 0;
    for (const AimLine& r : table) {
        if (r[4] == 0) continue;
        EXPECT_TRUE(test::NearUser(c, r[0] + 0.6 * r[2], r[1] + 0.6 * r[3], kBlue, 1));
        ++blue;
    }
    EXPECT_GT(blue, 0);
    test::SaveScreenshot(c.Image(), "setup_aiming_lines");
}

}  // namespace
}  // namespace orpa
