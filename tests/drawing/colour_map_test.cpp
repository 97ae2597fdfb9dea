// Colours of the SPL map, its rendering and its legend, recorded on the canvas interface.
#include "drawing/colour_map.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "acoustics/spl_map.h"
#include "draw_test_util.h"
#include "drawing/array_drawing.h"
#include "drawing/recording_canvas.h"
#include "drawing/room_drawing.h"
#include "project_fixture.h"

namespace orpa {
namespace {

using test::Hex;
using test::MapColour;

// ---- Legend ----------------------------------------------------------------------------

struct LegendCase {
    const char* name;
    int pixelWidth;  // outer width = 15 twips per pixel
    float fMax, fMin;
    std::vector<std::string> labels;
    // Width of one segment in whole twips. The picture width is shared by one fewer than the
    // number of segments: 457 pixels are 6855 twips, and 6855 / 14 cut to a whole number is 489,
    // for 15 segments.
    double segTwips;
    int segments;
    int every;  // segments from one label to the next
};

TEST(HSVtoRGB, LevelsOnTheHueCircle) {
    struct Case {
        float level, fMax;
        uint32_t rgb;
    };
    // A span of 70 dB goes once round the hue circle, so 50 and 120 give the same red with fMax
    // 100. With fMax 0 the circle starts at -70 instead: -35 lies 35 dB above that start, just as
    // 85 lies 35 above 50, and both get the same colour. -75 is below the start and gets the red
    // found there.
    const Case cases[] = {
        {50, 100, 0xFF0000}, {60, 100, 0xFF00D6},  {80, 100, 0x008CFF},  {85, 100, 0x00FEFF},
        {90, 100, 0x00FF93}, {100, 100, 0x43FF00}, {110, 100, 0xFFDD00}, {120, 100, 0xFF0000},
        {-75, 0, 0xFF0000},  {-35, 0, 0x00FEFF},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Hex(MapColour(c.level, c.fMax)), Hex(RgbHex(c.rgb))) << c.level << " dB";
}

TEST(HSVtoRGB, HueWrapsAndIsWrittenBack) {
    // All of these are multiples of 256, a full turn, so they must come back as hue 0. The last
    // one is the smallest int32_t itself, which divides by 256 without a remainder.
    for (int32_t h : {-256, 256, 0, 512, std::numeric_limits<int32_t>::min() / 256 * 256}) {
        int32_t hue = h;
        EXPECT_EQ(HSVtoRGB(hue, 255, 255), RgbHex(0xFF0000)) << h;
        EXPECT_EQ(hue, 0) << h;
    }
    // The hue is passed by reference and comes back wrapped into 0 to 255, so -1 becomes 255.
    int32_t hue = -1;
    HSVtoRGB(hue, 255, 255);
    EXPECT_EQ(hue, 255);
    hue = std::numeric_limits<int32_t>::min();  // far below zero: no long walk
    HSVtoRGB(hue, 255, 255);
    EXPECT_TRUE(hue >= 0 && hue < 256);
    hue = 77;
    // With saturation 0 the hue has no effect and the value alone gives a grey.
    EXPECT_EQ(HSVtoRGB(hue, 0, 200), RgbOf(200, 200, 200));
}

TEST(HSVtoRGB, NonFiniteLevelsGetTheFloorColour) {
    for (float v : {std::nanf(""), std::numeric_limits<float>::infinity(),
                    -std::numeric_limits<float>::infinity()})
        EXPECT_EQ(MapColour(v, 100), RgbHex(0xFF0000));
}

TEST(RenderMapping, WrongSizedMapDrawsNothing) {
    RecordingCanvas c(200, 100);
    // A map of 2 by 3 needs 6 levels; with 5, drawing must stop before anything reaches the
    // canvas.
    std::vector<float> v(5, 80.0f);
    RenderMapping(c, MapLevels{v, 2, 3, 0, 0}, 90, 70, 1, 1, 0, 0, test::MapTextEnv());
    EXPECT_TRUE(c.Ops().empty());
}

TEST(RenderMapping, MaxMinTextsInTheTopLeftCorner) {
    RecordingCanvas c(600, 400);
    c.SetScaleWidth(30);
    c.SetScaleHeight(20);
    std::vector<float> v(4, 80.0f);
    std::string status;
    DrawEnv env = test::MapTextEnv();
    env.onStatus = [&](const std::string& s) { status = s; };
    // 71.25 is held exactly in a float, so it lies right between two decimals; the text expected
    // below is 71.2, not 71.3.
    RenderMapping(c, MapLevels{v, 2, 2, 0, 0}, 96.44f, 71.25f, 1, 1, -2, -3, env);
    EXPECT_EQ(status, "Rendering Mapping.");
    const std::vector<std::string> texts = c.TextStrings();
    // More texts may follow the four read-outs, so only a minimum is required and the first four
    // are compared.
    ASSERT_GE(texts.size(), 4u);
    EXPECT_EQ(std::vector<std::string>(texts.begin(), texts.begin() + 4),
              (std::vector<std::string>{"Max:", "96.4dB", "Min:", "71.2dB"}));
    const std::vector<CanvasOp> ops = c.Texts();
    // 1.8 % of 400 pixels is less than a text line: the lines are a text line apart.
    const double lineUnits = RecordingCanvas::kTextHeightPx * 20.0 / 400.0;
    for (int k = 0; k < 4; ++k) {
        const CanvasOp& t = ops[static_cast<size_t>(k)];
        EXPECT_NEAR(t.x1, -2 + 0.01 * 30, 1e-9);
        // The first line starts 1.2 times 1.8 % of the height below the top: -3 + 1.2 * 0.36 =
        // -2.568. That offset stays tied to the picture height even where the step between lines
        // is widened to 13 pixels.
        EXPECT_NEAR(t.y1, -3 + 1.2 * 0.018 * 20 + k * lineUnits, 1e-9);
    }
    // The origin of -2, -3 applies just while drawing; the caller's scale must be back at 0, 0.
    EXPECT_DOUBLE_EQ(c.ScaleLeft(), 0);
    EXPECT_DOUBLE_EQ(c.ScaleTop(), 0);
}

TEST(RenderMapping, MaxMinLinesNeverOverlapAndKeepTheirPlacesWhereTheyFit) {
    struct Case {
        int pixelsHigh;
        double wantStepPx;  // device pixels between two lines
    };
    // 1.8 % of the height, unless that is less than the 13-pixel text line.
    const Case cases[] = {{300, 13.0}, {700, 13.0}, {1000, 18.0}, {2000, 36.0}};
    for (const Case& k : cases) {
        RecordingCanvas c(600, k.pixelsHigh);
        c.SetScaleWidth(30);
        c.SetScaleHeight(20);
        std::vector<float> v(4, 80.0f);
        RenderMapping(c, MapLevels{v, 2, 2, 0, 0}, 96.44f, 71.25f, 1, 1, 0, 0, test::MapTextEnv());
        const std::vector<CanvasOp> ops = c.Texts();
        ASSERT_GE(ops.size(), 4u);
        EXPECT_NEAR(ops[0].dy1, 1.2 * 0.018 * k.pixelsHigh, 1e-6) << k.pixelsHigh;
        for (size_t i = 1; i < 4; ++i) {
            EXPECT_NEAR(ops[i].dy1 - ops[i - 1].dy1, k.wantStepPx, 1e-6) << k.pixelsHigh;
        }
    }
}

TEST(RenderMapping, DecimalSeparatorOfTheUser) {
    RecordingCanvas c(600, 400);
    std::vector<float> v(1, 80.0f);
    DrawEnv env = test::MapTextEnv();
    env.fmt.decimal = U',';
    RenderMapping(c, MapLevels{v, 1, 1, 0, 0}, 96.44f, 71.25f, 1, 1, 0, 0, env);
    // The separator comes from the format in the environment, so the read-out follows the user's
    // setting.
    EXPECT_NE(c.FindText("96,4dB"), nullptr);
}

TEST(DrawColorLegend, SegmentsAndLabelsThatNeverOverlap) {
    // The first case's labels run 71, 73, ... 97 on 15 segments (the last, 99, lies beyond
    // the right edge).
    std::vector<std::string> stepTwo;
    for (int v = 71; v <= 97; v += 2) stepTwo.push_back(std::to_string(v) + " ");
    // The recording canvas's text is 6 pixels a character: "71 " takes 18 pixels, "100 " 24;
    // a segment is at least 300 twips (20 pixels) wide.
    const LegendCase cases[] = {
        {"step 2", 457, 95.3f, 71.8f, stepTwo, 489, 15, 1},
        // The second segment lies beyond the right edge: its label is not drawn.
        {"equal whole levels", 400, 80.0f, 80.0f, {"80 "}, 6000, 2, 1},
        {"three-digit labels wider than a 21-pixel segment: every second one",
         150,
         105.5f,
         100.2f,
         {"100 ", "102 ", "104 "},  // "106 " would end 3 pixels beyond the right edge
         321,
         8,
         2},
        {"relative levels with a sign: every second one",
         150,
         -98.2f,
         -103.5f,
         {"-104 ", "-102 ", "-100 "},  // "-98 " would end beyond the right edge
         321,
         8,
         2},
    };
    for (const LegendCase& k : cases) {
        RecordingCanvas c(k.pixelWidth, 300);
        c.SetScaleWidth(k.pixelWidth / 40.0);  // metres, 40 pixels per metre
        c.SetScaleHeight(300 / 40.0);
        DrawColorLegend(c, k.fMax, k.fMin);
        EXPECT_EQ(c.TextStrings(), k.labels) << k.name;
        const std::vector<CanvasOp> boxes = c.OpsOf(CanvasOp::Kind::FillBox);
        ASSERT_EQ(boxes.size(), static_cast<size_t>(k.segments)) << k.name;
        const double kk = c.ScaleWidth() / c.Width();
        for (size_t s = 0; s < boxes.size(); ++s) {
            EXPECT_NEAR(boxes[s].x1, s * k.segTwips * kk, 1e-9) << k.name;
            EXPECT_NEAR(boxes[s].x2 - boxes[s].x1, k.segTwips * kk, 1e-9) << k.name;
            EXPECT_NEAR(boxes[s].y2, -345 * kk, 1e-9);  // 23 pixels above the bottom edge
        }
        // A label sits on its segment, in the text colour that reads on that segment.
        const std::vector<CanvasOp> texts = c.Texts();
        for (size_t i = 0; i < texts.size(); ++i) {
            const size_t s = i * static_cast<size_t>(k.every);
            ASSERT_LT(s, boxes.size()) << k.name;
            const CanvasOp& t = texts[i];
            EXPECT_NEAR(t.x1, s * k.segTwips * kk + (k.segTwips - 300) * kk / 2, 1e-9) << k.name;
            EXPECT_NEAR(t.y1, -230 * kk, 1e-9);
            EXPECT_EQ(Hex(t.colour), Hex(ReadableTextColour(boxes[s].colour))) << k.name;
            if (i > 0) {
                const CanvasOp& prev = texts[i - 1];
                EXPECT_LE(prev.dx1 + RecordingCanvas::kCharWidthPx * prev.text.size(), t.dx1)
                    << k.name << ": " << prev.text << " runs into " << t.text;
            }
        }
        EXPECT_DOUBLE_EQ(c.ScaleTop(), -c.ScaleHeight());
        EXPECT_DOUBLE_EQ(c.ScaleLeft(), 0);
        EXPECT_EQ(c.ForeColor(), kBlack) << "the picture's text colour is put back";
    }
}

// At every text size: the labels come after every segment (no segment paints over a label
// before it), none runs into the next, each lies whole inside the picture and on the strip.
TEST(DrawColorLegend, LabelsWholeAndClearOfEachOtherAtLargeFonts) {
    struct Levels {
        int pixelWidth;
        float fMax, fMin;
    };
    const Levels levels[] = {{457, 95.3f, 71.8f},
                             {760, 112.4f, 88.1f},
                             {300, 105.5f, 100.2f},
                             {900, -2.1f, -41.7f},
                             {1200, 118.0f, 64.0f}};
    for (const test::TextSize& font : test::kTextSizes) {
        for (const Levels& lv : levels) {
            const std::string what = std::string(font.name) + ", " + std::to_string(lv.pixelWidth) +
                                     " pixels, " + std::to_string(lv.fMin) + " to " +
                                     std::to_string(lv.fMax) + " dB";
            test::LargeTextCanvas c(lv.pixelWidth, 400, font.line, font.charWidth);
            c.SetScaleWidth(lv.pixelWidth / 40.0);
            c.SetScaleHeight(400 / 40.0);
            DrawColorLegend(c, lv.fMax, lv.fMin);
            const double perPx = c.ScaleWidth() / lv.pixelWidth;
            size_t lastBox = 0;
            double stripTop = 0;
            for (size_t i = 0; i < c.Ops().size(); ++i) {
                if (c.Ops()[i].kind != CanvasOp::Kind::FillBox) continue;
                lastBox = i;
                stripTop = c.Ops()[i].y2;
            }
            std::vector<const CanvasOp*> labels;
            for (size_t i = 0; i < c.Ops().size(); ++i) {
                const CanvasOp& op = c.Ops()[i];
                if (op.kind != CanvasOp::Kind::Text) continue;
                EXPECT_GT(i, lastBox) << what << ": a segment is painted over " << op.text;
                labels.push_back(&op);
            }
            ASSERT_GE(labels.size(), 2u) << what;
            for (size_t i = 0; i < labels.size(); ++i) {
                const CanvasOp& t = *labels[i];
                const double width = font.charWidth * t.text.size() * perPx;
                EXPECT_GE(t.x1, 0) << what << ": " << t.text;
                EXPECT_LE(t.x1 + width, c.ScaleWidth())
                    << what << ": " << t.text << " cut at the right";
                EXPECT_LE(t.y1 + font.line * perPx, 1e-9)
                    << what << ": " << t.text << " cut at the bottom";
                EXPECT_GE(t.y1, stripTop - 1e-9) << what << ": " << t.text << " above the strip";
                if (i > 0) {
                    const CanvasOp& prev = *labels[i - 1];
                    EXPECT_LE(prev.x1 + font.charWidth * prev.text.size() * perPx, t.x1 + 1e-9)
                        << what << ": " << prev.text << " runs into " << t.text;
                }
            }
        }
    }
}

TEST(DrawColorLegend, LabelsOnDarkBluesAreWhiteAndOnLightHuesBlack) {
    struct Case {
        Rgb background, text;
    };
    const Case cases[] = {
        {RgbHex(0x0000FF), kWhite}, {RgbHex(0x0008FF), kWhite}, {RgbHex(0x8000FF), kWhite},
        {RgbHex(0xFF0000), kBlack}, {RgbHex(0xFF00FF), kBlack}, {RgbHex(0x0080FF), kBlack},
        {RgbHex(0x00FFFF), kBlack}, {RgbHex(0x00FF00), kBlack}, {RgbHex(0xFFFF00), kBlack},
    };
    for (const Case& k : cases)
        EXPECT_EQ(Hex(ReadableTextColour(k.background)), Hex(k.text)) << Hex(k.background);
    // On the legend of a map from 71.8 to 95.3 dB: 73 dB is dark blue, 97 dB green.
    RecordingCanvas c(457, 300);
    DrawColorLegend(c, 95.3f, 71.8f);
    ASSERT_NE(c.FindText("73 "), nullptr);
    ASSERT_NE(c.FindText("97 "), nullptr);
    EXPECT_EQ(Hex(c.FindText("73 ")->colour), Hex(kWhite));
    EXPECT_EQ(Hex(c.FindText("97 ")->colour), Hex(kBlack));
}

TEST(DrawColorLegend, SegmentColoursRoundTheHue) {
    RecordingCanvas c(457, 300);
    DrawColorLegend(c, 95.3f, 71.8f);
    const std::vector<CanvasOp> boxes = c.OpsOf(CanvasOp::Kind::FillBox);
    ASSERT_EQ(boxes.size(), 15u);
    for (size_t s = 0; s < boxes.size(); ++s) {
        // The colour starts from the unrounded minimum of 71.8, although the first label reads 71.
        // For segment 0 this is 21.8 * -256 / 70, about -79.7; HSVtoRGB wraps such negative hues
        // round the circle.
        int32_t hue = ToInt32((s * 2 + 71.8 - 50) * (-256.0 / 70.0));
        EXPECT_EQ(Hex(boxes[s].colour), Hex(HSVtoRGB(hue, 255, 255))) << s;
    }
}

TEST(DrawColorLegend, NoRoomOrNonFiniteLevelsDrawNothing) {
    const float inf = std::numeric_limits<float>::infinity();
    struct Case {
        int w;
        float mx, mn;
    };
    // A picture of zero width has no room for a segment, and a single infinite or NaN level is
    // enough to leave the canvas untouched.
    for (const Case& k :
         {Case{0, 90, 70}, Case{400, inf, 70}, Case{400, 90, -inf}, Case{400, std::nanf(""), 70}}) {
        RecordingCanvas c(k.w, 100);
        DrawColorLegend(c, k.mx, k.mn);
        EXPECT_TRUE(c.Ops().empty()) << k.w << " " << k.mx << " " << k.mn;
    }
}

TEST(RenderMapping, ReadOutsStartBelowWhatIsShownAboveThemOnlyWhereTheyWouldOverlapIt) {
    struct Case {
        // Pixels at the top already taken by something else. The first read-out starts at the
        // larger of this and its usual offset, so the value matters just on low pictures.
        int pixelsHigh;
        double clearTopPx;
        double wantTopPx;
    };
    const Case cases[] = {
        {300, 16, 16},                   // 1.2 * 1.8 % of 300 = 6.48: moved down
        {700, 16, 16},                   // 15.12: moved down
        {1000, 16, 1.2 * 0.018 * 1000},  // 21.6: already below, unchanged
        {300, 0, 1.2 * 0.018 * 300},     // nothing above: unchanged
    };
    for (const Case& k : cases) {
        RecordingCanvas c(600, k.pixelsHigh);
        c.SetScaleWidth(30);
        c.SetScaleHeight(20);
        std::vector<float> v(4, 80.0f);
        RenderMapping(c, MapLevels{v, 2, 2, 0, 0}, 96.44f, 71.25f, 1, 1, -2, -3, test::MapTextEnv(),
                      k.clearTopPx);
        const std::vector<CanvasOp> ops = c.Texts();
        ASSERT_GE(ops.size(), 4u);
        EXPECT_EQ(ops[0].text, "Max:");
        EXPECT_NEAR(ops[0].dy1, k.wantTopPx, 1e-6) << k.pixelsHigh << " " << k.clearTopPx;
        // The four lines keep their spacing.
        const double step = std::max(0.018 * k.pixelsHigh, RecordingCanvas::kTextHeightPx);
        // From the first to the fourth line are three steps, 54 pixels at a height of 1000. Moving
        // the block down must shift all four lines alike, not squeeze them together.
        EXPECT_NEAR(ops[3].dy1 - ops[0].dy1, 3 * step, 1e-6) << k.pixelsHigh;
    }
}

// ---- Read-outs over the finished map view ------------------------------------------------

struct ReadoutCase {
    test::TextSize size;
    const char* where;
    std::array<float, 2> cradle;  // metres from the reference point, y up
    bool cornerClear;             // the array is far from the room's top-left corner
};

std::string ReadoutCaseName(const ReadoutCase& k) {
    std::string name = std::string(k.size.name) + "_" + k.where;
    for (char& ch : name)
        if (ch == ' ') ch = '_';
    return name;
}

void PrintTo(const ReadoutCase& k, std::ostream* os) {
    *os << ReadoutCaseName(k);
}

std::vector<ReadoutCase> ReadoutCases() {
    struct Where {
        const char* name;
        std::array<float, 2> cradle;
        bool cornerClear;
    };
    // The default project's array hangs from the ceiling at the room's left wall.
    const Where places[] = {
        {"default_array", test::DefaultArray(test::StandardSystem()).GFAGetCradleCoord(), false},
        {"under_the_ceiling_near_the_wall", {1.0f, 7.8f}, false},
        {"mid_room", {15.0f, 6.0f}, true}};
    std::vector<ReadoutCase> v;
    for (const test::TextSize& s : test::kTextSizes)
        for (const Where& w : places) v.push_back({s, w.name, w.cradle, w.cornerClear});
    return v;
}

class MapReadoutsOverTheView : public ::testing::TestWithParam<ReadoutCase> {};

// The map view as the Setup page builds it: the map without its read-outs and legend, the
// array at its pick point, the room and its grid over both, then the read-outs clear of the
// array and the legend. The read-outs' lines lie on neither each other nor anything the array
// paints, and nothing but the legend is painted after them.
TEST_P(MapReadoutsOverTheView, ClearOfEachOtherAndOfTheArray) {
    const ReadoutCase& k = GetParam();
    test::LargeTextCanvas c(900, 450, k.size.line, k.size.charWidth);
    const Room room = test::DefaultRoom();
    const SystemData sys = test::StandardSystem();
    LineArray array = test::DefaultArray(sys);
    ASSERT_TRUE(array.GBSetCradleCoord(k.cradle));
    const DrawEnv env = test::EnglishEnv();
    float refX = 0, refY = 0;
    ASSERT_TRUE(GRoomSetup(c, room, refX, refY, false, env));
    MapGridInput in = MapGridInputFor(room, c);
    in.fSPLResolution = 1;
    SummedMap map;
    map.grid = SetupMapGrid(in);
    ASSERT_TRUE(map.grid.bValid);
    map.faSPL.assign(static_cast<size_t>(map.grid.Cells()), 85.0f);
    map.fMax = 104.44f;
    map.fMin = 71.25f;
    const std::optional<MapReadouts> readouts = RenderMapping(c, map, env, false);
    ASSERT_TRUE(readouts.has_value());
    EXPECT_EQ(c.FindText("Max:"), nullptr) << "read-outs are printed last";

    const std::array<float, 2> pick{refX + k.cradle[0], refY - k.cradle[1]};
    const size_t arrayFrom = c.Ops().size();
    DrawLineArray(c, array, sys, pick, env, false);
    const size_t arrayTo = c.Ops().size();
    ASSERT_GT(arrayTo, arrayFrom);
    ASSERT_TRUE(GDrawRoomBasic(c, room, refX, refY, env, false, true));
    const size_t readoutsFrom = c.Ops().size();
    PrintMapReadouts(c, *readouts, LineArrayBounds(c, array, sys, pick, env));

    const std::vector<CanvasOp>& ops = c.Ops();
    ASSERT_GT(ops.size(), readoutsFrom + 4);
    // After the four lines, the legend: colour segments and their labels, over the grid.
    bool segments = false;
    for (size_t i = readoutsFrom + 4; i < ops.size(); ++i) {
        EXPECT_TRUE(ops[i].kind == CanvasOp::Kind::FillBox || ops[i].kind == CanvasOp::Kind::Text)
            << "op " << i << " after the read-outs is not the legend's";
        segments = segments || ops[i].kind == CanvasOp::Kind::FillBox;
    }
    EXPECT_TRUE(segments) << "the legend is drawn last";
    // Each line's box, less a rounding's worth (lines one text line apart touch).
    constexpr double kRounding = 1e-9;
    std::vector<DeviceBox> lines;
    for (size_t i = readoutsFrom; i < readoutsFrom + 4; ++i) {
        EXPECT_EQ(ops[i].text, readouts->lines[i - readoutsFrom]);
        lines.push_back({ops[i].dx1 + kRounding, ops[i].dy1 + kRounding,
                         ops[i].dx1 + c.TextWidthPx(ops[i].text) - kRounding,
                         ops[i].dy1 + c.TextHeightPx() - kRounding});
    }
    EXPECT_EQ(ops[readoutsFrom].text, "Max:");
    for (size_t a = 0; a < lines.size(); ++a)
        for (size_t b = a + 1; b < lines.size(); ++b)
            EXPECT_FALSE(lines[a].Overlaps(lines[b])) << "lines " << a << " and " << b;
    // What the array paints, op by op: a line or box within its corners, a circle within its
    // radius, each widened by half its pen.
    for (size_t i = arrayFrom; i < arrayTo; ++i) {
        const CanvasOp& op = ops[i];
        const double pen = op.width / 2.0;
        const bool round = op.kind == CanvasOp::Kind::Circle || op.kind == CanvasOp::Kind::Arc;
        const DeviceBox painted =
            round ? DeviceBox{op.dx1 - op.drx - pen, op.dy1 - op.dry - pen, op.dx1 + op.drx + pen,
                              op.dy1 + op.dry + pen}
                  : DeviceBox{std::min(op.dx1, op.dx2) - pen, std::min(op.dy1, op.dy2) - pen,
                              std::max(op.dx1, op.dx2) + pen, std::max(op.dy1, op.dy2) + pen};
        for (const DeviceBox& line : lines)
            EXPECT_FALSE(line.Overlaps(painted))
                << "read-out at " << line.left << "," << line.top << " on array op " << i << " at "
                << painted.left << "," << painted.top << "-" << painted.right << ","
                << painted.bottom;
    }
    // Inside the picture, and in the corner where the array leaves it free.
    for (const DeviceBox& line : lines) {
        EXPECT_GE(line.left, 0);
        EXPECT_LE(line.right, c.PixelWidth());
        EXPECT_GE(line.top, 0);
    }
    if (k.cornerClear) {
        EXPECT_NEAR(lines[0].left, readouts->x, 1e-6);
        EXPECT_NEAR(lines[0].top, readouts->y, 1e-6);
    }
}

INSTANTIATE_TEST_SUITE_P(TextSizes, MapReadoutsOverTheView, ::testing::ValuesIn(ReadoutCases()),
                         [](const auto& info) { return ReadoutCaseName(info.param); });

}  // namespace
}  // namespace orpa
