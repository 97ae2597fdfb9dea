// The area graph (dB axis, distance axis, title, curve) and the profile on the room picture.
#include "drawing/spl_graph.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "draw_test_util.h"
#include "drawing/recording_canvas.h"

namespace orpa {
namespace {

using test::GraphEnv;

// The tests tell the parts of the graph apart by line colour alone: kLight marks the 1-dB lines
// and the vertical distance grid, kMid the 5-dB lines, and kCurve is the colour handed in for the
// curve. The three must stay different from each other, and the first two equal to what the graph
// draws, or the counts below mix up the parts.
constexpr Rgb kLight = RgbHex(0xC0C0C0);
constexpr Rgb kMid = RgbHex(0x909090);
constexpr Rgb kCurve = RgbHex(0x0000FF);

// n levels rising evenly from lo to hi, then their maximum and minimum.
std::vector<float> Curve(int n, float lo, float hi) {
    std::vector<float> c;
    // A single level has no step to divide by: n - 1 would be 0, so lo is taken as it is. Curve(3,
    // 80, 82) gives 80, 81, 82 and then 82, 80, that is n + 2 elements.
    for (int i = 0; i < n; ++i) c.push_back(n == 1 ? lo : lo + (hi - lo) * i / (n - 1));
    c.push_back(std::max(lo, hi));
    c.push_back(std::min(lo, hi));
    return c;
}

std::vector<std::string> Filter(const std::vector<std::string>& all, const std::string& suffix) {
    std::vector<std::string> out;
    // The length check comes first because the unsigned subtraction would wrap round for a string
    // shorter than the suffix. Matches keep their drawing order, which the label comparisons rely
    // on.
    for (const std::string& s : all)
        if (s.size() >= suffix.size() &&
            s.compare(s.size() - suffix.size(), suffix.size(), suffix) == 0)
            out.push_back(s);
    return out;
}

// Levels of the full-width horizontal lines of one colour (y = -(level - bottom)).
std::vector<double> WideLines(const RecordingCanvas& c, Rgb colour, double w) {
    std::vector<double> ys;
    // The comparisons are exact, so a line counts only if it starts at 0 and ends precisely at w.
    // The offsets come out in drawing order, so the expected lists must run upwards from the
    // bottom level.
    for (const CanvasOp& op : c.OpsOf(CanvasOp::Kind::Line))
        if (op.colour == colour && op.y1 == op.y2 && op.x1 == 0 && op.x2 == w) ys.push_back(-op.y1);
    return ys;
}

struct AxisCase {
    float lo, hi;
    std::vector<std::string> labels;
    std::vector<double> oneDb;  // offsets above the bottom level
    std::vector<double> fiveDb;
};

TEST(DrawSPLGraph, LevelAxisLinesAndLabels) {
    // The axis runs between whole tens: 63.2..88.7 becomes 60..90 and -23..-4 becomes -30..0. The
    // 5-dB offsets leave out both ends of the axis, so a range of 30 lists 5 to 25. Where 1-dB
    // lines are drawn, their list includes the multiples of five too, so at offset 5 both colours
    // are expected.
    const AxisCase cases[] = {
        {63.2f, 88.7f, {" 60 dB", " 70 dB", " 80 dB", " 90 dB"}, {}, {5, 10, 15, 20, 25}},
        {71, 78, {" 70 dB", " 80 dB"}, {1, 2, 3, 4, 5, 6, 7, 8, 9}, {5}},
        {72,
         90,
         {" 70 dB", " 80 dB", " 90 dB"},
         {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19},
         {5, 10, 15}},
        {72, 93, {" 70 dB", " 80 dB", " 90 dB", " 100 dB"}, {}, {5, 10, 15, 20, 25}},
        {81, 90.4f, {" 80 dB", " 90 dB", " 100 dB"}, {}, {5, 10, 15}},
        {-23, -4, {"-30 dB", "-20 dB", "-10 dB", " 0 dB"}, {}, {5, 10, 15, 20, 25}},
        {80, 80, {" 80 dB", " 90 dB"}, {1, 2, 3, 4, 5, 6, 7, 8, 9}, {5}},  // widened to 10 dB
    };
    for (const AxisCase& k : cases) {
        RecordingCanvas c(370, 200);
        // The picture is 70 pixels wider than the plot, 50 on the left and 20 on the right, so 370
        // pixels give the plot width of 300 that WideLines is asked for.
        DrawSPLGraph(c, Curve(20, k.lo, k.hi), 24.5f, 2, 2.0f, kCurve, GraphEnv());
        EXPECT_EQ(Filter(c.TextStrings(), "dB"), k.labels) << k.lo << ".." << k.hi;
        // 1-dB lines at 72..90: R = 20 is not below 20, so none.
        if (k.hi == 90 && k.lo == 72) {
            EXPECT_TRUE(WideLines(c, kLight, 300).empty());
        } else {
            EXPECT_EQ(WideLines(c, kLight, 300), k.oneDb) << k.lo << ".." << k.hi;
        }
        EXPECT_EQ(WideLines(c, kMid, 300), k.fiveDb) << k.lo << ".." << k.hi;
    }
}

TEST(DrawSPLGraph, TitleAndLabelPositions) {
    RecordingCanvas c(370, 200);
    DrawSPLGraph(c, Curve(20, 63.2f, 88.7f), 24.5f, 2, 2.0f, kCurve, GraphEnv());
    const CanvasOp* title = c.FindText("Area:   2");
    ASSERT_NE(title, nullptr);
    // In plot coordinates, where x = 0 lies 50 pixels into the picture, this is 185 - 100 = 85.
    EXPECT_DOUBLE_EQ(title->x1, 370 / 2.0 - 50 - 50);
    // The axis spans 30 dB (60 to 90), and the title stands 11 percent of that span above its top,
    // at y = -33.3.
    EXPECT_DOUBLE_EQ(title->y1, -30 * 1.11);
    const CanvasOp* l70 = c.FindText(" 70 dB");
    ASSERT_NE(l70, nullptr);
    EXPECT_DOUBLE_EQ(l70->x1, -45);
    EXPECT_DOUBLE_EQ(l70->y1, -10);  // f = 0: no offset
    // The scale left for the curve: x = 0 at 50 pixels from the left edge, level v at y = -v.
    EXPECT_DOUBLE_EQ(c.ToDeviceX(0), 50);
    // The label was recorded in the drawing's own scale, where y counts from the bottom level (70
    // is at -10), while the scale left behind counts from level 0 (70 is at -70). Both must name
    // the same device pixel, otherwise a curve drawn afterwards would be off its axis.
    EXPECT_NEAR(c.ToDeviceY(-70), l70->dy1, 1e-9);
    const std::vector<CanvasOp> lines = c.OpsOf(CanvasOp::Kind::Line);
    ASSERT_FALSE(lines.empty());
    const CanvasOp& first = lines[lines.size() - 19];  // 19 curve segments, drawn last
    EXPECT_EQ(first.colour, kCurve);
    EXPECT_DOUBLE_EQ(first.x1, 0);
    EXPECT_NEAR(first.y1, -63.2, 1e-5);
    // Consecutive points are 2 pixels apart, the step passed to the call.
    EXPECT_DOUBLE_EQ(first.x2, 2.0);
}

// Text boxes of two labels in device pixels overlap.
bool Overlap(const CanvasOp& a, const CanvasOp& b) {
    const double h = RecordingCanvas::kTextHeightPx, cw = RecordingCanvas::kCharWidthPx;
    // The comparisons are strict, so boxes that merely touch do not overlap. The box size is that
    // of the plain recording canvas; tests with other font sizes have to work out their own
    // widths.
    return a.dx1 < b.dx1 + cw * static_cast<double>(b.text.size()) &&
           b.dx1 < a.dx1 + cw * static_cast<double>(a.text.size()) && a.dy1 < b.dy1 + h &&
           b.dy1 < a.dy1 + h;
}

TEST(DrawSPLGraph, LowestLevelLabelClearsTheZeroDistanceLabel) {
    struct Case {
        float lo, hi;
        const char* lowest;
        bool lengthPositive;
    };
    const Case cases[] = {
        {63.2f, 88.7f, " 60 dB", true},
        {70.0f, 80.0f, " 70 dB", true},
        {-23.0f, -4.0f, "-30 dB", true},
        // No distance row: the label keeps its place at its line.
        {63.2f, 88.7f, " 60 dB", false},
    };
    for (const Case& k : cases) {
        RecordingCanvas c(370, 200);
        // A length of 0 is what suppresses the distance row here; the levels are the same as in
        // the first case, so only the missing row can move the label.
        DrawSPLGraph(c, Curve(20, k.lo, k.hi), k.lengthPositive ? 24.5f : 0.0f, 1, 2.0f, kCurve,
                     GraphEnv());
        const CanvasOp* lowest = c.FindText(k.lowest);
        ASSERT_NE(lowest, nullptr) << k.lowest;
        const CanvasOp* zero = c.FindText(" 0 m");
        if (!k.lengthPositive) {
            EXPECT_EQ(zero, nullptr);
            EXPECT_DOUBLE_EQ(lowest->y1, 0);
            continue;
        }
        ASSERT_NE(zero, nullptr);
        EXPECT_FALSE(Overlap(*lowest, *zero)) << k.lowest;
        // One text line above the distance row, which stays where it was.
        EXPECT_NEAR(zero->dy1 - lowest->dy1, RecordingCanvas::kTextHeightPx, 1e-6);
        // The labels above keep their places at their lines.
        const CanvasOp* next = c.FindText(NumberItem(std::floor(k.lo / 10) * 10 + 10, {}) + "dB");
        // The neighbour's level is found by rounding down, not towards zero: 63.2 gives 60 + 10 =
        // 70, and -23 gives -30 + 10 = -20.
        ASSERT_NE(next, nullptr);
        EXPECT_DOUBLE_EQ(next->y1, -10);
    }
}

struct DistanceCase {
    const char* what;
    bool metres;
    // The length is in metres in either unit, but the grid is in the unit shown: with feet, length
    // 10 and grid 10 mean a 32.8 ft axis with a line every 10 ft.
    float length, grid;
    std::vector<std::string> labels;
    double p;   // pixels per grid step
    int every;  // grid steps from one label to the next
};

TEST(DrawSPLGraph, DistanceAxisLabelsEveryStepWhereTheyFitAndNeverOverlap) {
    // A 370-pixel picture: plot width 300. The recording canvas's text is 6 pixels a character.
    const DistanceCase cases[] = {
        {"metres, labels fit",
         true,
         24.5f,
         5,
         {" 0 m", " 5 m", " 10 m", " 15 m", " 20 m", " 25 m"},
         300 / 24.5 * 5,
         1},
        {"feet, labels fit",
         false,
         10,
         10,
         {" 0 ft", " 10 ft", " 20 ft", " 30 ft"},
         300 / (10 * 3.2808399) * 10,
         1},
        {"metres, fine grid: every second step",
         true,
         40,
         2.5f,
         {" 0 m", " 5 m", " 10 m", " 15 m", " 20 m", " 25 m", " 30 m", " 35 m", " 40 m"},
         300 / 40.0 * 2.5,
         2},
        {"feet, a one-metre grid in feet: every fifth step",
         false,
         30,
         3.28f,
         {" 0 ft", " 16.4 ft", " 32.8 ft", " 49.2 ft", " 65.6 ft", " 82 ft", " 98.4 ft"},
         300 / (30 * 3.2808399) * 3.28,
         5},
    };
    // Two rows traced: at 40 m with a 2.5 m grid a step is 18.75 pixels and " 10 m" is 30 wide, so
    // one step is too little and two (37.5) suffice. In the one-metre grid in feet a step is about
    // 10 pixels and " 16.4 ft" is 48 wide, so four steps are too little and five just suffice.
    for (const DistanceCase& k : cases) {
        RecordingCanvas c(370, 200);
        DrawSPLGraph(c, Curve(20, 63.2f, 88.7f), k.length, 1, 2.0f, kCurve,
                     GraphEnv(k.metres, k.grid));
        std::vector<CanvasOp> labels;
        // Level labels and the title are sorted out by their text; what remains is the distance
        // row from left to right.
        for (const CanvasOp& t : c.Texts())
            if (t.text.find("dB") == std::string::npos && t.text.find("Area") == std::string::npos)
                labels.push_back(t);
        std::vector<std::string> texts;
        for (const CanvasOp& t : labels) texts.push_back(t.text);
        EXPECT_EQ(texts, k.labels) << k.what;
        // Label of step t sits at t*p - 4 - 7*d, d the digits of its whole part, or ends at
        // the picture's right edge (x = 320) where it would run past it.
        for (size_t i = 0; i < labels.size(); ++i) {
            const double t = static_cast<double>(i) * k.every;
            // One or two digits cover this table, whose largest label is 98.4.
            const int d = t * k.grid >= 10 ? 2 : 1;
            const double width = RecordingCanvas::kCharWidthPx * labels[i].text.size();
            // The right-edge limit takes effect for " 98.4 ft": from about 282 its 48 pixels would
            // reach 330, so it starts at 320 - 48 = 272 instead, still clear of " 82 ft", which
            // ends near 268.
            EXPECT_NEAR(labels[i].x1, std::min(t * k.p - 4 - 7 * d, 320 - width), 1e-3)
                << k.what << ":" << labels[i].text;
            if (i > 0) {
                EXPECT_FALSE(Overlap(labels[i - 1], labels[i])) << k.what << ":" << labels[i].text;
            }
        }
        // Every grid step keeps its vertical grid line, labelled or not.
        int gridLines = 0;
        for (const CanvasOp& op : c.OpsOf(CanvasOp::Kind::Line))
            if (op.colour == kLight && op.x1 == op.x2 && op.y1 == 0) ++gridLines;
        // The number of steps is rounded to the nearest, not cut off: 24.5 m at 5 m is 4.9 steps,
        // so there are 5 steps and 6 lines, the last one slightly past the plot's width. The added
        // one is the line at distance 0.
        EXPECT_EQ(gridLines, static_cast<int>(std::nearbyint(300 / k.p)) + 1) << k.what;
    }
}

// At every text size and plot width the distance labels lie whole inside the picture, the last
// one with its unit, and none runs into the next.
TEST(DrawSPLGraph, DistanceLabelsWholeInsideThePictureAtLargeFonts) {
    struct Axis {
        int pixelWidth;
        bool metres;
        float length, grid;
    };
    const Axis axes[] = {{370, true, 24.5f, 5},    {820, false, 15, 3.28f}, {820, true, 30, 2},
                         {1200, false, 15, 3.28f}, {600, true, 14.9f, 2},   {500, false, 40, 10}};
    for (const test::TextSize& font : test::kTextSizes) {
        for (const Axis& a : axes) {
            const std::string what = std::string(font.name) + ", " + std::to_string(a.pixelWidth) +
                                     " pixels, " + std::to_string(a.length) +
                                     (a.metres ? " m" : " m in feet");
            test::LargeTextCanvas c(a.pixelWidth, 200, font.line, font.charWidth);
            DrawSPLGraph(c, Curve(20, 63.2f, 88.7f), a.length, 1, 2.0f, kCurve,
                         GraphEnv(a.metres, a.grid));
            std::vector<CanvasOp> labels;
            for (const CanvasOp& t : c.Texts())
                if (t.text.find("dB") == std::string::npos &&
                    t.text.find("Area") == std::string::npos)
                    labels.push_back(t);
            // With fewer than two labels the check against the previous label would never run.
            ASSERT_GE(labels.size(), 2u) << what;
            const std::string unit = a.metres ? " m" : " ft";
            for (size_t i = 0; i < labels.size(); ++i) {
                const CanvasOp& t = labels[i];
                // The ending shows that the label was not shortened to make it fit.
                EXPECT_EQ(t.text.substr(t.text.size() - unit.size()), unit) << what;
                EXPECT_GE(t.dx1, 0) << what << ": " << t.text;
                EXPECT_LE(t.dx1 + font.charWidth * t.text.size(), a.pixelWidth + 1e-6)
                    << what << ": " << t.text << " cut at the right edge";
                if (i > 0) {
                    const CanvasOp& prev = labels[i - 1];
                    // Labels may touch but not overlap; the small allowance absorbs rounding in
                    // the positions.
                    EXPECT_LE(prev.dx1 + font.charWidth * prev.text.size(), t.dx1 + 1e-6)
                        << what << ": " << prev.text << " runs into " << t.text;
                }
            }
        }
    }
}

TEST(DrawSPLGraph, NoDistanceAxisForAZeroLengthArea) {
    // NaN is neither above nor below zero, so a check for "length <= 0" alone would let it
    // through; it has to be treated like the other two.
    for (float len : {0.0f, -3.0f, std::nanf("")}) {
        RecordingCanvas c(370, 200);
        DrawSPLGraph(c, Curve(1, 80, 80), len, 3, 2.0f, kCurve, GraphEnv());
        EXPECT_NE(c.FindText("Area:   3"), nullptr);
        EXPECT_EQ(Filter(c.TextStrings(), "m").size(), 0u);
        for (const CanvasOp& op : c.OpsOf(CanvasOp::Kind::Line))
            EXPECT_FALSE(op.x1 == 0 && op.y1 == 0) << "axis line drawn for length " << len;
    }
}

TEST(DrawSPLGraph, NonPositiveGridKeepsTheAxes) {
    RecordingCanvas c(370, 200);
    // A grid step of 0 cannot divide the axis into steps, so the labels go while both axis lines,
    // the ones leaving the origin, remain.
    DrawSPLGraph(c, Curve(20, 63, 88), 20, 1, 2.0f, kCurve, GraphEnv(true, 0));
    EXPECT_TRUE(Filter(c.TextStrings(), " m").empty());
    int axes = 0;
    for (const CanvasOp& op : c.OpsOf(CanvasOp::Kind::Line))
        if (op.x1 == 0 && op.y1 == 0) ++axes;
    EXPECT_EQ(axes, 2);
}

TEST(DrawSPLGraph, NonFiniteLevelsDrawWhatCanBeDrawn) {
    const float nan = std::nanf(""), inf = std::numeric_limits<float>::infinity();
    // The last two elements are read as maximum and minimum, so the first row holds the levels 70,
    // 75, NaN and 80.
    const std::vector<std::vector<float>> curves = {
        {70, 75, nan, 80, inf, -inf},  // maximum and minimum not finite
        {nan, nan, nan, nan},          // no level at all
        {},                            // no element at all
        {82},                          // fewer than the two trailing values
    };
    for (const std::vector<float>& curve : curves) {
        RecordingCanvas c(370, 200);
        DrawSPLGraph(c, curve, 10, 1, 2.0f, kCurve, GraphEnv());
        EXPECT_NE(c.FindText("Area:   1"), nullptr);
        for (const CanvasOp& op : c.Ops()) {
            EXPECT_TRUE(std::isfinite(op.x1) && std::isfinite(op.y1) && std::isfinite(op.x2) &&
                        std::isfinite(op.y2));
        }
    }
    // The finite levels of the first curve set the scale and the curve skips the gap.
    RecordingCanvas c(370, 200);
    DrawSPLGraph(c, curves[0], 10, 1, 2.0f, kCurve, GraphEnv());
    EXPECT_EQ(Filter(c.TextStrings(), "dB"), (std::vector<std::string>{" 70 dB", " 80 dB"}));
    int segments = 0;
    for (const CanvasOp& op : c.OpsOf(CanvasOp::Kind::Line))
        if (op.colour == kCurve) ++segments;
    // Only 70 to 75 joins two finite neighbours; both segments touching the NaN are left out.
    EXPECT_EQ(segments, 1);
}

TEST(DrawSPLCurve, FewerThanTwoLevelsDrawNothing) {
    RecordingCanvas c(100, 100);
    // This vector has three elements but only one level, since the trailing maximum and minimum
    // are not points of the curve.
    DrawSPLCurve(c, Curve(1, 80, 80), kCurve, 2);
    DrawSPLCurve(c, std::vector<float>{}, kCurve, 2);
    EXPECT_TRUE(c.Ops().empty());
    DrawSPLCurve(c, Curve(3, 80, 82), kCurve, 2);
    // Three levels give two segments, and the curve adds nothing else to the canvas.
    EXPECT_EQ(c.Ops().size(), 2u);
}

// ---- Profile on the room picture --------------------------------------------------------

struct ProfileFixture {
    RecordingCanvas c{500, 300};
    ProfileFixture() {
        c.SetScaleWidth(12.5);  // 40 pixels per metre
        c.SetScaleHeight(7.5);
        // With these offsets the reference point lies at pixel (40, 240). Canvas y grows
        // downwards, so a height h above it is drawn at y = -h.
        c.SetScaleLeft(-1);
        c.SetScaleTop(-6);
    }
};

TEST(DrawAreaSPLProfile, StandsTwoToTwentyTwoPixelsAboveTheLine) {
    ProfileFixture f;
    // The elements are start x and y, end x and y, the angle in degrees and the length.
    const AreaLine area = {1, 2, 9, 2, 0, 8};  // horizontal, 8 m, 2 m above the reference
    DrawAreaSPLProfile(f.c, Curve(5, 70, 90), area, 90, 70);
    const std::vector<CanvasOp> lines = f.c.OpsOf(CanvasOp::Kind::Line);
    ASSERT_EQ(lines.size(), 4u);
    const double lineY = f.c.ToDeviceY(-2);
    // The line is at pixel row (6 - 2) * 40 = 160, so the minimum lies at 158 and the maximum at
    // 138.
    EXPECT_NEAR(lineY - lines[0].dy1, 2, 1e-6);   // the minimum
    EXPECT_NEAR(lineY - lines[3].dy2, 22, 1e-6);  // the maximum
    EXPECT_NEAR(lines[0].dx1, f.c.ToDeviceX(1), 1e-6);
    // Points are spaced by length / count, here 8 / 5 = 1.6 m, so the fifth point is at 1 + 6.4 =
    // 7.4 m and not at the area's end at 9 m.
    EXPECT_NEAR(lines[3].dx2, f.c.ToDeviceX(1 + 4 * 8.0 / 5), 1e-5);
    // The caller's scale must survive, since further profiles are drawn over the same room
    // picture.
    EXPECT_DOUBLE_EQ(f.c.ScaleLeft(), -1);
    EXPECT_DOUBLE_EQ(f.c.ScaleTop(), -6);
}

TEST(DrawAreaSPLProfile, FlatForEqualLevelsAndNothingForZeroLength) {
    ProfileFixture f;
    const AreaLine sloped = {0,
                             0,
                             6,
                             3,
                             static_cast<float>(std::atan2(3, 6) * 180 / M_PI),
                             static_cast<float>(std::hypot(6, 3))};
    // Equal maximum and minimum leave no range to scale by. The profile then falls on the area
    // line, without the 2-pixel gap.
    DrawAreaSPLProfile(f.c, Curve(4, 85, 85), sloped, 85, 85);
    for (const CanvasOp& op : f.c.OpsOf(CanvasOp::Kind::Line)) {
        EXPECT_NEAR(op.y1, -op.x1 * 0.5, 1e-5);  // on the area line itself
        EXPECT_NEAR(op.y2, -op.x2 * 0.5, 1e-5);
    }
    ProfileFixture g;
    // A fresh fixture keeps these operations apart from those of the sloped area. A zero length
    // and an infinite maximum may draw nothing, but must not put a non-finite coordinate on the
    // canvas.
    DrawAreaSPLProfile(g.c, Curve(4, 80, 90), AreaLine{1, 1, 1, 1, 0, 0}, 90, 80);
    DrawAreaSPLProfile(g.c, Curve(4, 80, 90), AreaLine{1, 1, 5, 1, 0, 4},
                       std::numeric_limits<float>::infinity(), 80);
    for (const CanvasOp& op : g.c.Ops())
        EXPECT_TRUE(std::isfinite(op.dy1) && std::isfinite(op.dy2));
}

}  // namespace
}  // namespace orpa

