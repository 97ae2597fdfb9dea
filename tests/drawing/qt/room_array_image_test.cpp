// The room drawing and the line array drawing on the screen's canvas, probed by pixel.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "drawing/array_drawing.h"
#include "drawing/project_fixture.h"
#include "drawing/qt/image_test_util.h"
#include "drawing/qt/qimage_canvas.h"
#include "drawing/room_drawing.h"
#include "drawing/scale.h"

namespace orpa {
namespace {

using test::ArrayPicture;

using test::NearUser;
using test::ProbeUser;

constexpr Rgb kRed = RgbHex(0xFF0000);
constexpr Rgb kBlue = RgbHex(0x0000FF);

// The default room on a 1000 x 300 picture, drawn on the image.
struct RoomPicture {
    QImageCanvas c{1000, 300};
    Room room = test::DefaultRoom();
    float rx = 0, ry = 0;
    RoomPicture() { GDrawRoomBasic(c, room, rx, ry, test::EnglishEnv()); }
};

// ---- Line array ------------------------------------------------------------------------

TEST(RoomDrawing, OutlineAreasAndMarksOnTheImage) {
    RoomPicture p;
    // Room walls: x 0..30, model y 0..8 (reference point at the bottom-left corner).
    EXPECT_TRUE(NearUser(p.c, 0, -4, kBlack));
    EXPECT_TRUE(NearUser(p.c, 30, -4, kBlack));
    EXPECT_TRUE(NearUser(p.c, 15, -8, kBlack));
    EXPECT_TRUE(NearUser(p.c, 15, 0, kBlack));
    // Audience area 1 at 1.7 m from 5 to 20 m; area 3 halfway along.
    EXPECT_TRUE(NearUser(p.c, 12.5, -1.7, kBlack));
    EXPECT_TRUE(NearUser(p.c, 22.7, -(3.5 + 6.93) / 2, kBlack));
    EXPECT_FALSE(NearUser(p.c, 12.5, -2.4, kBlack, 1));
    // FOH flag: a red staff 0.3 m above (20, 2.2) and its slanted edge.
    EXPECT_TRUE(NearUser(p.c, 20, -2.2 - 0.15, kRed));
    EXPECT_TRUE(NearUser(p.c, 20.25, -2.2 - 0.15, kRed));
    // Coordinate cross at the bottom-left corner: blue to the right, red upward, 30 pixels.
    const double ppm = p.c.PixelsPerUnitX();
    EXPECT_TRUE(NearUser(p.c, 20 / ppm, 0, kBlue, 2));
    EXPECT_TRUE(NearUser(p.c, 0, -20 / ppm, kRed, 2));
    // The room grid (5 m) inside the room, where nothing else is drawn.
    EXPECT_TRUE(NearUser(p.c, 10, -6.5, test::Hex(kGridGrey) == "#C0C0C0" ? kGridGrey : 0));
    EXPECT_EQ(ProbeUser(p.c, 12.5, -6.5), kWhite);
    test::SaveScreenshot(p.c.Image(), "room_picture");
}

TEST(RoomDrawing, WithoutClearingKeepsWhatIsUnderneath) {
    QImageCanvas c(1000, 300);
    c.SetScaleMode(ScaleMode::Pixels);
    c.FillBox(0, 0, 1000, 300, RgbHex(0x00FF00));
    float rx = 0, ry = 0;
    GDrawRoomBasic(c, test::DefaultRoom(), rx, ry, test::EnglishEnv(), false, true);
    EXPECT_EQ(ProbeUser(c, 12.5, -6.5), RgbHex(0x00FF00));
    EXPECT_TRUE(NearUser(c, 12.5, -1.7, kBlack));
}

TEST(ArrayDrawing, CabinetsFillTheModelsBounds) {
    for (bool flown : {true, false}) {
        ArrayPicture a;
        a.array.GBSetMounting(flown);
        if (!flown) {
            a.array.GBSetAngleOrPin(false);
            a.kPickY = 9;
        }
        a.array.GFACalcCOM(a.sys);
        QImageCanvas c(800, 800);
        a.Draw(c, false);
        // Box of the drawn pixels, metres from the picture's top-left corner.
        int x0 = 800, x1 = -1, y0 = 800, y1 = -1;
        const QImage& img = c.Image();
        for (int y = 0; y < 800; ++y)
            for (int x = 0; x < 800; ++x)
                if (img.pixel(x, y) != qRgb(255, 255, 255)) {
                    x0 = std::min(x0, x);
                    x1 = std::max(x1, x);
                    y0 = std::min(y0, y);
                    y1 = std::max(y1, y);
                }
        ASSERT_GE(x1, 0);
        const std::array<float, 4> b = a.array.GFAGetBounds(a.sys);  // maxX, s*maxY, minX, s*minY
        const double ppm = c.PixelsPerUnitX();
        const double tol = 2.5;  // pixels: line width, rounding, the circles of the holes
        EXPECT_NEAR(x0, (ArrayPicture::kPickX + b[2]) * ppm, tol) << flown;
        EXPECT_NEAR(x1, (ArrayPicture::kPickX + b[0]) * ppm, tol) << flown;
        const double ya = (a.kPickY + b[1]) * ppm, yb = (a.kPickY + b[3]) * ppm;
        EXPECT_NEAR(y0, std::min(ya, yb), tol) << flown;
        EXPECT_NEAR(y1, std::max(ya, yb), tol) << flown;
        test::SaveScreenshot(img, flown ? "array_flown" : "array_stacked");
    }
}

TEST(PlainView, ScreenshotOfRoomAndArray) {
    // The setup picture without a map: the room, then the array at its pick point.
    QImageCanvas c(1100, 420);
    const Room room = test::DefaultRoom();
    const SystemData sys = test::StandardSystem();
    const LineArray array = test::DefaultArray(sys);
    float rx = 0, ry = 0;
    GDrawRoomBasic(c, room, rx, ry, test::EnglishEnv());
    const auto pick = array.GFAGetCradleCoord();
    DrawLineArray(c, array, sys, {rx + pick[0], ry - pick[1]}, test::EnglishEnv(), false);
    // The chosen pick hole sits at the pick point (1, 7.5) of the room.
    EXPECT_TRUE(test::NearUser(c, 1, -7.5, RgbHex(0xFF0000), 2));
    test::SaveScreenshot(c.Image(), "setup_plain_view");
}

}  // namespace
}  // namespace orpa
