// The canvas semantics and the picture scale and grids.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>
#include <vector>

#include "drawing/recording_canvas.h"
#include "drawing/scale.h"

namespace orpa {
namespace {

// ---- setuppbx --------------------------------------------------------------------------

struct ExtentCase {
    // w and h are the extent asked for; scaleW and scaleH are the scale expected on a 300 by 150
    // pixel picture.
    float w, h;
    double scaleW, scaleH;
};

// ---- Grids -----------------------------------------------------------------------------

std::vector<double> VerticalGridXs(const RecordingCanvas& c) {
    std::vector<double> xs;
    // A line counts as vertical when both x values are exactly equal. The values are user units of
    // the scale in force while drawing, not pixels, and they stay in drawing order.
    for (const CanvasOp& op : c.OpsOf(CanvasOp::Kind::Line))
        if (op.colour == kGridGrey && op.x1 == op.x2) xs.push_back(op.x1);
    return xs;
}

std::vector<double> HorizontalGridYs(const RecordingCanvas& c) {
    std::vector<double> ys;
    // The same filter for the other direction: equal y values mark a horizontal line, and the grid
    // colour keeps other lines out.
    for (const CanvasOp& op : c.OpsOf(CanvasOp::Kind::Line))
        if (op.colour == kGridGrey && op.y1 == op.y2) ys.push_back(op.y1);
    return ys;
}

TEST(Canvas, ScaleModesAndRefusedValues) {
    RecordingCanvas c(300, 150);
    EXPECT_EQ(c.GetScaleMode(), ScaleMode::Twips);
    // 300 pixels at 15 twips each are 4500 twips.
    EXPECT_DOUBLE_EQ(c.ScaleWidth(), 4500);
    EXPECT_DOUBLE_EQ(c.Width(), 4500);
    c.SetScaleMode(ScaleMode::Pixels);
    EXPECT_DOUBLE_EQ(c.ScaleWidth(), 300);
    EXPECT_DOUBLE_EQ(c.ScaleHeight(), 150);
    // Setting one side switches the mode to User but leaves the other side alone: the height is
    // still 150 at the end.
    EXPECT_TRUE(c.SetScaleWidth(30));
    EXPECT_EQ(c.GetScaleMode(), ScaleMode::User);
    // Zero, infinite and NaN values are refused with false, and the scale keeps its last good
    // values, as the checks below confirm.
    EXPECT_FALSE(c.SetScaleWidth(0));
    EXPECT_FALSE(c.SetScaleHeight(std::numeric_limits<double>::infinity()));
    EXPECT_FALSE(c.SetScaleLeft(std::nan("")));
    EXPECT_DOUBLE_EQ(c.ScaleWidth(), 30);
    EXPECT_DOUBLE_EQ(c.ScaleHeight(), 150);
    EXPECT_DOUBLE_EQ(c.ScaleLeft(), 0);
}

TEST(Canvas, CircleRadiusIsHorizontalUserUnits) {
    RecordingCanvas c(200, 100);
    c.SetScaleWidth(20);  // 10 pixels per unit across
    c.SetScaleHeight(5);  // 20 pixels per unit down (not square on purpose)
    c.Circle(1, 1, 2);
    ASSERT_EQ(c.Ops().size(), 1u);
    // A radius of 2 units is 20 pixels across. Down, 2 units would be 40 pixels, but the circle
    // stays round because the horizontal scale is used for both radii.
    EXPECT_DOUBLE_EQ(c.Ops()[0].drx, 20);
    EXPECT_DOUBLE_EQ(c.Ops()[0].dry, 20);
}

TEST(Canvas, PrintMovesToTheNextLine) {
    RecordingCanvas c(100, 130);
    c.SetScaleMode(ScaleMode::Pixels);
    c.SetScaleHeight(13);  // 10 pixels per unit: a line of text is 1.3 units
    c.SetScaleLeft(-2);
    c.SetCurrent(5, 1);
    c.Print("abc");
    // Print returns to the left edge of the scale, -2, not to the x of 5 where the text began.
    // Down, it moves one text line: 1 + 1.3 = 2.3.
    EXPECT_DOUBLE_EQ(c.CurrentX(), -2);
    EXPECT_DOUBLE_EQ(c.CurrentY(), 2.3);
    ASSERT_NE(c.FindText("abc"), nullptr);
    EXPECT_DOUBLE_EQ(c.FindText("abc")->x1, 5);
    EXPECT_DOUBLE_EQ(c.FindText("abc")->y1, 1);
}

TEST(Setuppbx, FitsTheExtentWithSquarePixels) {
    // The picture is twice as wide as high. An extent of 10 by 10 therefore needs a width of 20 to
    // keep its height, and 40 by 10 needs a height of 20 to keep its width.
    const ExtentCase cases[] = {
        {10, 10, 20, 10},  // the height decides
        {40, 10, 40, 20},  // the width decides
        {20, 10, 20, 10},  // equal ratio: height branch
    };
    for (const ExtentCase& k : cases) {
        RecordingCanvas c(300, 150);
        int errors = 0;
        InitPbxAspect(c);
        EXPECT_TRUE(setuppbx(c, {k.w, k.h}, [&](const std::string&) { ++errors; }));
        EXPECT_NEAR(c.ScaleWidth(), k.scaleW, 1e-5) << k.w << "x" << k.h;
        EXPECT_NEAR(c.ScaleHeight(), k.scaleH, 1e-5) << k.w << "x" << k.h;
        // One user unit must cover the same number of pixels in both directions, whichever side
        // decided the scale.
        EXPECT_NEAR(c.PixelsPerUnitX(), c.PixelsPerUnitY(), 1e-4);
        EXPECT_EQ(errors, 0);
    }
}

TEST(Setuppbx, RefusedExtentReportsOnceAndChangesNothing) {
    const float inf = std::numeric_limits<float>::infinity();
    // One extent of zero size, one infinite and one with NaN in the height alone: a single bad
    // side is enough for a refusal.
    const PointXY extents[] = {{0, 0}, {inf, 1}, {3, std::nanf("")}};
    for (const PointXY& e : extents) {
        RecordingCanvas c(300, 150);
        std::vector<std::string> errors;
        InitPbxAspect(c);
        EXPECT_FALSE(setuppbx(c, e, [&](const std::string& m) { errors.push_back(m); }));
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_EQ(errors[0], "Error 380 in setuppbx");
        EXPECT_EQ(c.GetScaleMode(), ScaleMode::Twips);
        // Still the scale of a new canvas, 300 and 150 pixels at 15 twips, so nothing was half
        // applied before the refusal.
        EXPECT_DOUBLE_EQ(c.ScaleWidth(), 4500);
        EXPECT_DOUBLE_EQ(c.ScaleHeight(), 2250);
    }
}

TEST(Setuppbx, PictureOfNoSizeReportsAndChangesNothing) {
    for (auto [w, h] : {std::pair{0, 100}, std::pair{100, 0}, std::pair{0, 0}}) {
        RecordingCanvas c(w, h);
        int errors = 0;
        InitPbxAspect(c);
        const double sw = c.ScaleWidth(), sh = c.ScaleHeight();
        EXPECT_FALSE(setuppbx(c, {10, 10}, [&](const std::string&) { ++errors; }));
        EXPECT_EQ(errors, 1);
        // Finiteness is checked apart from the comparisons below, because two equal infinities
        // would pass those.
        EXPECT_TRUE(std::isfinite(c.ScaleWidth()) && std::isfinite(c.ScaleHeight()));
        EXPECT_EQ(c.ScaleWidth(), sw);
        EXPECT_EQ(c.ScaleHeight(), sh);
    }
}

TEST(DrawGrid, LinesStrictlyInsideThroughThePoint) {
    RecordingCanvas c(200, 100);
    c.SetScaleWidth(10);
    c.SetScaleHeight(5);
    c.SetScaleLeft(0);  // the left and the top edge fall on grid lines: not drawn
    c.SetScaleTop(-5);
    DrawGrid(c, {0, 0}, 1, true);
    // The scale runs from 0 to 10, so the lines at 0 and 10 lie on the edges and are left out.
    EXPECT_EQ(VerticalGridXs(c), (std::vector<double>{1, 2, 3, 4, 5, 6, 7, 8, 9}));
    // Horizontal lines are drawn in the shifted scale (origin at the point): y = -4 .. -1.
    EXPECT_EQ(HorizontalGridYs(c), (std::vector<double>{-4, -3, -2, -1}));
    // DrawGrid shifts the origin to the point while it draws, so the caller's left and top must be
    // put back afterwards.
    EXPECT_DOUBLE_EQ(c.ScaleLeft(), 0);
    EXPECT_DOUBLE_EQ(c.ScaleTop(), -5);
}

TEST(DrawGrid, ThroughAModelPointAndInFeet) {
    RecordingCanvas c(400, 200);
    c.SetScaleWidth(20);
    c.SetScaleHeight(10);
    c.SetScaleLeft(-10);
    c.SetScaleTop(-5);
    DrawGrid(c, {0.5f, 0}, 5, false);  // 5 ft = 1.524 m
    const std::vector<double> xs = VerticalGridXs(c);
    ASSERT_FALSE(xs.empty());
    for (size_t i = 1; i < xs.size(); ++i) EXPECT_NEAR(xs[i] - xs[i - 1], 1.524, 1e-6);
    // The line through the point is drawn at user 0 of the shifted scale, model x 0.5.
    // The lines are kept in a local: a pointer into OpsOf's temporary would dangle.
    const std::vector<CanvasOp> lines = c.OpsOf(CanvasOp::Kind::Line);
    const CanvasOp* origin = nullptr;
    for (const CanvasOp& op : lines)
        if (op.x1 == 0 && op.x2 == 0) origin = &op;
    ASSERT_NE(origin, nullptr);
    RecordingCanvas ref(400, 200);
    ref.SetScaleWidth(20);
    ref.SetScaleLeft(-10);
    // The user coordinates differ between the two scales, so the device position is compared: (0.5
    // + 10) * 20 pixels per unit = 210 pixels from the left.
    EXPECT_NEAR(origin->dx1, ref.ToDeviceX(0.5), 1e-9);
}

TEST(DrawGrid, UnusableSpacingDrawsNothing) {
    // The last spacing is 0.04 * 20 = 0.8 pixels, too fine to draw; the others are zero, negative
    // or not finite.
    const float spacings[] = {0.0f, -1.0f, std::nanf(""), std::numeric_limits<float>::infinity(),
                              0.04f /* below one pixel at 20 px/m */};
    for (float g : spacings) {
        RecordingCanvas c(200, 100);
        c.SetScaleWidth(10);
        c.SetScaleHeight(5);
        DrawGrid(c, {0, 0}, g, true);
        EXPECT_TRUE(c.Ops().empty()) << g;
        EXPECT_DOUBLE_EQ(c.ScaleLeft(), 0);
    }
}

}  // namespace
}  // namespace orpa
