// The cabinet list's rows and scrolling on plain numbers: display order, row and joint tops,
// the rows that fit, the scroll range when the count changes, the arrows and the focus.

#include "mainwindow/core/cabinet_scroll.h"

#include <gtest/gtest.h>

namespace orpa::test {
namespace {

constexpr double kH = 315;  // row height
constexpr double kM = 45;   // three pixels in twips
constexpr double kP = kH + kM / 3;

TEST(CabinetScroll, RowsInDisplayOrder) {
    // Flown: position 0 at the top, joints reaching into the row below.
    EXPECT_DOUBLE_EQ(RowTop(0, 4, false, kH, kM), 0);
    EXPECT_DOUBLE_EQ(RowTop(3, 4, false, kH, kM), 3 * kP);
    EXPECT_DOUBLE_EQ(JointTop(0, 4, false, kH, kM), kH / 2 + kM / 3);
    // Stacked, 5 cabinets: row 4 at the top, row 0 at 4P, joint of 0 and 1 reaching up.
    EXPECT_DOUBLE_EQ(RowTop(4, 4, true, kH, kM), 0);
    EXPECT_DOUBLE_EQ(RowTop(0, 4, true, kH, kM), 4 * kP);
    EXPECT_DOUBLE_EQ(JointTop(0, 4, true, kH, kM), 4 * kP - kH / 2 - kM / 3);
    EXPECT_EQ(VisualRow(1, 4, true), 3);
    EXPECT_EQ(VisualRow(1, 4, false), 1);
    EXPECT_EQ(LastShownRow(40), 31);
    EXPECT_EQ(LastShownRow(-1), -1);
}

TEST(CabinetScroll, WholeRowsThatFit) {
    struct Case {
        double panel, arrow, top, M, H;
        int rows;
    };
    const Case cases[] = {
        {8000, 200, 3000, 45, 315, 14},  // A = 4695, B = 330
        {3000, 200, 3000, 45, 315, 0},   // no room: none, not a negative count
        {100, 10, 20, 3, 20, 3},         // A = 63, B = 21
        {99.5, 10, 20, 3, 20, 2},        // A = 62.5 rounds to 62 (halves to even)
        {100.5, 10, 20, 3, 20, 3},       // A = 63.5 rounds to 64
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CabinetVisibleRows(c.panel, c.arrow, c.top, c.M, c.H), c.rows) << c.panel;
    }
}

TEST(CabinetScroll, RangeFollowsTheCount) {
    struct Case {
        const char* what;
        CabinetScroll before;
        int N, visible;
        bool stacked;
        CabinetScroll after;
    };
    const Case cases[] = {
        {"fits", {3, 8, true}, 10, 12, false, {3, 8, false}},
        {"flown at the end, two more", {8, 8, true}, 22, 12, false, {10, 10, true}},
        {"flown keeps its distance from the end", {5, 8, true}, 22, 12, false, {7, 10, true}},
        {"flown at the top, range unchanged: to the end",
         {0, 8, true},
         20,
         12,
         false,
         {8, 8, true}},
        {"flown far from the end of a shrinking list", {0, 8, true}, 14, 12, false, {2, 2, true}},
        {"stacked keeps its value", {5, 8, true}, 22, 12, true, {5, 10, true}},
        {"stacked value within the new range", {5, 8, true}, 15, 12, true, {3, 3, true}},
        {"shown again after hidden", {3, 8, false}, 20, 12, true, {3, 8, true}},
    };
    for (const Case& c : cases) {
        CabinetScroll s = c.before;
        s.Update(c.N, c.visible, c.stacked);
        EXPECT_EQ(s.value, c.after.value) << c.what;
        EXPECT_EQ(s.max, c.after.max) << c.what;
        EXPECT_EQ(s.visible, c.after.visible) << c.what;
    }
}

TEST(CabinetScroll, ArrowsAndSheet) {
    CabinetScroll s{8, 8, true};
    s.Down();
    EXPECT_EQ(s.value, 8);
    s.Up();
    EXPECT_EQ(s.value, 7);
    EXPECT_DOUBLE_EQ(s.SheetTop(kH, kM), -7 * kP);
    s = {0, 8, true};
    s.Up();
    EXPECT_EQ(s.value, 0);
    s = {5, 8, false};
    EXPECT_DOUBLE_EQ(s.SheetTop(kH, kM), 0);  // hidden: the sheet at the top
}

TEST(CabinetScroll, FocusBringsTheListIntoView) {
    struct Case {
        const char* what;
        bool joint;
        int index, L;
        bool stacked;
        int value, visible;
        int now;
    };
    const Case cases[] = {
        {"joint 9-10 below, flown", true, 9, 19, false, 0, 8, 3},
        {"joint above, flown", true, 2, 19, false, 5, 8, 2},
        {"joint in view", true, 4, 19, false, 0, 8, 0},
        {"joint 0-1 at the bottom, stacked", true, 0, 19, true, 0, 8, 12},
        {"joint near the top, stacked", true, 17, 19, true, 5, 8, 1},
        {"row below", false, 15, 19, false, 0, 12, 4},
        {"row above", false, 2, 19, false, 5, 12, 2},
        {"row 0 stacked, at the bottom", false, 0, 19, true, 0, 12, 8},
        {"row 18 stacked, second from the top", false, 18, 19, true, 5, 12, 1},
        {"row 3 stacked, in view", false, 3, 19, true, 8, 12, 8},
    };
    for (const Case& c : cases) {
        CabinetScroll s{c.value, c.L + 1 - c.visible, true};
        if (c.joint) {
            s.BringJointIntoView(c.index, c.L, c.stacked, c.visible);
        } else {
            s.BringRowIntoView(VisualRow(c.index, c.L, c.stacked), c.visible);
        }
        EXPECT_EQ(s.value, c.now) << c.what;
    }
}

}  // namespace
}  // namespace orpa::test
