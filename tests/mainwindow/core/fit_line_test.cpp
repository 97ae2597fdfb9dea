/*
 * Drives the fit line's state with scripted mouse and checkbox steps and compares the line and its
 * two held levels afterwards. Replay passes the steps to the press, move, release and tick
 * functions in order, carrying the box's state along as the window would. The later tests call
 * those functions directly to check hiding by right click and the return to the held levels on a
 * redraw. The held levels outlive changes to the line itself, and several cases depend on that
 * difference.
 */
#include "mainwindow/core/fit_line.h"

#include <gtest/gtest.h>

#include <vector>

namespace orpa {
namespace {

constexpr double kPlot = 300;  // plot width of the graph in pixels

// One scripted event. Tick and Untick use only the kind, so the other members have defaults. The
// button number is 1 for left, 2 for right and 3 for both held.
struct MouseStep {
    enum Kind { Press, Move, Release, Tick, Untick } kind;
    int button = 0;
    double x = 0, y = 0;
};

// The expected line is visible, x1, y1, x2, y2. hold1 belongs to its left end and hold2 to its
// right end, whichever way the drag went.
struct LineCase {
    const char* what;
    bool ticked;
    std::vector<MouseStep> steps;
    FitLine line;
    float hold1, hold2;
};

// Both the state and the box are changed in place, so a step sees what the earlier ones left and
// the caller can compare the state afterwards.
void Replay(FitLineState& s, bool& ticked, const std::vector<MouseStep>& steps) {
    for (const MouseStep& m : steps) {
        switch (m.kind) {
            case MouseStep::Press:
                FitLinePress(s, m.button, ticked, m.x, m.y);
                break;
            case MouseStep::Move:
                FitLineMove(s, m.button, ticked, m.x, m.y);
                break;
            case MouseStep::Release:
                // Release gets the plot width but press does not, so a start beyond the right end
                // can be limited only here: pressed at 320 and released at -10, the line ends up
                // from 0 to 300.
                FitLineRelease(s, m.button, ticked, m.x, m.y, kPlot);
                break;
            case MouseStep::Tick:
                // The box's new state is kept for the steps that follow, since press, move and
                // release take it as an argument.
                ticked = true;
                FitLineTick(s, true, kPlot);
                break;
            case MouseStep::Untick:
                ticked = false;
                FitLineTick(s, false, kPlot);
                break;
        }
    }
}

TEST(FitLine, MouseRules) {
    using S = MouseStep;
    // Hiding by right click clears only the visible flag; the ends and held levels stay. Ticking
    // again sets the line to 0 to 300 at level 0, while the holds keep -95 and -90, so line and
    // holds differ until the holds are applied.
    const LineCase cases[] = {
        {"left to right drag",
         true,
         {{S::Press, 1, 40, -95}, {S::Move, 1, 70, -93}, {S::Release, 1, 100, -90}},
         {true, 40, -95, 100, -90},
         -95,
         -90},
        {"right to left drag is stored left to right with its levels",
         true,
         {{S::Press, 1, 100, -90}, {S::Move, 1, 50, -92}, {S::Release, 1, 40, -95}},
         {true, 40, -95, 100, -90},
         -95,
         -90},
        {"a click without moving leaves a line of zero length",
         true,
         {{S::Press, 1, 80, -91}, {S::Release, 1, 80, -91}},
         {true, 80, -91, 80, -91},
         -91,
         -91},
        {"a drag past the plot's end stops at the end",
         true,
         {{S::Press, 1, 100, -90}, {S::Release, 1, 350, -80}},
         {true, 100, -90, kPlot, -80},
         -90,
         -80},
        {"a press in the left margin starts at the plot's start",
         true,
         {{S::Press, 1, -30, -90}, {S::Release, 1, 100, -85}},
         {true, 0, -90, 100, -85},
         -90,
         -85},
        {"right to left out of the plot on both sides",
         true,
         {{S::Press, 1, 320, -80}, {S::Release, 1, -10, -90}},
         {true, 0, -90, kPlot, -80},
         -90,
         -80},
        {"unticked, the left button draws nothing",
         false,
         {{S::Press, 1, 40, -95}, {S::Move, 1, 70, -93}, {S::Release, 1, 100, -90}},
         {false, 0, 0, 0, 0},
         0,
         0},
        {"a move with both buttons held leaves the line",
         true,
         {{S::Press, 1, 40, -95}, {S::Move, 3, 70, -93}},
         {true, 40, -95, 40, -95},
         -95,
         -95},
        {"a right click hides the line, the box ticked",
         true,
         {{S::Press, 1, 40, -95}, {S::Release, 1, 100, -90}, {S::Press, 2, 10, -10}},
         {false, 40, -95, 100, -90},
         -95,
         -90},
        {"ticking shows a flat line over the whole plot and keeps the held levels",
         true,
         {{S::Press, 1, 40, -95}, {S::Release, 1, 100, -90}, {S::Untick}, {S::Tick}},
         {true, 0, 0, kPlot, 0},
         -95,
         -90},
    };
    for (const LineCase& c : cases) {
        // A fresh state for each case, because held levels would otherwise carry over from the
        // case before.
        FitLineState s;
        bool ticked = c.ticked;
        Replay(s, ticked, c.steps);
        EXPECT_EQ(s.line, c.line) << c.what;
        EXPECT_EQ(s.hold1, c.hold1) << c.what;
        EXPECT_EQ(s.hold2, c.hold2) << c.what;
    }
}

TEST(FitLine, RightClickHidesTheLineWhateverTheBoxHolds) {
    for (int release = 0; release < 2; ++release) {
        FitLineState s;
        // The line is set directly because a left drag with the box unticked draws nothing.
        s.line = {true, 0, 0, kPlot, 0};  // as shown over the whole plot for the optimizer
        if (release)
            FitLineRelease(s, 2, false, 10, -10, kPlot);
        else
            FitLinePress(s, 2, false, 10, -10);
        EXPECT_FALSE(s.line.visible) << (release ? "release" : "press");
    }
}

TEST(FitLine, GraphRedrawPutsAVisibleLineBackAtTheHeldLevels) {
    FitLineState s;
    // This drag leaves -95 and -90 as the held levels that the redraw has to restore.
    FitLinePress(s, 1, true, 20, -95);
    FitLineRelease(s, 1, true, 200, -90, kPlot);
    // The optimizer or a redraw moved the line's levels; the redraw puts them back.
    s.line.y1 = -60;
    s.line.y2 = -61;
    // Only the levels come back from the holds; the ends stay at x 20 and 200.
    FitLineApplyHolds(s);
    EXPECT_EQ(s.line, (FitLine{true, 20, -95, 200, -90}));
    // A hidden line is left alone.
    s.line = {false, 20, -1, 200, -2};
    // The holds are still -95 and -90 here, yet the hidden line keeps -1 and -2.
    FitLineApplyHolds(s);
    EXPECT_EQ(s.line, (FitLine{false, 20, -1, 200, -2}));
}

TEST(FitLine, PlotWidthLeavesTheGraphMargins) {
    // The margins take 70 pixels of the graph's width together: 370 - 70 = 300.
    EXPECT_EQ(GraphPlotWidth(370), 300);
}

}  // namespace
}  // namespace orpa
