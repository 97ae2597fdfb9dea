// The room drawing and the line array drawing, on the default project.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "drawing/array_drawing.h"
#include "drawing/recording_canvas.h"
#include "drawing/room_drawing.h"
#include "drawing/scale.h"
#include "project_fixture.h"
#include "text/strings.h"

namespace orpa {
namespace {

using test::ArrayPicture;

// Draws the room picture and the line array picture on a RecordingCanvas and checks the operations
// it recorded. An operation carries its place in the canvas's own scale (x1, y1) and in device
// pixels (dx1, dy1), and a test reads whichever of the two the expected place is fixed in. Tests
// that call the array drawing directly first set the scale with InitPbxAspect, setuppbx and a left
// and top of 0. Operations are picked out by position, radius, colour or line width, so the
// drawing's order and style matter here. After an array's types, angles or mounting change,
// GFACalcCOM runs before it is drawn.
constexpr Rgb kRed = RgbHex(0xFF0000);
constexpr Rgb kBlue = RgbHex(0x0000FF);

// ---- Line array ------------------------------------------------------------------------

// Direction in degrees of the first cabinet's front edge (the first line after the frame).
double FrontEdgeAngle(const RecordingCanvas& c) {
    const std::vector<CanvasOp> lines = c.OpsOf(CanvasOp::Kind::Line);
    // Relies on the order in which DrawLineArray draws. Another line drawn before the first
    // cabinet would silently measure the wrong edge, while at() throws if fewer than six lines
    // were recorded.
    const CanvasOp& e = lines.at(5);  // 4 frame edges and the hanging line come first
    // The y axis points down, so a positive angle turns clockwise on the picture.
    return std::atan2(e.y2 - e.y1, e.x2 - e.x1) * 180 / M_PI;
}

TEST(RoomDrawing, SetupCentresTheRoomWithThirtyPixelsToSpare) {
    RecordingCanvas c(900, 300);
    Room room = test::DefaultRoom();
    // A reference point away from the corner makes its offset show up in both rx and ry.
    const float ref[] = {2, 1};
    room.GBSetPointOfRef(ref);
    float rx = 0, ry = 0;
    ASSERT_TRUE(GRoomSetup(c, room, rx, ry, false, test::EnglishEnv()));
    // w = (30/900 + 1) * 30 = 31 m decides over h = (30/300 + 1) * 8 = 8.8 m.
    EXPECT_NEAR(c.ScaleWidth(), 31, 1e-5);
    // The height follows from the picture's 3:1 shape: 31 / 3 = 10.33 m, which still holds the
    // required 8.8 m. Had the height decided, the width would be only 26.4 m, too little for 31 m.
    EXPECT_NEAR(c.ScaleHeight(), 31.0 / 3, 1e-5);
    // Half of the spare width plus the reference point's distance from the left wall: 0.5 + 2 =
    // 2.5 m.
    EXPECT_NEAR(rx, (c.ScaleWidth() - 30) / 2 + 2, 1e-4);
    // The reference point is 7 m below the ceiling, and half of the spare height lies above that:
    // 7 + 1.167 = 8.167 m.
    EXPECT_NEAR(ry, (8 - 1) + (c.ScaleHeight() - 8) / 2, 1e-5);
    // The reference point is the origin of the scale, so the left and top edges lie at minus its
    // distance from them.
    EXPECT_DOUBLE_EQ(c.ScaleLeft(), -rx);
    EXPECT_DOUBLE_EQ(c.ScaleTop(), -ry);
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
    // The pointers are dereferenced below, so a missing text has to end the test here.
    ASSERT_TRUE(y && x && scale && ref);
    const double cx = c.ToDeviceX(0), cy = c.ToDeviceY(0);  // the room's bottom-left corner
    // The axis letters keep a fixed distance in pixels from the corner whatever the scale, so they
    // are compared in device coordinates.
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
    // This offset is in the room's scale instead: 1 % of the picture height above the reference
    // point.
    EXPECT_NEAR(ref->y1, -0.01 * c.ScaleHeight(), 1e-9);
    // Left in the metric scale, line width 1, black.
    EXPECT_EQ(c.GetScaleMode(), ScaleMode::User);
    // The rx handed back and the scale left on the canvas have to agree, or whatever is drawn over
    // the room next would be shifted.
    EXPECT_DOUBLE_EQ(c.ScaleLeft(), -rx);
    EXPECT_EQ(c.DrawWidth(), 1);
    EXPECT_EQ(c.ForeColor(), kBlack);
}

TEST(RoomDrawing, FeetScaleTextAndGrid) {
    RecordingCanvas c(1000, 300);
    DrawEnv env = test::EnglishEnv();
    env.bUnitsMeters = false;
    // The grid unit is given in the displayed unit, here feet, and the text shows it with the
    // comma set below.
    env.fGridUnitRoom = 16.4f;
    env.fmt.decimal = U',';
    float rx = 0, ry = 0;
    GDrawRoomBasic(c, test::DefaultRoom(), rx, ry, env);
    EXPECT_NE(c.FindText("Scale : 16,4 ft"), nullptr);
    std::vector<double> xs;
    for (const CanvasOp& op : c.OpsOf(CanvasOp::Kind::Line))
        if (op.colour == kGridGrey && op.x1 == op.x2) xs.push_back(op.x1);
    ASSERT_GE(xs.size(), 2u);
    // The canvas scale stays metric even when feet are shown: 16.4 ft * 0.3048 = 4.99872 m between
    // neighbouring grid lines.
    EXPECT_NEAR(xs[1] - xs[0], 4.99872, 1e-5);
}

TEST(RoomDrawing, OnlyTheAreasInUse) {
    for (int n : {1, 2, 3}) {
        RecordingCanvas c(1000, 300);
        Room room = test::DefaultRoom();
        room.GBSetNumAreas(static_cast<int16_t>(n));
        GDrawAreas(c, room, test::EnglishEnv());
        int wide = 0;
        // The comparison adds 1 for each line of width 2, the width that marks an area line.
        for (const CanvasOp& op : c.OpsOf(CanvasOp::Kind::Line)) wide += op.width == 2;
        EXPECT_EQ(wide, n);
    }
}

TEST(RoomDrawing, PictureOfNoSizeReportsTheError) {
    RecordingCanvas c(0, 0);
    std::vector<std::string> errors;
    DrawEnv env = test::EnglishEnv();
    env.onError = [&](const std::string& m) { errors.push_back(m); };
    float rx = 0, ry = 0;
    EXPECT_FALSE(GDrawRoomBasic(c, test::DefaultRoom(), rx, ry, env));
    // Comparing the whole list also proves that the failure is reported just once.
    EXPECT_EQ(errors, (std::vector<std::string>{"Error 380 in setuppbx"}));
    // A caller that goes on after the failure still gets usable numbers and no result of a
    // division by zero.
    EXPECT_TRUE(std::isfinite(rx) && std::isfinite(ry));
}

TEST(RoomDrawing, TextsFromTheStringTable) {
    RecordingCanvas c(1000, 300);
    DrawEnv env;  // no lookup given: the program's string table
    float rx = 0, ry = 0;
    GDrawRoomBasic(c, test::DefaultRoom(), rx, ry, env);
    // The expected text comes from the same table, so the test does not depend on its wording.
    EXPECT_NE(c.FindText(MlLoadString(kStrScaleColonSpaced) + "5 m"), nullptr);
    EXPECT_NE(c.FindText(MlLoadString(kStrRefMarker)), nullptr);
}

TEST(ArrayDrawing, FrameHolesChosenHoleAndHangingLine) {
    ArrayPicture a;
    RecordingCanvas c(800, 800);
    a.Draw(c, false);
    const CradleRec& cr = a.sys.cradle;
    int holes = 0, red = 0;
    for (const CanvasOp& op : c.OpsOf(CanvasOp::Kind::Circle)) {
        // Only the radius counts here, so the chosen hole is included among the holes. Its red
        // mark has half the radius and is counted separately below.
        if (std::abs(op.r - cr.fHoleRadius) < 1e-7) ++holes;
        if (op.colour == kRed && std::abs(op.r - cr.fHoleRadius / 2) < 1e-7) ++red;
    }
    EXPECT_EQ(holes, cr.iNumHoles);
    EXPECT_EQ(red, 1);
    // The chosen hole hangs straight above the centre of mass, at the pick point.
    const std::vector<CanvasOp> circles = c.OpsOf(CanvasOp::Kind::Circle);
    // Points into the local copy of the circles, which therefore has to outlive it.
    const CanvasOp* chosen = nullptr;
    for (const CanvasOp& op : circles)
        if (op.colour == kRed) chosen = &op;
    ASSERT_NE(chosen, nullptr);
    // Plain multiplication without an offset works only while the scale's left and top are 0.
    EXPECT_NEAR(chosen->dx1, ArrayPicture::kPickX * c.PixelsPerUnitX(), 1e-3);
    EXPECT_NEAR(chosen->dy1, a.kPickY * c.PixelsPerUnitY(), 1e-3);
    const CanvasOp* com = nullptr;
    for (const CanvasOp& op : circles)
        if (std::abs(op.r - 0.05) < 1e-9) com = &op;
    ASSERT_NE(com, nullptr);
    EXPECT_NEAR(com->dx1, chosen->dx1, 0.5);  // hanging freely
    // Device y grows downwards, so the centre of mass lies below the hole.
    EXPECT_GT(com->dy1, chosen->dy1);
}

TEST(ArrayDrawing, DetailTextsNumberEveryBoxAndJoint) {
    ArrayPicture a;
    RecordingCanvas c(800, 800);
    a.Draw(c, true);
    std::vector<std::string> expected = {"Box 1"};
    const char* angles[] = {"0°", "0°", "1.5°", "1.5°", "1.5°", "3°",
                            "3°", "3°", "4.5°", "6°",   "7.5°"};
    // Box i is followed by the angle of the joint to the box above it, so 12 boxes give 11 angles:
    // "Box 2" comes with angles[0] and "Box 12" with angles[10], 7.5°. Box 1 has no joint before
    // it.
    for (int i = 2; i <= 12; ++i) {
        expected.push_back("Box " + std::to_string(i));
        expected.push_back(angles[i - 2]);
    }
    EXPECT_EQ(c.TextStrings(), expected);
    RecordingCanvas plain(800, 800);
    a.Draw(plain, false);
    EXPECT_TRUE(plain.TextStrings().empty());
}

TEST(ArrayDrawing, TrapezoidalTopCabinetTurnsFourAndAHalfDegreesFurther) {
    ArrayPicture straight, trapezoid;
    TypeList t = trapezoid.array.GIAGetAllType();
    t[0] = trapezoid.sys.types.giTypeSchraeg;
    trapezoid.array.GBSetAllType(t);
    // The centre of mass depends on the cabinet types, so it is worked out again after the change.
    trapezoid.array.GFACalcCOM(trapezoid.sys);
    // Hang both at the same frame angle: angle mode with the same first angle.
    for (ArrayPicture* p : {&straight, &trapezoid}) {
        // On a pin the frame tilts until the centre of mass hangs under the hole, so the two
        // arrays could hang differently. A given first angle leaves the cabinet's shape as the
        // only difference.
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
    // Only the size of the turn is checked, not its direction.
    EXPECT_NEAR(std::abs(d), 4.5, 1e-3);
}

TEST(ArrayDrawing, BassCabinetHasItsOutlineOnly) {
    ArrayPicture a;
    RecordingCanvas c(800, 800);
    InitPbxAspect(c);
    setuppbx(c, {10, 10});
    // With left and top at 0, the position {3, 1} counts from the picture's top left corner.
    c.SetScaleLeft(0);
    c.SetScaleTop(0);
    const BoxPos next = DrawSpeakerBox(c, a.sys, {3, 1}, 0, a.sys.types.giTypeBass, 5, 1, true,
                                       true, 1.5f, test::EnglishEnv());
    EXPECT_EQ(c.OpsOf(CanvasOp::Kind::Line).size(), 4u);
    EXPECT_TRUE(c.OpsOf(CanvasOp::Kind::Arc).empty());
    EXPECT_TRUE(c.OpsOf(CanvasOp::Kind::FillBox).empty());
    EXPECT_EQ(c.TextStrings(), (std::vector<std::string>{"Box 5", "1.5°"}));
    const SpeakerGeom g = GetRotatedSpeaker(a.sys, 0, a.sys.types.giTypeBass, true);
    // The box returns where the next one starts: its own position plus the offset that
    // GetRotatedSpeaker gives for the same angle, type and mounting.
    EXPECT_FLOAT_EQ(next.fX, 3 + g.tTopGS.fX);
    EXPECT_FLOAT_EQ(next.fY, 1 + g.tTopGS.fY);  // flown: the next cabinet hangs below
    EXPECT_DOUBLE_EQ(c.ScaleLeft(), 0);
    // A mid/high cabinet has its symbol, arc and red centre-of-mass dot.
    RecordingCanvas m(800, 800);
    DrawSpeakerBox(m, a.sys, {3, 1}, 0, a.sys.types.giTypeGerade, 1, 1, false, false, 0,
                   test::EnglishEnv());
    // Two lines more than the four of the outline seen on the bass cabinet. With the details off
    // no label is asked for, and the unscaled canvas is enough for counting operations.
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
    // The base point lies near the bottom of the 10-unit picture because a stacked array grows
    // upwards from it.
    DrawLineArray(c, a.array, a.sys, {3, 9}, test::EnglishEnv(), false);
    const std::vector<CanvasOp> lines = c.OpsOf(CanvasOp::Kind::Line);
    // The fifth line is the centre-of-mass line: vertical.
    ASSERT_GE(lines.size(), 5u);
    EXPECT_NEAR(lines[4].x1, lines[4].x2, 1e-6);
    EXPECT_EQ(lines[4].colour, kBlack);
    // Every cabinet line lies above the base point.
    for (size_t i = 5; i < lines.size(); ++i) {
        // Smaller device y is higher, and the small allowance absorbs float rounding at the base
        // point itself.
        EXPECT_LE(lines[i].dy1, 9 * c.PixelsPerUnitY() + 1e-3);
        EXPECT_LE(lines[i].dy2, 9 * c.PixelsPerUnitY() + 1e-3);
    }
}

// A standard array of 24 mid/high and 8 bass cabinets (32 positions), flown or stacked,
// every joint at the given splay index (or cycling through all seven).
LineArray ThirtyTwoCabinets(const SystemData& sys, int splay, bool flown) {
    LineArray a = test::DefaultArray(sys);
    EXPECT_TRUE(a.GBSetNumGerade(12));
    EXPECT_TRUE(a.GBSetNumSchraeg(12));
    EXPECT_TRUE(a.GBSetNumSpeakers(24));
    EXPECT_TRUE(a.GBSetNumBass(8));
    a.GBSetMounting(flown);
    AngleList angles{};
    for (int i = 0; i < kNumPositions; ++i)
        angles[static_cast<size_t>(i)] = static_cast<int16_t>(splay >= 0 ? splay : i % 7);
    a.GBSetAllAngle(angles);
    TypeList types{};
    for (int i = 0; i < kNumPositions; ++i)
        types[static_cast<size_t>(i)] = static_cast<int16_t>(i < 24 ? i % 2 : 2);
    a.GBSetAllType(types);
    // Comes last because it works from the counts, mounting, angles and types set above.
    a.GFACalcCOM(sys);
    EXPECT_EQ(a.NumUsed(), 32);
    return a;
}

// The rigging pictures' layout: the bounds widened by 5 %, centred across, 4 % of the
// array's height above it (a stacked array one picture height lower).
PointXY RigExtent(const std::array<float, 4>& b) {
    // The bounds are two opposite corners, (b[0], b[1]) and (b[2], b[3]). A width of 4 becomes
    // 4.2.
    return {std::abs((b[0] - b[2]) * 1.05f), std::abs((b[1] - b[3]) * 1.05f)};
}
std::array<float, 2> RigOrigin(const std::array<float, 4>& b, double sw, double sh, bool flown) {
    const double w = b[0] - b[2], h = b[1] - b[3];
    // Example across: w = 4, b[2] = -1 and sw = 5 give 0.4 + 0.1 + 1 = 1.5, so the array reaches
    // from 0.5 to 4.5, centred in 5.
    return {static_cast<float>((sw - w * 1.05) * 0.5 + w * 0.025 - b[2]),
            static_cast<float>(h * 0.04 - b[3] + (flown ? 0 : sh))};
}

// Texts whose device box leaves the picture.
std::vector<std::string> ClippedTexts(const RecordingCanvas& c) {
    std::vector<std::string> out;
    for (const CanvasOp& t : c.Texts()) {
        // size() counts bytes, so the two-byte degree sign makes an angle's box one character
        // wider than its text.
        const double right = t.dx1 + RecordingCanvas::kCharWidthPx * t.text.size();
        const double bottom = t.dy1 + RecordingCanvas::kTextHeightPx;
        if (t.dx1 < 0 || t.dy1 < 0 || right > c.PixelWidth() || bottom > c.PixelHeight())
            out.push_back(t.text);
    }
    return out;
}

TEST(ArrayDrawing, TheDetailedPictureHoldsEveryLabelAndKeepsItsScaleWhereTheyFit) {
    const SystemData sys = test::StandardSystem();
    struct Case {
        const char* what;
        LineArray array;
        int w, h;
        bool widened;  // the plain extent clips a label
    };
    const Case cases[] = {
        {"32 cabinets curving round, flown", ThirtyTwoCabinets(sys, -1, true), 1009, 750, true},
        {"32 cabinets at 1.5 degrees, flown", ThirtyTwoCabinets(sys, 1, true), 1009, 750, false},
        {"32 cabinets curving round, small picture", ThirtyTwoCabinets(sys, -1, true), 500, 380,
         true},
        {"32 cabinets stacked", ThirtyTwoCabinets(sys, 1, false), 1009, 750, false},
        {"the default twelve cabinets", test::DefaultArray(sys), 1009, 750, false},
    };
    for (const Case& k : cases) {
        const std::array<float, 4> b = k.array.GFAGetBounds(sys);
        const bool flown = k.array.GBGetMounting();
        // The origin is a function of the scale because fitting may change the scale, and the
        // array has to be centred anew for it.
        auto origin = [&](double sw, double sh) { return RigOrigin(b, sw, sh, flown); };
        // The extent alone.
        RecordingCanvas plain(k.w, k.h);
        InitPbxAspect(plain);
        ASSERT_TRUE(setuppbx(plain, RigExtent(b)));
        plain.SetScaleLeft(0);
        plain.SetScaleTop(0);
        DrawLineArray(plain, k.array, sys, origin(plain.ScaleWidth(), plain.ScaleHeight()),
                      test::EnglishEnv(), true);
        // Confirms the premise of the case: the plain extent really clips a label, or really does
        // not.
        EXPECT_EQ(!ClippedTexts(plain).empty(), k.widened) << k.what;
        // Fitted: nothing clipped; the scale changes only where something was.
        RecordingCanvas c(k.w, k.h);
        const FittedArray fit =
            FitDetailedLineArray(c, k.array, sys, RigExtent(b), origin, test::EnglishEnv());
        ASSERT_TRUE(fit.bScaled) << k.what;
        EXPECT_DOUBLE_EQ(c.ScaleLeft(), 0);
        EXPECT_DOUBLE_EQ(c.ScaleTop(), 0);
        DrawLineArray(c, k.array, sys, fit.origin, test::EnglishEnv(), true);
        EXPECT_EQ(ClippedTexts(c), std::vector<std::string>{}) << k.what;
        if (k.widened) {
            // More units over the same pixels draw the array smaller, while the labels keep their
            // pixel size and gain room at the edges.
            EXPECT_GT(c.ScaleHeight(), plain.ScaleHeight()) << k.what;
            // Widened no more than needed: within a few per cent of the plain scale.
            EXPECT_LT(c.ScaleHeight(), plain.ScaleHeight() * 1.15) << k.what;
        } else {
            EXPECT_DOUBLE_EQ(c.ScaleHeight(), plain.ScaleHeight()) << k.what;
            EXPECT_DOUBLE_EQ(c.ScaleWidth(), plain.ScaleWidth()) << k.what;
        }
        // The origin has to belong to the final scale, not to one tried on the way.
        EXPECT_EQ(fit.origin, origin(c.ScaleWidth(), c.ScaleHeight())) << k.what;
    }
}

TEST(ArrayDrawing, FittingAPictureThatRefusesAScaleReportsIt) {
    const SystemData sys = test::StandardSystem();
    RecordingCanvas c(400, 300);
    std::vector<std::string> errors;
    DrawEnv env = test::EnglishEnv();
    env.onError = [&](const std::string& m) { errors.push_back(m); };
    const FittedArray fit = FitDetailedLineArray(
        c, test::DefaultArray(sys), sys, PointXY{0, 0},
        [](double, double) {
            return std::array<float, 2>{1, 2};
        },
        env);
    EXPECT_FALSE(fit.bScaled);
    EXPECT_EQ(errors, std::vector<std::string>{"Error 380 in setuppbx"});
    // Even without a scale the caller gets the origin its own function returned.
    EXPECT_EQ(fit.origin, (std::array<float, 2>{1, 2}));
}

}  // namespace
}  // namespace orpa
