/*
 * Keeps a mouse-drawn line and its two held levels in step through press, move and release. A
 * press starts both ends at one point, moves shift only the second end, and the release limits and
 * orders the ends. Holds change on press and release but not on move, so FitLineApplyHolds during
 * a drag puts the second end back at the press level.
 */
#include "mainwindow/core/fit_line.h"

#include <algorithm>
#include <utility>

namespace orpa {

void FitLineTick(FitLineState& s, bool ticked, double plotWidth) {
    if (ticked) {
        s.line = {true, 0, 0, plotWidth, 0};
    } else {
        s.line.visible = false;
    }
}

void FitLinePress(FitLineState& s, int button, bool ticked, double x, double y) {
    if (ticked && button == kLeftButton) {
        s.line = {true, x, y, x, y};
        s.hold1 = static_cast<float>(y);
        s.hold2 = static_cast<float>(y);
    } else if (button == kRightButton) {
        s.line.visible = false;
    }
}

bool FitLineMove(FitLineState& s, int buttons, bool ticked, double x, double y) {
    // Compares the whole button state, so a second button held along with the left one stops the
    // drag.
    if (buttons != kLeftButton || !ticked) return false;
    s.line.x2 = x;
    s.line.y2 = y;
    return true;
}

void FitLineRelease(FitLineState& s, int button, bool ticked, double x, double y,
                    double plotWidth) {
    if (ticked && button == kLeftButton) {
        FitLine& l = s.line;
        l.x2 = x;
        l.y2 = y;
        // A press in the margin or a drag past the plot's end would reach beyond the area.
        const double hi = std::max(0.0, plotWidth);
        l.x1 = std::clamp(l.x1, 0.0, hi);
        l.x2 = std::clamp(l.x2, 0.0, hi);
        // Levels travel with their ends: a drag from (300, -80) to (100, -90) is stored as (100,
        // -90) to (300, -80), and hold1 becomes -90.
        if (l.x1 > l.x2) {
            std::swap(l.x1, l.x2);
            std::swap(l.y1, l.y2);
        }
        s.hold1 = static_cast<float>(l.y1);
        s.hold2 = static_cast<float>(l.y2);
    } else if (button == kRightButton) {
        s.line.visible = false;
    }
}

void FitLineApplyHolds(FitLineState& s) {
    if (!s.line.visible) return;
    s.line.y1 = s.hold1;
    s.line.y2 = s.hold2;
}

}  // namespace orpa
