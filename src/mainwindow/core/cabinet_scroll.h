#pragma once
// Layout and scrolling of the cabinet list on plain numbers.
//
// The list shows one row per used cabinet position in the order the cabinets hang or stand:
// flown from the rigging frame down (position 0 at the top), stacked from the ground up
// (position 0 at the bottom). The joint list of two neighbours straddles the border of their
// rows. When more rows are used than fit, the list scrolls by whole rows: the scroll value is
// the number of rows scrolled out at the top.
//
// Lengths are in the window's units (any unit, as long as all are the same): H is the row
// height, M the layout gap (three screen pixels), the row pitch is H + M/3.

namespace orpa {

// Whole rows that fit the list window: A \ B with A = panel height - down-arrow height
// - 7M/3 - top of the list window and B = M/3 + H, each rounded to a whole number (halves to
// even) and divided truncating toward zero; never below 0.
int CabinetVisibleRows(double panelHeight, double downArrowHeight, double listTop, double M,
                       double H);

// Visual row (0 = top row of the sheet) of position i when positions 0 to L are used.
int VisualRow(int position, int L, bool stacked);

// Top of row `position` and of joint list `joint` (between positions joint and joint + 1) on
// the sheet, in display order for the used positions 0 to L.
double RowTop(int position, int L, bool stacked, double H, double M);
double JointTop(int joint, int L, bool stacked, double H, double M);

// Last row shown for L (at most 31; below 0: none). Joints 0 to LastShownRow - 1 are shown.
int LastShownRow(int L);

// The scroll bar of the list: value, range 0..max, shown or hidden (with the two arrows).
struct CabinetScroll {
    int value = 0;
    int max = 0;
    bool visible = false;

    // The range for N used rows of which visibleRows fit: hidden when all fit (value and
    // range kept); otherwise a flown list keeps its distance from the end of the list and a
    // stacked one its value (within the new range).
    void Update(int N, int visibleRows, bool stacked);
    // The arrows: one row down (up to max) or up (down to 0).
    void Down();
    void Up();
    // The row of a focused type list into view (visual row v); the value stays in 0..max.
    void BringRowIntoView(int v, int visibleRows);
    // Both rows of a focused joint list into view.
    void BringJointIntoView(int joint, int L, bool stacked, int visibleRows);
    // Top of the sheet inside the list window: 0 while hidden, else -value * (M/3 + H).
    double SheetTop(double H, double M) const;
};

}  // namespace orpa
