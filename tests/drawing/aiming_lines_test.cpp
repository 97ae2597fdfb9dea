// Aiming lines: colours, the 120 m split, labels in metres, feet and delay mode.
#include "drawing/aiming_lines.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "drawing/recording_canvas.h"

namespace orpa {
namespace {

constexpr Rgb kBlue = RgbHex(0x0000FF);

// A room picture of 200 m x 100 m, 4 pixels per metre.
struct RoomScaled : RecordingCanvas {
    RoomScaled() : RecordingCanvas(800, 400) {
        SetScaleWidth(200);
        SetScaleHeight(100);
        SetScaleLeft(-10);
        SetScaleTop(-50);
    }
};

struct LabelCase {
    const char* name;
    bool metres;
    bool delay;
    float length;
    float bassDist;
    std::string text;
};

TEST(AimingLines, Labels) {
    const LabelCase cases[] = {
        {"metres", true, false, 25, 0, "25m   73ms"},
        {"feet", false, false, 10, 0, "33ft  29ms"},
        {"delay, equal distance", true, true, 17, 17, "0ms"},
        {"delay, nearer bass box", true, true, 17, 12, "-15ms"},
        {"delay, farther bass box", true, true, 10, 13.43f, "10ms"},
    };
    for (const LabelCase& k : cases) {
        DrawEnv env;
        env.bUnitsMeters = k.metres;
        env.fSoundSpeed = 343;
        EXPECT_EQ(AimLabel(k.length, k.bassDist, k.delay, env), k.text) << k.name;
    }
}

TEST(AimingLines, ColoursLabelsAndTheHundredTwentyMetreSplit) {
    RoomScaled c;
    DrawEnv env;
    env.fSoundSpeed = 343;
    const std::vector<AimLine> table = {
        {1, -7, 8, 5, 0},    // ends on a wall: black, no label
        {1, -7, 120, 0, 1},  // exactly 120 m: all blue
        {1, -1, 121, 0, 1},  // 121 m: black, and blue for the first 120 m
        {1, -5, 6, 8, 1},    // 10 m
        {0, 0, 0, 0, 0},     // the closing row of zeros: nothing
    };
    c.SetDrawWidth(3);
    DrawAimingLineTable(c, table, {1, 0}, false, false, env);
    const std::vector<CanvasOp> lines = c.OpsOf(CanvasOp::Kind::Line);
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[0].colour, kBlack);
    EXPECT_EQ(lines[0].width, 1);
    EXPECT_EQ(lines[1].colour, kBlue);
    EXPECT_DOUBLE_EQ(lines[1].x2, 121);
    EXPECT_EQ(lines[2].colour, kBlack);
    EXPECT_DOUBLE_EQ(lines[2].x2, 122);
    EXPECT_EQ(lines[3].colour, kBlue);
    EXPECT_NEAR(lines[3].x2, 121, 1e-4);
    EXPECT_EQ(lines[4].colour, kBlue);
    EXPECT_EQ(c.TextStrings(),
              (std::vector<std::string>{"120m   350ms", "121m   353ms", "10m   29ms"}));
    const CanvasOp* ten = c.FindText("10m   29ms");
    ASSERT_NE(ten, nullptr);
    EXPECT_DOUBLE_EQ(ten->x1, 7);
    EXPECT_DOUBLE_EQ(ten->y1, 3);
    EXPECT_TRUE(c.OpsOf(CanvasOp::Kind::Box).empty());
}

// Lines that end close together: a label that would run into one written before it is left
// out; labels apart from each other are all written. The picture has 4 pixels per metre; a
// label line is 13 pixels (3.25 m) high and 6 pixels (1.5 m) a character.
TEST(AimingLines, LabelsNeverRunIntoEachOther) {
    struct Case {
        const char* name;
        bool delay;
        std::vector<AimLine> table;
        std::vector<std::string> labels;
    };
    const Case cases[] = {
        {"delay labels on one point",
         true,
         {{0, -5, 10, 10, 1}, {0, -6, 10, 11, 1}},  // both end at (10, 5)
         {"76ms"}},
        {"delay labels a metre apart",
         true,
         {{0, -5, 10, 10, 1}, {0, -5, 11, 10, 1}},  // "76ms" is 6 m wide: the second overlaps
         {"76ms"}},
        {"length labels a line apart",
         false,
         {{0, -5, 10, 10, 1}, {0, -5, 10, 14, 1}},  // 4 m lower: below the first line of text
         {"14m   41ms", "17m   50ms"}},
        {"length labels side by side",
         false,
         {{0, -5, 10, 10, 1}, {0, -5, 30, 10, 1}},  // 20 m apart: the first is 15 m wide
         {"14m   41ms", "32m   92ms"}},
        {"the third clear of the first, the second on it",
         true,
         {{0, -5, 10, 10, 1}, {0, -5, 10, 11, 1}, {0, -5, 10, 20, 1}},
         {"76ms", "59ms"}},
    };
    for (const Case& k : cases) {
        RoomScaled c;
        DrawEnv env;
        env.fSoundSpeed = 343;
        DrawAimingLineTable(c, k.table, {-30, 0}, k.delay, false, env);
        EXPECT_EQ(c.TextStrings(), k.labels) << k.name;
        EXPECT_EQ(c.OpsOf(CanvasOp::Kind::Line).size(), k.table.size()) << k.name;
    }
}

// A text written over the lines afterwards (the FOH level): labels that would overlap it are
// left out, the others stay; an empty text keeps nothing clear.
TEST(AimingLines, LabelsKeepClearOfTextsWrittenAfterThem) {
    const std::vector<AimLine> table = {{0, -5, 10, 10, 1}, {0, -5, 40, 10, 1}};
    struct Case {
        const char* name;
        TextSpot spot;
        std::vector<std::string> labels;
    };
    const Case cases[] = {
        {"over the first label", {9, 4, "105.1 dB(A)"}, {"41m   120ms"}},
        {"just before the second label", {30, 5, "105.1 dB(A)"}, {"14m   41ms"}},
        {"below both", {10, 10, "105.1 dB(A)"}, {"14m   41ms", "41m   120ms"}},
        {"no text", {10, 5, ""}, {"14m   41ms", "41m   120ms"}},
    };
    for (const Case& k : cases) {
        RoomScaled c;
        DrawEnv env;
        env.fSoundSpeed = 343;
        DrawAimingLineTable(c, table, {0, 0}, false, false, env, std::span(&k.spot, 1));
        EXPECT_EQ(c.TextStrings(), k.labels) << k.name;
    }
}

TEST(AimingLines, BassBoxAndDelayLabels) {
    RoomScaled c;
    DrawEnv env;
    env.fSoundSpeed = 343;
    // A line from (0, 5) up to (8, 5) in model terms: end point (8, 5); the bass box at (8, 0)
    // is 5 m from it, the cabinet 8 m: the bass sound arrives 3 m earlier.
    const std::vector<AimLine> table = {{0, -5, 8, 0, 1}};
    DrawAimingLineTable(c, table, {8, 0}, true, true, env);
    EXPECT_EQ(c.TextStrings(), (std::vector<std::string>{"-9ms"}));
    const std::vector<CanvasOp> boxes = c.OpsOf(CanvasOp::Kind::Box);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_DOUBLE_EQ(boxes[0].x1, 8);
    EXPECT_DOUBLE_EQ(boxes[0].y1, 0);
    EXPECT_NEAR(boxes[0].x2, 7.6, 1e-6);
    EXPECT_NEAR(boxes[0].y2, -1.1, 1e-6);
}

}  // namespace
}  // namespace orpa
