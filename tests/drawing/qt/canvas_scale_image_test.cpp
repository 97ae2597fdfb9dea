// The canvas semantics on the screen's canvas: pixels covered by boxes, lines, arcs and grids.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>
#include <vector>

#include "drawing/qt/image_test_util.h"
#include "drawing/qt/qimage_canvas.h"
#include "drawing/recording_canvas.h"
#include "drawing/scale.h"

namespace orpa {
namespace {

using test::NearUser;
using test::PixelAt;
using test::ProbeUser;

TEST(Canvas, ModelPointIsDrawnAtNegatedY) {
    QImageCanvas c(100, 100);
    c.SetScaleWidth(10);
    c.SetScaleHeight(10);
    c.SetScaleLeft(-5);
    c.SetScaleTop(-5);
    // Model point (2, 3), y up: user (2, -3) lies right of and above the centre.
    c.FillBox(2 - 0.2, -3 - 0.2, 2 + 0.2, -3 + 0.2, RgbHex(0x00FF00));
    EXPECT_EQ(PixelAt(c, 70, 20), RgbHex(0x00FF00));
    EXPECT_EQ(PixelAt(c, 70, 80), kWhite);
}

TEST(Canvas, FilledBoxesTileWithoutGapsOrOverlaps) {
    QImageCanvas c(40, 10);
    c.SetScaleMode(ScaleMode::Pixels);
    // Edges at fractional pixels: 0..3.3, 3.3..7.5, 7.5..12.49 (and drawn right to left).
    const std::vector<double> edges = {0, 3.3, 7.5, 12.49, 12.51, 20};
    const Rgb colours[] = {RgbHex(0xFF0000), RgbHex(0x00FF00), RgbHex(0x0000FF), RgbHex(0xFFFF00),
                           RgbHex(0x00FFFF)};
    for (size_t i = 0; i + 1 < edges.size(); ++i)
        c.FillBox(edges[i + 1], 0, edges[i], 10, colours[i]);
    // Pixel p belongs to the box holding its centre p + 0.5.
    for (int p = 0; p < 20; ++p) {
        size_t box = 0;
        while (!(p + 0.5 < edges[box + 1])) ++box;
        EXPECT_EQ(PixelAt(c, p, 5), colours[box]) << "pixel " << p;
    }
    EXPECT_EQ(PixelAt(c, 20, 5), kWhite);
}

TEST(Canvas, BoxThinnerThanAPixelCoversThePixelOfItsMiddle) {
    // A cabinet's 1 cm centre-of-mass dot on a setup view of about 33 pixels per metre is a
    // third of a pixel: it must still show.
    struct Case {
        double x1, y1, x2, y2;
        int px0, px1, py0, py1;  // covered pixels [px0, px1) x [py0, py1)
    };
    const Case cases[] = {
        {10.1, 20.1, 10.4, 20.4, 10, 11, 20, 21},  // inside one pixel, off its centre
        {30.9, 5.0, 30.6, 8.0, 30, 31, 5, 8},      // thin across only, drawn right to left
        {3.0, 40.7, 6.0, 40.7, 3, 6, 40, 41},      // of no height
    };
    for (const Case& k : cases) {
        QImageCanvas c(50, 50);
        c.SetScaleMode(ScaleMode::Pixels);
        c.FillBox(k.x1, k.y1, k.x2, k.y2, RgbHex(0xFF0000));
        for (int y = 0; y < 50; ++y)
            for (int x = 0; x < 50; ++x) {
                const bool in = x >= k.px0 && x < k.px1 && y >= k.py0 && y < k.py1;
                ASSERT_EQ(PixelAt(c, x, y), in ? RgbHex(0xFF0000) : kWhite)
                    << k.x1 << "," << k.y1 << " pixel " << x << "," << y;
            }
    }
}

TEST(Canvas, ZeroLengthLineDrawsNothing) {
    RecordingCanvas r(50, 50);
    r.Line(3, 3, 3, 3);
    EXPECT_TRUE(r.Ops().empty());
    QImageCanvas q(50, 50);
    q.SetDrawWidth(3);
    q.Line(10, 10, 10, 10, kBlack);
    for (int y = 0; y < 50; ++y)
        for (int x = 0; x < 50; ++x) ASSERT_EQ(PixelAt(q, x, y), kWhite);
}

TEST(Canvas, LinesAreNotAntialiased) {
    QImageCanvas c(60, 60);
    c.SetScaleMode(ScaleMode::Pixels);
    c.Line(5.3, 7.7, 50.2, 40.1, RgbHex(0x123456));
    for (int y = 0; y < 60; ++y)
        for (int x = 0; x < 60; ++x) {
            const Rgb p = PixelAt(c, x, y);
            ASSERT_TRUE(p == kWhite || p == RgbHex(0x123456)) << x << "," << y;
        }
}

TEST(Canvas, ArcRunsCounterClockwiseOnScreen) {
    QImageCanvas c(100, 100);
    c.SetScaleMode(ScaleMode::Pixels);
    const Rgb red = RgbHex(0xFF0000);
    c.Arc(50, 50, 30, 0, std::numbers::pi / 2, red);  // from +x up to the top of the screen
    EXPECT_TRUE(NearUser(c, 50, 20, red));
    EXPECT_TRUE(NearUser(c, 80, 50, red));
    EXPECT_FALSE(NearUser(c, 50, 80, red, 2));
    EXPECT_FALSE(NearUser(c, 20, 50, red, 2));
    // End below start wraps past 2 pi: the three quarters from the top round to +x.
    QImageCanvas w(100, 100);
    w.SetScaleMode(ScaleMode::Pixels);
    w.Arc(50, 50, 30, std::numbers::pi / 2, 0, red);
    EXPECT_TRUE(NearUser(w, 20, 50, red));
    EXPECT_TRUE(NearUser(w, 50, 80, red));
    EXPECT_FALSE(NearUser(w, 50 + 21, 50 - 21, red, 2));  // the quarter between +x and top
}

TEST(Canvas, ResizeKeepsTheImage) {
    QImageCanvas c(20, 20);
    c.SetScaleMode(ScaleMode::Pixels);
    c.FillBox(0, 0, 10, 10, RgbHex(0xFF0000));
    c.Resize(40, 30);
    EXPECT_DOUBLE_EQ(c.ScaleWidth(), 40);
    EXPECT_EQ(PixelAt(c, 5, 5), RgbHex(0xFF0000));
    EXPECT_EQ(PixelAt(c, 35, 25), kWhite);
}

TEST(DrawGrid, ProbedOnTheImage) {
    QImageCanvas c(201, 101);
    c.SetScaleWidth(20.1);
    c.SetScaleHeight(10.1);
    c.SetScaleLeft(-10.05);
    c.SetScaleTop(-5.05);
    DrawGrid(c, {0, 0}, 2, true);
    EXPECT_TRUE(NearUser(c, 4, 1.3, kGridGrey, 0) || NearUser(c, 4, 1.3, kGridGrey, 1));
    EXPECT_TRUE(NearUser(c, 1.3, -2, kGridGrey));
    EXPECT_EQ(ProbeUser(c, 1, 1), kWhite);
}

}  // namespace
}  // namespace orpa