namespace orpa {
namespace {

TEST(DrawSPLGraph, PictureOfNoSizeOnlyClears) {
    // Without pixels there is no scale to derive, so the graph has to stop after clearing.
    RecordingCanvas c(0, 0);
    DrawSPLGraph(c, Curve(20, 70, 90), 20, 1, 2.0f, kCurve, GraphEnv());
    ASSERT_EQ(c.Ops().size(), 1u);
    EXPECT_EQ(c.Ops()[0].kind, CanvasOp::Kind::Clear);
}

TEST(DrawAreaSPLProfile, AreaOfTheRoomByIndex) {
    Room room;
    const float dims[] = {30, 8};
    room.GBSetRoomDims(dims);
    room.GBSetNumAreas(2);
    const float a2[] = {2, 1, 12, 1, 0, 10};
    room.GBSetAudienceArea2(a2);
    RecordingCanvas c(600, 200);
    c.SetScaleWidth(30);
    c.SetScaleHeight(10);
    // The index counts from 0, so 1 picks the area set as the second one, which starts at x = 2.
    DrawAreaSPLProfile(c, Curve(3, 80, 90), 1, room, 90, 80);
    const std::vector<CanvasOp> lines = c.OpsOf(CanvasOp::Kind::Line);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_NEAR(lines[0].dx1, c.ToDeviceX(2), 1e-6);
    RecordingCanvas none(600, 200);
    DrawAreaSPLProfile(none, Curve(3, 80, 90), 0, room, 90, 80);  // area 1: length 0
    DrawAreaSPLProfile(none, Curve(3, 80, 90), 5, room, 90, 80);  // no such area
    // An area without length and an index past the last area both leave the canvas untouched.
    EXPECT_TRUE(none.Ops().empty());
}

}  // namespace
}  // namespace orpa
