// The room drawing and the line array drawing, on the default project.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "draw_test_util.h"
#include "drawing/array_drawing.h"
#include "drawing/qimage_canvas.h"
#include "drawing/recording_canvas.h"
#include "drawing/room_drawing.h"
#include "drawing/scale.h"
#include "project_fixture.h"
#include "text/strings.h"

namespace orpa {
namespace {

using test::NearUser;
using test::PixelAt;
using test::ProbeUser;

constexpr Rgb kRed = RgbHex(0xFF0000);
constexpr Rgb kBlue = RgbHex(0x0000FF);

TEST(RoomDrawing, SetupCentresTheRoomWithThirtyPixelsToSpare) {
    RecordingCanvas c(900, 300);
    Room room = test::DefaultRoom();
    const float ref[] = {2, 1};
    room.GBSetPointOfRef(ref);
    float rx = 0, ry = 0;
    ASSERT_TRUE(GRoomSetup(c, room, rx, ry, false, test::EnglishEnv()));
    // w = (30/900 + 1) * 30 = 31 m decides over h = (30/300 + 1) * 8 = 8.8 m.
    EXPECT_NEAR(c.ScaleWidth(), 31, 1e-5);
    EXPECT_NEAR(c.ScaleHeight(), 31.0 / 3, 1e-5);
    EXPECT_NEAR(rx, (c.ScaleWidth() - 30) / 2 + 2, 1e-4);
    EXPECT_NEAR(ry, (8 - 1) + (c.ScaleHeight() - 8) / 2, 1e-5);
    EXPECT_DOUBLE_EQ(c.ScaleLeft(), -rx);
    EXPECT_DOUBLE_EQ(c.ScaleTop(), -ry);
}

// The default room on a 1000 x 300 picture, drawn on the image.
struct RoomPicture {
    QImageCanvas c{1000, 300};
    Room room = test::DefaultRoom();
    float rx = 0, ry = 0;
    RoomPicture() { GDrawRoomBasic(c, room, rx, ry, test::EnglishEnv()); }
};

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

TEST(RoomDrawing, TextsAndTheirPositions) {
    RecordingCanvas c(1000, 300);
    const Room room = test::DefaultRoom();
    float rx = 0, ry = 0;
    GDrawRoomBasic(c, room, rx, ry, test::EnglishEnv());
    EXPECT_EQ(c.TextStrings(), (std::vector<std::string>{"Y", "X", "Scale : 5 m", "  <-Ref"}));
    const CanvasOp* y = c.FindText("Y");
    const CanvasOp* x = c.FindText("X");
    const CanvasOp* scale = c.FindText("Scale : 5 m");
    const CanvasOp* ref = c.FindText("  <-Ref");
    ASSERT_TRUE(y && x && scale && ref);
    const double cx = c.ToDeviceX(0), cy = c.ToDeviceY(0);  // the room's bottom-left corner
    EXPECT_NEAR(y->dx1, cx - 13, 1e-3);
    EXPECT_NEAR(y->dy1, cy - 28, 1e-3);
    EXPECT_EQ(y->colour, kRed);
    EXPECT_NEAR(x->dx1, cx + 20, 1e-3);
    EXPECT_NEAR(x->dy1, cy + 2, 1e-3);
    EXPECT_EQ(x->colour, kBlue);
    EXPECT_NEAR(scale->dx1, 4, 1e-9);
    EXPECT_NEAR(scale->dy1, 3, 1e-9);
    EXPECT_EQ(scale->colour, kBlack);
    EXPECT_NEAR(ref->x1, 0, 1e-9);
    EXPECT_NEAR(ref->y1, -0.01 * c.ScaleHeight(), 1e-9);
    // Left in the metric scale, line width 1, black.
    EXPECT_EQ(c.GetScaleMode(), ScaleMode::User);
    EXPECT_DOUBLE_EQ(c.ScaleLeft(), -rx);
    EXPECT_EQ(c.DrawWidth(), 1);
    EXPECT_EQ(c.ForeColor(), kBlack);
}

TEST(RoomDrawing, FeetScaleTextAndGrid) {
    RecordingCanvas c(1000, 300);
    DrawEnv env = test::EnglishEnv();
    env.bUnitsMeters = false;
    env.fGridUnitRoom = 16.4f;
    env.fmt.decimal = U',';
    float rx = 0, ry = 0;
    GDrawRoomBasic(c, test::DefaultRoom(), rx, ry, env);
    EXPECT_NE(c.FindText("Scale : 16,4 ft"), nullptr);
    std::vector<double> xs;
    for (const CanvasOp& op : c.OpsOf(CanvasOp::Kind::Line))
        if (op.colour == kGridGrey && op.x1 == op.x2) xs.push_back(op.x1);
    ASSERT_GE(xs.size(), 2u);
    EXPECT_NEAR(xs[1] - xs[0], 4.99872, 1e-5);
}

TEST(RoomDrawing, OnlyTheAreasInUse) {
    for (int n : {1, 2, 3}) {
        RecordingCanvas c(1000, 300);
        Room room = test::DefaultRoom();
        room.GBSetNumAreas(static_cast<int16_t>(n));
        GDrawAreas(c, room, test::EnglishEnv());
        int wide = 0;
        for (const CanvasOp& op : c.OpsOf(CanvasOp::Kind::Line)) wide += op.width == 2;
        EXPECT_EQ(wide, n);
    }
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

TEST(RoomDrawing, PictureOfNoSizeReportsTheError) {
    RecordingCanvas c(0, 0);
    std::vector<std::string> errors;
    DrawEnv env = test::EnglishEnv();
    env.onError = [&](const std::string& m) { errors.push_back(m); };
    float rx = 0, ry = 0;
    EXPECT_FALSE(GDrawRoomBasic(c, test::DefaultRoom(), rx, ry, env));
    EXPECT_EQ(errors, (std::vector<std::string>{"Error 380 in setuppbx"}));
    EXPECT_TRUE(std::isfinite(rx) && std::isfinite(ry));
}

TEST(RoomDrawing, TextsFromTheStringTable) {
    RecordingCanvas c(1000, 300);
    DrawEnv env;  // no lookup given: the program's string table
    float rx = 0, ry = 0;
    GDrawRoomBasic(c, test::DefaultRoom(), rx, ry, env);
    EXPECT_NE(c.FindText(MlLoadString(kStrScaleColonSpaced) + "5 m"), nullptr);
    EXPECT_NE(c.FindText(MlLoadString(kStrRefMarker)), nullptr);
}

// ---- Line array ------------------------------------------------------------------------

// The array alone on a picture 10 m x 10 m, pick point 3 m from the left and 1 m from the top.
struct ArrayPicture {
    SystemData sys = test::StandardSystem();
    LineArray array = test::DefaultArray(sys);
    static constexpr float kPickX = 3;
    float kPickY = 1;
    template <typename C>
    void Draw(C& c, bool detail) {
        InitPbxAspect(c);
        setuppbx(c, {10, 10});
        c.SetScaleLeft(0);
        c.SetScaleTop(0);
        DrawLineArray(c, array, sys, {kPickX, kPickY}, test::EnglishEnv(), detail);
    }
};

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

TEST(ArrayDrawing, FrameHolesChosenHoleAndHangingLine) {
    ArrayPicture a;
    RecordingCanvas c(800, 800);
    a.Draw(c, false);
    const CradleRec& cr = a.sys.cradle;
    int holes = 0, red = 0;
    for (const CanvasOp& op : c.OpsOf(CanvasOp::Kind::Circle)) {
        if (std::abs(op.r - cr.fHoleRadius) < 1e-7) ++holes;
        if (op.colour == kRed && std::abs(op.r - cr.fHoleRadius / 2) < 1e-7) ++red;
    }
    EXPECT_EQ(holes, cr.iNumHoles);
    EXPECT_EQ(red, 1);
    // The chosen hole hangs straight above the centre of mass, at the pick point.
    const std::vector<CanvasOp> circles = c.OpsOf(CanvasOp::Kind::Circle);
    const CanvasOp* chosen = nullptr;
    for (const CanvasOp& op : circles)
        if (op.colour == kRed) chosen = &op;
    ASSERT_NE(chosen, nullptr);
    EXPECT_NEAR(chosen->dx1, ArrayPicture::kPickX * c.PixelsPerUnitX(), 1e-3);
    EXPECT_NEAR(chosen->dy1, a.kPickY * c.PixelsPerUnitY(), 1e-3);
    const CanvasOp* com = nullptr;
    for (const CanvasOp& op : circles)
        if (std::abs(op.r - 0.05) < 1e-9) com = &op;
    ASSERT_NE(com, nullptr);
    EXPECT_NEAR(com->dx1, chosen->dx1, 0.5);  // hanging freely
    EXPECT_GT(com->dy1, chosen->dy1);
}

TEST(ArrayDrawing, DetailTextsNumberEveryBoxAndJoint) {
    ArrayPicture a;
    RecordingCanvas c(800, 800);
    a.Draw(c, true);
    std::vector<std::string> expected = {"Box 1"};
    const char* angles[] = {"0°", "0°", "1.5°", "1.5°", "1.5°", "3°",
                            "3°", "3°", "4.5°", "6°",   "7.5°"};
    for (int i = 2; i <= 12; ++i) {
        expected.push_back("Box " + std::to_string(i));
        expected.push_back(angles[i - 2]);
    }
    EXPECT_EQ(c.TextStrings(), expected);
    RecordingCanvas plain(800, 800);
    a.Draw(plain, false);
    EXPECT_TRUE(plain.TextStrings().empty());
}

// Direction in degrees of the first cabinet's front edge (the first line after the frame).
double FrontEdgeAngle(const RecordingCanvas& c) {
    const std::vector<CanvasOp> lines = c.OpsOf(CanvasOp::Kind::Line);
    const CanvasOp& e = lines.at(5);  // 4 frame edges and the hanging line come first
    return std::atan2(e.y2 - e.y1, e.x2 - e.x1) * 180 / M_PI;
}

TEST(ArrayDrawing, TrapezoidalTopCabinetTurnsFourAndAHalfDegreesFurther) {
    ArrayPicture straight, trapezoid;
    TypeList t = trapezoid.array.GIAGetAllType();
    t[0] = trapezoid.sys.types.giTypeSchraeg;
    trapezoid.array.GBSetAllType(t);
    trapezoid.array.GFACalcCOM(trapezoid.sys);
    // Hang both at the same frame angle: angle mode with the same first angle.
    for (ArrayPicture* p : {&straight, &trapezoid}) {
        p->array.GBSetAngleOrPin(false);
        AngleList al = p->array.GIAGetAllAngle();
        al[0] = -30;  // 3 degrees
        p->array.GBSetAllAngle(al);
        p->array.GFACalcCOM(p->sys);
    }
    RecordingCanvas cs(800, 800), ct(800, 800);
    straight.Draw(cs, false);
    trapezoid.Draw(ct, false);
    ASSERT_NEAR(straight.array.GFFirstAngle(straight.sys),
                trapezoid.array.GFFirstAngle(trapezoid.sys), 1e-6);
    double d = FrontEdgeAngle(ct) - FrontEdgeAngle(cs);
    EXPECT_NEAR(std::abs(d), 4.5, 1e-3);
}

TEST(ArrayDrawing, BassCabinetHasItsOutlineOnly) {
    ArrayPicture a;
    RecordingCanvas c(800, 800);
    InitPbxAspect(c);
    setuppbx(c, {10, 10});
    c.SetScaleLeft(0);
    c.SetScaleTop(0);
    const BoxPos next = DrawSpeakerBox(c, a.sys, {3, 1}, 0, a.sys.types.giTypeBass, 5, 1, true,
                                       true, 1.5f, test::EnglishEnv());
    EXPECT_EQ(c.OpsOf(CanvasOp::Kind::Line).size(), 4u);
    EXPECT_TRUE(c.OpsOf(CanvasOp::Kind::Arc).empty());
    EXPECT_TRUE(c.OpsOf(CanvasOp::Kind::FillBox).empty());
    EXPECT_EQ(c.TextStrings(), (std::vector<std::string>{"Box 5", "1.5°"}));
    const SpeakerGeom g = GetRotatedSpeaker(a.sys, 0, a.sys.types.giTypeBass, true);
    EXPECT_FLOAT_EQ(next.fX, 3 + g.tTopGS.fX);
    EXPECT_FLOAT_EQ(next.fY, 1 + g.tTopGS.fY);  // flown: the next cabinet hangs below
    EXPECT_DOUBLE_EQ(c.ScaleLeft(), 0);
    // A mid/high cabinet has its symbol, arc and red centre-of-mass dot.
    RecordingCanvas m(800, 800);
    DrawSpeakerBox(m, a.sys, {3, 1}, 0, a.sys.types.giTypeGerade, 1, 1, false, false, 0,
                   test::EnglishEnv());
    EXPECT_EQ(m.OpsOf(CanvasOp::Kind::Line).size(), 6u);
    EXPECT_EQ(m.OpsOf(CanvasOp::Kind::Arc).size(), 1u);
    ASSERT_EQ(m.OpsOf(CanvasOp::Kind::FillBox).size(), 1u);
    EXPECT_EQ(m.OpsOf(CanvasOp::Kind::FillBox)[0].colour, kRed);
}

TEST(ArrayDrawing, StackedArrayGoesUpWithAVerticalCentreOfMassLine) {
    ArrayPicture a;
    a.array.GBSetMounting(false);
    a.array.GBSetAngleOrPin(false);
    a.array.GFACalcCOM(a.sys);
    RecordingCanvas c(800, 800);
    InitPbxAspect(c);
    setuppbx(c, {10, 10});
    c.SetScaleLeft(0);
    c.SetScaleTop(0);
    DrawLineArray(c, a.array, a.sys, {3, 9}, test::EnglishEnv(), false);
    const std::vector<CanvasOp> lines = c.OpsOf(CanvasOp::Kind::Line);
    // The fifth line is the centre-of-mass line: vertical.
    ASSERT_GE(lines.size(), 5u);
    EXPECT_NEAR(lines[4].x1, lines[4].x2, 1e-6);
    EXPECT_EQ(lines[4].colour, kBlack);
    // Every cabinet line lies above the base point.
    for (size_t i = 5; i < lines.size(); ++i) {
        EXPECT_LE(lines[i].dy1, 9 * c.PixelsPerUnitY() + 1e-3);
        EXPECT_LE(lines[i].dy2, 9 * c.PixelsPerUnitY() + 1e-3);
    }
}

}  // namespace
}  // namespace orpa

namespace orpa {
namespace {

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
