#pragma once
// The fit line drawn with the mouse over the level-versus-distance graph of an audience area.
//
// Coordinates are the graph's as its drawing leaves the scale: x in pixels from the start of
// the plot (0 = start of the area; the plot is the picture's scale width less its 50-pixel
// left and 20-pixel right margins), y in graph units, the negated level in dB. The two held
// levels are the line's y ends as the mouse last set them; every graph redraw puts a visible
// line back at them, so the line keeps its levels when the graph's level scale changes.

namespace orpa {

// Pixels of the graph picture that are not plot: left and right margin.
inline constexpr double kGraphMarginLeft = 50;
inline constexpr double kGraphMarginRight = 20;

// Width of the plot in pixels for a graph picture of the given scale width.
inline double GraphPlotWidth(double scaleWidth) {
    return scaleWidth - kGraphMarginLeft - kGraphMarginRight;
}

struct FitLine {
    bool visible = false;
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    friend bool operator==(const FitLine&, const FitLine&) = default;
};

// The line and its two held levels.
struct FitLineState {
    FitLine line;
    float hold1 = 0;
    float hold2 = 0;
};

// Button codes of the mouse handlers.
inline constexpr int kLeftButton = 1;
inline constexpr int kRightButton = 2;

// The check box: ticked shows a flat line at graph y 0 over the whole plot; unticked hides
// the line. The held levels stay as they are.
void FitLineTick(FitLineState& s, bool ticked, double plotWidth);

// Press: with the box ticked, the left button starts a new line of zero length at the mouse;
// the right button hides the line whatever the box holds.
void FitLinePress(FitLineState& s, int button, bool ticked, double x, double y);

// Move with exactly the left button held and the box ticked: the line's second end follows
// the mouse. Returns whether the line changed.
bool FitLineMove(FitLineState& s, int buttons, bool ticked, double x, double y);

// Release: with the box ticked and the left button, the second end goes to the mouse, both
// ends are limited to the plot (0 .. plotWidth), a line drawn right to left is stored left to
// right with its levels, and the held levels take the line's ends. The right button hides
// the line.
void FitLineRelease(FitLineState& s, int button, bool ticked, double x, double y, double plotWidth);

// After a graph redraw: a visible line goes back to the held levels.
void FitLineApplyHolds(FitLineState& s);

}  // namespace orpa
