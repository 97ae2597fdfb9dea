/*
 * Tests WrapPrintout, which turns a text into the lines shown in a box of a given width. A table
 * pins the exact lines for single features such as tabs, shrinking blanks and hanging indents. A
 * second test wraps one long printout at each width from 1 to 100 and matches the shown lines to
 * the source lines in order, ignoring blanks, so it checks rules rather than exact text. It ends
 * with exact lines at 200 columns.
 */
#include "mainwindow/core/printout_wrap.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

namespace orpa {
namespace {

// A negative n would become a huge count in the cast, and the string constructor would throw.
std::string Blanks(int n) {
    return std::string(static_cast<size_t>(n), ' ');
}

struct WrapCase {
    const char* name;
    int columns;
    std::string text;
    std::vector<std::string> shown;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// WrapCase.
void PrintTo(const WrapCase& c, std::ostream* os) {
    *os << c.name << " at " << c.columns;
}

const std::string kUptiltStrapNote =
    "This will require a strap or chainhoist between the upper and lower Rigging Frame if you "
    "want to pick the cluster on the lower Rigging Frame with a second motor!";

// Tabs stop at every 8 columns, so two tabs and 12 blanks make an indent of 28. "Angle : 1.5°" has
// 12 characters, which leaves 30 - 12 = 18 for the indent in a box of 30; "Angle : 0°" alone would
// leave 20, but takes 18 beside the longer line. A hanging indent of 4 leaves 26 of 30 columns, so
// 67 marks split into 30, 26 and 11.
const WrapCase kWrapCases[] = {
    {"FittingLineStaysWithItsTabsAsBlanks",
     40,
     " Box 1\tTVL 6 S Straight\r\n",
     {" Box 1  TVL 6 S Straight"}},
    {"TrailingBlanksAreDropped",
     40,
     "Straight Weight          : 181.2kg \r\n",
     {"Straight Weight          : 181.2kg"}},
    {"BlanksBeforeAColonShrinkWhenTheLineIsTooWide",
     24,
     "Cradle Angle              : -1.45°",
     {"Cradle Angle : -1.45°"}},
    {"LabelWiderThanTheBoxBreaksBetweenItsWordsNotBeforeItsValue",
     20,
     "Cradle Angle              : -1.45°",
     {"Cradle", "    Angle : -1.45°"}},
    {"FieldsWrapBeforeWordsAndHang",
     32,
     "Pick Point position : x:0.54m   y: 0.12m\tPin Point : 5",
     {"Pick Point position : x:0.54m", "    y: 0.12m    Pin Point : 5"}},
    {"IndentedLineKeepsTheIndentItsTextLeaves",
     30,
     "\t\t            Angle : 1.5°",
     {Blanks(18) + "Angle : 1.5°"}},
    {"LinesIndentedAlikeStayAligned",
     30,
     "\t\t            Angle : 0°\r\n\t\t            Angle : 1.5°\r\n",
     {Blanks(18) + "Angle : 0°", Blanks(18) + "Angle : 1.5°"}},
    {"NarrowBoxKeepsTwoOfTheIndentAndCutsNoBlankIntoALine",
     10,
     "\t\t            Angle : 1.5°",
     {"  Angle :", "     1.5°"}},
    {"ProseWrapsAtItsWordsWithAHangingIndent",
     40,
     kUptiltStrapNote,
     {"This will require a strap or chainhoist", "    between the upper and lower Rigging",
      "    Frame if you want to pick the", "    cluster on the lower Rigging Frame",
      "    with a second motor!"}},
    {"WordWiderThanTheBoxIsCut",
     30,
     std::string(67, '!'),
     {std::string(30, '!'), Blanks(4) + std::string(26, '!'), Blanks(4) + std::string(11, '!')}},
    {"EmptyLinesStayAndAWrappedLineHasNoBlankPart",
     20,
     "Height : 3.14m\r\n\r\n Box 1\tTVL 6 S Straight\r\n",
     {"Height : 3.14m", "", " Box 1  TVL 6 S", "     Straight"}},
    {"WidthCountsCharactersNotBytes", 12, "H\xC3\xB6he       : 5,18m\n", {"H\xC3\xB6he : 5,18m"}},
};

class PrintoutWrap : public ::testing::TestWithParam<WrapCase> {};

TEST_P(PrintoutWrap, ShowsTheLinesOfTheCase) {
    // Comparing whole vectors also checks the line count: a line end closing the text must not add
    // an empty line.
    EXPECT_EQ(WrapPrintout(GetParam().text, GetParam().columns), GetParam().shown);
}

// The case names become parts of test names, so they must be unique and free of blanks and
// punctuation.
INSTANTIATE_TEST_SUITE_P(Lines, PrintoutWrap, ::testing::ValuesIn(kWrapCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A whole printout (uptilt note, weights over the limit, the cabinet list) at every width from
// one character to wider than its longest line.
const std::string kPrintout =
    "Note: You are using the cluster in an uptilt arrangement!\r\n" + kUptiltStrapNote +
    "\r\n\r\n"
    "Pick Point position : x:0.54m   y: 0.12m\tPin Point : 5\r\n"
    "Cradle Angle              : -1.45\xC2\xB0\r\n"
    "Straight Weight          : 481.2kg \r\n"
    "Trapezoidal Weight : 378.2kg \r\n"
    "Rigging Frame Weight : 33kg\r\n"
    "Total Weight          : 900.4kg \r\n"
    "!! -Warning- !!  This arrangement exceeds design specifications.  Max allowable weight "
    "is: 850kg \r\n" +
    std::string(67, '!') +
    "\r\n"
    "Height : 3.14m\r\n\r\n"
    " Box 1\tTVL 6 S Straight\r\n"
    "\t\t            Angle : 1.5\xC2\xB0\r\n"
    " Box 2\tTVL 6 T Trapezoidal\r\n";

// Counts the bytes that are not UTF-8 continuation bytes: "1.5°" has 5 bytes but 4 characters.
int Chars(const std::string& s) {
    return static_cast<int>(std::count_if(
        s.begin(), s.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}
// Line feeds are kept, so one left inside a shown line makes the comparison fail.
std::string NonBlank(std::string s) {
    std::erase_if(s, [](char c) { return c == ' ' || c == '\t' || c == '\r'; });
    return s;
}
// Gives -1 for a line without any character other than a blank.
int IndentOf(const std::string& s) {
    return static_cast<int>(s.find_first_not_of(' '));
}

TEST(PrintoutWrap, AtEveryWidthNothingIsLostAndEveryLineHoldsItsPlace) {
    std::vector<std::string> source;
    // Takes only text closed by a line end, so kPrintout must end with one or its last line would
    // go unchecked.
    for (size_t at = 0, end; (end = kPrintout.find("\r\n", at)) != std::string::npos; at = end + 2)
        source.push_back(kPrintout.substr(at, end - at));
    for (int columns = 1; columns <= 100; ++columns) {
        SCOPED_TRACE(testing::Message() << columns << " columns");
        const std::vector<std::string> shown = WrapPrintout(kPrintout, columns);
        // The first shown line not yet matched to a source line.
        size_t next = 0;
        for (const std::string& line : source) {
            SCOPED_TRACE(line);
            ASSERT_LT(next, shown.size());
            // An empty line stays one empty line; any other line takes consecutive lines that
            // hold its characters in order, none of them blank.
            const std::string want = NonBlank(line);
            if (want.empty()) {
                EXPECT_EQ(shown[next++], "");
                continue;
            }
            const size_t first = next;
            std::string got;
            // Both sizes are in bytes. A shown line that ran two source lines together would make
            // got longer than want and fail below.
            while (next < shown.size() && got.size() < want.size()) {
                EXPECT_NE(NonBlank(shown[next]), "");
                got += NonBlank(shown[next++]);
            }
            // Fatal, because after a mismatch next no longer points at the start of a source line.
            ASSERT_EQ(got, want);
            for (size_t i = first; i < next; ++i) {
                EXPECT_LE(Chars(shown[i]), columns) << shown[i];
                EXPECT_NE(shown[i].back(), ' ') << shown[i];
                // A wrapped part hangs deeper than the line's start.
                if (i > first && columns >= 8) {
                    // At one column a hang is impossible, since the character fills the line.
                    EXPECT_GT(IndentOf(shown[i]), IndentOf(shown[first]));
                }
                // A label keeps its value, once the box is as wide as the widest of them.
                if (columns >= 22) {
                    EXPECT_NE(shown[i].back(), ':') << shown[i];
                }
            }
            if (columns >= 22 && line.find("Cradle Angle") != std::string::npos) {
                // With its blanks shrunk the line is "Cradle Angle : -1.45°", 21 characters, so it
                // fits.
                EXPECT_EQ(next - first, 1u);
            }
        }
        // No shown lines may be left over after the last source line.
        EXPECT_EQ(next, shown.size());
    }
    // Wide enough, every line is shown as it is, tabs as blanks up to the next tab stop.
    const std::vector<std::string> wide = WrapPrintout(kPrintout, 200);
    EXPECT_EQ(wide[4], "Cradle Angle              : -1.45\xC2\xB0");
    EXPECT_EQ(wide[13], " Box 1  TVL 6 S Straight");
    EXPECT_EQ(wide[14], Blanks(28) + "Angle : 1.5\xC2\xB0");
}

}  // namespace
}  // namespace orpa
