#pragma once
// The rigging printout laid out for a text box a given number of characters wide (the box
// uses a fixed-pitch font). The printout's own text stays as it is (the print version takes
// it unchanged); this is only how the box shows it.

#include <string>
#include <string_view>
#include <vector>

namespace orpa {

// Tab stops of the box, in characters.
inline constexpr int kPrintoutTabColumns = 8;

// The lines the box shows for `text` (lines ended by CRLF or LF) at `columns` characters
// (at least 1). Tabs become blanks up to the next tab stop and trailing blanks are dropped.
// A line that fits is shown as it is. A longer one is wrapped:
//  - a label stays with its value: never between a colon and what follows it, nor in the
//    blanks that line a label's colon up (those shrink to one blank);
//  - breaks go between the line's fields (at a tab or a run of blanks) before they go
//    between the words of a field, and inside a word only when it alone is wider than the
//    box;
//  - the line keeps its indent as far as its text still fits beside it, and its wrapped
//    parts hang 4 characters further in;
//  - no part is blank: a line that is empty in the printout stays the only empty line.
// Widths count characters (code points of the UTF-8 text).
std::vector<std::string> WrapPrintout(std::string_view text, int columns);

}  // namespace orpa
