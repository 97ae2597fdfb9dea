/*
 * Places cabinet rows and joint lists on a sheet and works out how many whole rows that sheet is
 * scrolled up. RowTop and JointTop both go through VisualRow, and SheetTop shifts by the same row
 * pitch, so the three must agree on it. Scrolling steps stay within the range set by the last
 * Update, so Update comes first after a change of row count or window height.
 */
#include "mainwindow/core/cabinet_scroll.h"

#include <algorithm>

#include "model/line_array.h"
#include "model/numeric.h"

namespace orpa {

int CabinetVisibleRows(double panelHeight, double downArrowHeight, double listTop, double M,
                       double H) {
    const int32_t a = ToInt32(panelHeight - downArrowHeight - 7.0 * M / 3.0 - listTop);
    const int32_t b = ToInt32(M / 3.0 + H);
    // A pitch that rounds to 0 would otherwise divide by zero below.
    if (b <= 0) return 0;
    return std::max(0, static_cast<int>(a / b));
}

int VisualRow(int position, int L, bool stacked) {
    return stacked ? L - position : position;
}

double RowTop(int position, int L, bool stacked, double H, double M) {
    return (H + M / 3.0) * VisualRow(position, L, stacked);
}

double JointTop(int joint, int L, bool stacked, double H, double M) {
    const double row = RowTop(joint, L, stacked, H, M);
    // Flown the joint reaches down into the row below, stacked up into the row above.
    return stacked ? row - H / 2.0 - M / 3.0 : row + H / 2.0 + M / 3.0;
}

int LastShownRow(int L) {
    return std::min(L, kNumPositions - 1);
}

void CabinetScroll::Update(int N, int visibleRows, bool stacked) {
    if (visibleRows >= N) {
        visible = false;
        return;
    }
    visible = true;
    const int newMax = N - visibleRows;
    if (!stacked) {
        // Must be taken before max changes. With max 5 and value 3, d is 2, so a new max of 7
        // gives value 5; a result not above 0 puts the view at the end.
        const int d = max - value;  // distance of the view from the end of the list
        max = newMax;
        value = max - d > 0 ? max - d : max;
    } else {
        max = newMax;
        value = std::clamp(value, 0, max);
    }
}

void CabinetScroll::Down() {
    if (value < max) ++value;
}

void CabinetScroll::Up() {
    if (value > 0) --value;
}

void CabinetScroll::BringRowIntoView(int v, int visibleRows) {
    if (v - value >= visibleRows) {
        // Scrolls only as far as needed: row 9 with 4 visible rows gives value 6, showing rows 6
        // to 9.
        value = v - visibleRows + 1;
    } else if (v - value < 0) {
        value = v;
    }
    value = std::clamp(value, 0, max);
}

void CabinetScroll::BringJointIntoView(int joint, int L, bool stacked, int visibleRows) {
    // For L 5 and joint 1 the two rows are 4 and 3 when stacked, 2 and 1 when flown.
    const int lower = stacked ? L - joint : joint + 1;
    const int upper = stacked ? L - joint - 1 : joint;
    if (lower - value >= visibleRows) {
        value = lower - visibleRows + 1;
    } else if (upper - value < 0) {
        value = upper;
    }
    value = std::clamp(value, 0, max);
}

double CabinetScroll::SheetTop(double H, double M) const {
    return visible ? -value * (M / 3.0 + H) : 0.0;
}

}  // namespace orpa
