#pragma once
// The grid every page is designed on: the project fields at the top left of the page area,
// a column of the same width below them, and a strip of frames to their right as high as the
// project fields. All values in pixels of the page area.

namespace orpa {

struct PageGrid {
    int margin = 3;       // layout gap M
    int left = 3;         // left edge of the column (M)
    int top = 3;          // top edge of the strip (M)
    int below = 0;        // top of what lies below the strip
    int right = 0;        // left edge of what lies right of the column
    int columnWidth = 0;  // width of the project fields and the column below them
    int stripHeight = 0;  // height of the top strip
};

}  // namespace orpa
