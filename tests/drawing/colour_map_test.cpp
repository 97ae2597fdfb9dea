// Colours of the SPL map, its rendering into the image and its legend.
#include "drawing/colour_map.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "draw_test_util.h"
#include "drawing/qimage_canvas.h"
#include "drawing/recording_canvas.h"
#include "drawing/room_drawing.h"

namespace orpa {
namespace {

using test::Hex;
using test::ProbeUser;

DrawEnv TestEnv() {
    DrawEnv env;
    env.text = [](int id) {
        switch (id) {
            case 237:
                return std::string("Rendering Mapping.");
            case 239:
                return std::string("Max:");
            case 240:
                return std::string("Min:");
            default:
                return std::string("#") + std::to_string(id);
        }
    };
    return env;
}

Rgb MapColour(float level, float fMax) {
    int32_t hue = LevelHue(level, HueScaleFor(fMax), false);
    return HSVtoRGB(hue, 255, 255);
}

TEST(HSVtoRGB, LevelsOnTheHueCircle) {
    struct Case {
        float level, fMax;
        uint32_t rgb;
    };
    const Case cases[] = {
        {50, 100, 0xFF0000}, {60, 100, 0xFF00D6},  {80, 100, 0x008CFF},  {85, 100, 0x00FEFF},
        {90, 100, 0x00FF93}, {100, 100, 0x43FF00}, {110, 100, 0xFFDD00}, {120, 100, 0xFF0000},
        {-75, 0, 0xFF0000},  {-35, 0, 0x00FEFF},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Hex(MapColour(c.level, c.fMax)), Hex(RgbHex(c.rgb))) << c.level << " dB";
}

TEST(HSVtoRGB, HueWrapsAndIsWrittenBack) {
    for (int32_t h : {-256, 256, 0, 512, std::numeric_limits<int32_t>::min() / 256 * 256}) {
        int32_t hue = h;
        EXPECT_EQ(HSVtoRGB(hue, 255, 255), RgbHex(0xFF0000)) << h;
        EXPECT_EQ(hue, 0) << h;
    }
    int32_t hue = -1;
    HSVtoRGB(hue, 255, 255);
    EXPECT_EQ(hue, 255);
    hue = std::numeric_limits<int32_t>::min();  // far below zero: no long walk
    HSVtoRGB(hue, 255, 255);
    EXPECT_TRUE(hue >= 0 && hue < 256);
    hue = 77;
    EXPECT_EQ(HSVtoRGB(hue, 0, 200), RgbOf(200, 200, 200));
}

TEST(HSVtoRGB, NonFiniteLevelsGetTheFloorColour) {
    for (float v : {std::nanf(""), std::numeric_limits<float>::infinity(),
                    -std::numeric_limits<float>::infinity()})
        EXPECT_EQ(MapColour(v, 100), RgbHex(0xFF0000));
}

// A 10 m x 5 m room on a 500 x 300 pixel picture at 40 pixels per metre, its top-left
// corner 1 m right of and 1 m below the picture's top-left corner.
struct MapFixture {
    QImageCanvas canvas{500, 300};
    std::vector<float> levels;
    MapLevels map;
    static constexpr float kCell = 0.5f;
    MapFixture(int nx, int ny, float marginX, float marginY) {
        canvas.SetScaleWidth(12.5);
        canvas.SetScaleHeight(7.5);
        canvas.SetScaleLeft(-3);
        canvas.SetScaleTop(-4);
        levels.resize(static_cast<size_t>(nx * ny));
        for (int iy = 0; iy < ny; ++iy)
            for (int ix = 0; ix < nx; ++ix)
                levels[static_cast<size_t>(iy * nx + ix)] = 60.0f + ix + 2.0f * iy;
        map = MapLevels{levels, nx, ny, marginX, marginY};
    }
    // Renders, checks that the caller's scale came back, and takes the rendering's scale
    // (room top-left corner at user (0, 0)) for the probes.
    void Render() {
        RenderMapping(canvas, map, 100, 60, kCell, kCell, -1, -1, TestEnv());
        EXPECT_DOUBLE_EQ(canvas.ScaleLeft(), -3);
        EXPECT_DOUBLE_EQ(canvas.ScaleTop(), -4);
        canvas.SetScaleLeft(-1);
        canvas.SetScaleTop(-1);
    }
};

TEST(RenderMapping, CellColourAtItsCentreAndScaleRestored) {
    // 19 x 9 cells of 0.5 m with margins 0.25 m: the room is 10 m x 5 m.
    MapFixture f(19, 9, 0.25f, 0.25f);
    f.Render();
    // Cell (ix, iy) has its centre at (0.25 + 0.5 ix + 0.25, 0.25 + 0.5 iy + 0.25).
    for (auto [ix, iy] : {std::pair{3, 4}, std::pair{10, 2}, std::pair{17, 7}}) {
        const double x = 0.5 + 0.5 * ix, y = 0.5 + 0.5 * iy;
        EXPECT_EQ(Hex(ProbeUser(f.canvas, x, y)), Hex(MapColour(f.map.At(ix, iy), 100)))
            << ix << "," << iy;
    }
}

TEST(RenderMapping, MapCoversTheRoomUpToAllFourWalls) {
    MapFixture f(19, 9, 0.25f, 0.25f);
    f.Render();
    const double e = 0.03;  // a little more than one pixel inside each wall
    // Room corners: x from 0 to 10, y from 0 to 5.
    EXPECT_EQ(ProbeUser(f.canvas, e, e), MapColour(f.map.At(0, 0), 100));
    EXPECT_EQ(ProbeUser(f.canvas, 10 - e, e), MapColour(f.map.At(18, 0), 100));
    EXPECT_EQ(ProbeUser(f.canvas, e, 5 - e), MapColour(f.map.At(0, 8), 100));
    EXPECT_EQ(ProbeUser(f.canvas, 10 - e, 5 - e), MapColour(f.map.At(18, 8), 100));
    EXPECT_EQ(ProbeUser(f.canvas, 5, e), MapColour(f.map.At(9, 0), 100));
    EXPECT_EQ(ProbeUser(f.canvas, 5, 5 - e), MapColour(f.map.At(9, 8), 100));
    // And not beyond: the pixels just outside the walls keep the background.
    EXPECT_EQ(ProbeUser(f.canvas, -e, 2), kWhite);
    EXPECT_EQ(ProbeUser(f.canvas, 10 + e, 2), kWhite);
    EXPECT_EQ(ProbeUser(f.canvas, 5, -e), kWhite);
    EXPECT_EQ(ProbeUser(f.canvas, 5, 5 + e), kWhite);
}

TEST(RenderMapping, SingleCellFillsTheRoom) {
    MapFixture f(1, 1, 4.75f, 2.25f);  // one 0.5 m cell in the middle of the 10 x 5 m room
    f.Render();
    const Rgb c = MapColour(f.map.At(0, 0), 100);
    EXPECT_EQ(ProbeUser(f.canvas, 0.05, 0.05), c);
    EXPECT_EQ(ProbeUser(f.canvas, 9.95, 4.95), c);
    EXPECT_EQ(ProbeUser(f.canvas, 5, 2.5), c);
}

TEST(RenderMapping, WrongSizedMapDrawsNothing) {
    RecordingCanvas c(200, 100);
    std::vector<float> v(5, 80.0f);
    RenderMapping(c, MapLevels{v, 2, 3, 0, 0}, 90, 70, 1, 1, 0, 0, TestEnv());
    EXPECT_TRUE(c.Ops().empty());
}

TEST(RenderMapping, MaxMinTextsInTheTopLeftCorner) {
    RecordingCanvas c(600, 400);
    c.SetScaleWidth(30);
    c.SetScaleHeight(20);
    std::vector<float> v(4, 80.0f);
    std::string status;
    DrawEnv env = TestEnv();
    env.onStatus = [&](const std::string& s) { status = s; };
    RenderMapping(c, MapLevels{v, 2, 2, 0, 0}, 96.44f, 71.25f, 1, 1, -2, -3, env);
    EXPECT_EQ(status, "Rendering Mapping.");
    const std::vector<std::string> texts = c.TextStrings();
    ASSERT_GE(texts.size(), 4u);
    EXPECT_EQ(std::vector<std::string>(texts.begin(), texts.begin() + 4),
              (std::vector<std::string>{"Max:", "96.4dB", "Min:", "71.2dB"}));
    const std::vector<CanvasOp> ops = c.Texts();
    // 1.8 % of 400 pixels is less than a text line: the lines are a text line apart.
    const double lineUnits = RecordingCanvas::kTextHeightPx * 20.0 / 400.0;
    for (int k = 0; k < 4; ++k) {
        const CanvasOp& t = ops[static_cast<size_t>(k)];
        EXPECT_NEAR(t.x1, -2 + 0.01 * 30, 1e-9);
        EXPECT_NEAR(t.y1, -3 + 1.2 * 0.018 * 20 + k * lineUnits, 1e-9);
    }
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
        RenderMapping(c, MapLevels{v, 2, 2, 0, 0}, 96.44f, 71.25f, 1, 1, 0, 0, TestEnv());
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
    DrawEnv env = TestEnv();
    env.fmt.decimal = U',';
    RenderMapping(c, MapLevels{v, 1, 1, 0, 0}, 96.44f, 71.25f, 1, 1, 0, 0, env);
    EXPECT_NE(c.FindText("96,4dB"), nullptr);
}

// ---- Legend ----------------------------------------------------------------------------

struct LegendCase {
    const char* name;
    int pixelWidth;  // outer width = 15 twips per pixel
    float fMax, fMin;
    std::vector<std::string> labels;
    double segTwips;
    int segments;
    int every;  // segments from one label to the next
};

TEST(DrawColorLegend, SegmentsAndLabelsThatNeverOverlap) {
    // The first case's labels run 71, 73, ... 99 (15 segments).
    std::vector<std::string> stepTwo;
    for (int v = 71; v <= 99; v += 2) stepTwo.push_back(std::to_string(v) + " ");
    // The recording canvas's text is 6 pixels a character: "71 " takes 18 pixels, "100 " 24;
    // a segment is at least 300 twips (20 pixels) wide.
    const LegendCase cases[] = {
        {"step 2", 457, 95.3f, 71.8f, stepTwo, 489, 15, 1},
        {"equal whole levels", 400, 80.0f, 80.0f, {"80 ", "81 "}, 6000, 2, 1},
        {"three-digit labels wider than a 21-pixel segment: every second one",
         150,
         105.5f,
         100.2f,
         {"100 ", "102 ", "104 ", "106 "},
         321,
         8,
         2},
        {"relative levels with a sign: every second one",
         150,
         -98.2f,
         -103.5f,
         {"-104 ", "-102 ", "-100 ", "-98 "},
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
    // On the legend of a map from 71.8 to 95.3 dB: 73 dB is dark blue, 99 dB yellow-green.
    RecordingCanvas c(457, 300);
    DrawColorLegend(c, 95.3f, 71.8f);
    ASSERT_NE(c.FindText("73 "), nullptr);
    ASSERT_NE(c.FindText("99 "), nullptr);
    EXPECT_EQ(Hex(c.FindText("73 ")->colour), Hex(kWhite));
    EXPECT_EQ(Hex(c.FindText("99 ")->colour), Hex(kBlack));
}

TEST(DrawColorLegend, SegmentColoursRoundTheHue) {
    RecordingCanvas c(457, 300);
    DrawColorLegend(c, 95.3f, 71.8f);
    const std::vector<CanvasOp> boxes = c.OpsOf(CanvasOp::Kind::FillBox);
    ASSERT_EQ(boxes.size(), 15u);
    for (size_t s = 0; s < boxes.size(); ++s) {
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
    for (const Case& k :
         {Case{0, 90, 70}, Case{400, inf, 70}, Case{400, 90, -inf}, Case{400, std::nanf(""), 70}}) {
        RecordingCanvas c(k.w, 100);
        DrawColorLegend(c, k.mx, k.mn);
        EXPECT_TRUE(c.Ops().empty()) << k.w << " " << k.mx << " " << k.mn;
    }
}

TEST(RenderMapping, Screenshot) {
    // A made-up level field over a 30 m x 12 m room on a 900 x 400 picture.
    QImageCanvas c(900, 400);
    c.SetScaleWidth(33.75);
    c.SetScaleHeight(15);
    c.SetScaleLeft(-1.5);
    c.SetScaleTop(-1.5);
    const int nx = 300, ny = 120;
    std::vector<float> v(static_cast<size_t>(nx * ny));
    for (int iy = 0; iy < ny; ++iy)
        for (int ix = 0; ix < nx; ++ix) {
            const double x = ix * 0.1 + 0.05, y = iy * 0.1 + 0.05;
            v[static_cast<size_t>(iy * nx + ix)] =
                static_cast<float>(110 - 20 * std::log10(1 + std::hypot(x - 1, y - 2)) -
                                   0.3 * std::abs(y - 6 - 0.1 * x));
        }
    float mx = v[0], mn = v[0];
    for (float l : v) {
        mx = std::max(mx, l);
        mn = std::min(mn, l);
    }
    RenderMapping(c, MapLevels{v, nx, ny, 0, 0}, mx, mn, 0.1f, 0.1f, -1.5, -1.5, TestEnv());
    // Cells near the source and far from it, away from the read-outs and the legend, show
    // their own level's colour at their centre (the room's top-left corner is user (0, 0)).
    for (auto [ix, iy] : {std::pair{12, 22}, std::pair{150, 60}, std::pair{290, 100}}) {
        const float level = v[static_cast<size_t>(iy * nx + ix)];
        EXPECT_EQ(Hex(ProbeUser(c, ix * 0.1 + 0.05, iy * 0.1 + 0.05)), Hex(MapColour(level, mx)))
            << ix << "," << iy;
    }
    EXPECT_NE(ProbeUser(c, 1.25, 2.25), ProbeUser(c, 29.05, 10.05));
    test::SaveScreenshot(c.Image(), "colour_map");
}

}  // namespace
}  // namespace orpa

namespace orpa {
namespace {

TEST(RenderMapping, SummedMapOfTheEngineOnTheRoomPicture) {
    // A 10 m x 5 m room with its reference point at (2, 1), shown 40 pixels per metre with the
    // reference point 3 m from the left and 5 m from the top edge.
    QImageCanvas c(500, 300);
    c.SetScaleWidth(12.5);
    c.SetScaleHeight(7.5);
    c.SetScaleLeft(-3);
    c.SetScaleTop(-5);
    MapGridInput in;
    in.fRoomW = 10;
    in.fRoomH = 5;
    in.fRefX = 2;
    in.fRefY = 1;
    in.fScaleW = 12.5f;
    in.fScaleH = 7.5f;
    in.iPixelsW = 500;
    in.iPixelsH = 300;
    in.fSPLResolution = 0.5f;
    SummedMap map;
    map.grid = SetupMapGrid(in);
    ASSERT_TRUE(map.grid.bValid);
    const int nx = map.grid.nx, ny = map.grid.ny;
    ASSERT_EQ(nx, 20);
    ASSERT_EQ(ny, 10);
    for (int i = 0; i < ny; ++i)
        for (int j = 0; j < nx; ++j) map.faSPL.push_back(70.0f + j + 0.5f * i);
    map.fMax = 99.5f;
    map.fMin = 70;
    RenderMapping(c, map, TestEnv());
    // Cell (j, i) at its centre, taken from the grid in reference-point coordinates (y up).
    for (auto [j, i] : {std::pair{0, 0}, std::pair{7, 3}, std::pair{19, 9}}) {
        EXPECT_EQ(Hex(ProbeUser(c, map.grid.CellX(j), -map.grid.CellY(i))),
                  Hex(MapColour(map.At(j, i), map.fMax)))
            << j << "," << i;
    }
    // The room spans x -2..8 and model y -1..4 around the reference point.
    EXPECT_EQ(ProbeUser(c, -2 + 0.02, -4 + 0.02), MapColour(map.At(0, 0), map.fMax));
    EXPECT_EQ(ProbeUser(c, -2 - 0.03, 0), kWhite);
    EXPECT_EQ(ProbeUser(c, 8 + 0.03, 0), kWhite);
    // On 300 pixels the read-outs would start 6.5 pixels down, inside the room drawing's
    // scale text: they start just below it.
    RecordingCanvas r(500, 300);
    r.SetScaleWidth(12.5);
    r.SetScaleHeight(7.5);
    r.SetScaleLeft(-3);
    r.SetScaleTop(-5);
    RenderMapping(r, map, TestEnv());
    const CanvasOp* max = r.FindText("Max:");
    ASSERT_NE(max, nullptr);
    EXPECT_NEAR(max->dy1, kScaleNoteTopPx + RecordingCanvas::kTextHeightPx, 1e-6);
}

TEST(RenderMapping, ReadOutsStartBelowWhatIsShownAboveThemOnlyWhereTheyWouldOverlapIt) {
    struct Case {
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
        RenderMapping(c, MapLevels{v, 2, 2, 0, 0}, 96.44f, 71.25f, 1, 1, -2, -3, TestEnv(),
                      k.clearTopPx);
        const std::vector<CanvasOp> ops = c.Texts();
        ASSERT_GE(ops.size(), 4u);
        EXPECT_EQ(ops[0].text, "Max:");
        EXPECT_NEAR(ops[0].dy1, k.wantTopPx, 1e-6) << k.pixelsHigh << " " << k.clearTopPx;
        // The four lines keep their spacing.
        const double step = std::max(0.018 * k.pixelsHigh, RecordingCanvas::kTextHeightPx);
        EXPECT_NEAR(ops[3].dy1 - ops[0].dy1, 3 * step, 1e-6) << k.pixelsHigh;
    }
}

}  // namespace
}  // namespace orpa
