/*
 * Checks how a list of items becomes RTF text, from the helpers up to whole documents. The layout
 * tests cover what a picture needs: its size read from the PNG header, a box chosen by the number
 * of pictures, and that box fitted to the aspect. The document tests start from TextItem, add a
 * table or header-only PNGs, pass the items to BuildRtf and search the result for control words.
 * Input that can't be used gives no document and an error text.
 */
#include "shell/core/rtf_writer.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace orpa {
namespace {

// The first 33 bytes of a PNG: signature, IHDR length, "IHDR", width, height, depth 8, RGB.
std::string PngHeader(uint32_t w, uint32_t h) {
    std::string s = "\x89PNG\r\n\x1a\n";
    // The explicit length keeps the zero bytes; built from the plain literal, the string would
    // stop at the first one.
    s += std::string("\0\0\0\x0d", 4) + "IHDR";
    // Width and height go out high byte first, as PNG needs: 400 is 0x190 and becomes 00 00 01 90.
    for (uint32_t v : {w, h})
        for (int shift = 24; shift >= 0; shift -= 8)
            s.push_back(static_cast<char>((v >> shift) & 0xFF));
    s += std::string("\x08\x02\0\0\0", 5);
    s += std::string(4, '\0');  // CRC, not checked by the size reader
    return s;
}

// Counts matches that don't overlap. The text searched for must not be empty: the position would
// then stop moving and the loop would not end.
size_t Count(const std::string& s, const std::string& what) {
    size_t n = 0;
    for (size_t at = s.find(what); at != std::string::npos; at = s.find(what, at + what.size()))
        ++n;
    return n;
}

TEST(RtfLayout, PictureBoxAndGridPerCount) {
    struct Case {
        int n, cols, rows, w, h;
    };
    // The box shrinks as the grid grows: more columns narrow it, and a third or fourth row lowers
    // it. Five pictures need 2 columns and 3 rows, so each gets 3969 x 3118.
    const Case cases[] = {{1, 1, 1, 9072, 5103}, {2, 1, 2, 9072, 5103}, {3, 1, 3, 9072, 3118},
                          {4, 2, 2, 3969, 5103}, {5, 2, 3, 3969, 3118}, {6, 2, 3, 3969, 3118},
                          {7, 3, 3, 2693, 3118}, {9, 3, 3, 2693, 3118}, {10, 3, 4, 2693, 2268},
                          {12, 3, 4, 2693, 2268}};
    for (const Case& c : cases) {
        int32_t w = -1, h = -1;
        int16_t cols = -1, rows = -1;
        GetPictSize(c.n, w, h);
        GetPictGrid(static_cast<int16_t>(c.n), cols, rows);
        EXPECT_EQ(w, c.w) << c.n;
        EXPECT_EQ(h, c.h) << c.n;
        EXPECT_EQ(cols, c.cols) << c.n;
        EXPECT_EQ(rows, c.rows) << c.n;
    }
    for (int n : {0, 13, -1}) {
        // Counts outside 1 to 12 leave the outputs untouched, so a caller must set them
        // beforehand. The odd start values would reveal a write.
        int32_t w = 7, h = 8;
        int16_t cols = 7, rows = 8;
        GetPictSize(n, w, h);
        GetPictGrid(static_cast<int16_t>(n), cols, rows);
        EXPECT_EQ(w, 7);
        EXPECT_EQ(h, 8);
        EXPECT_EQ(cols, 7);
        EXPECT_EQ(rows, 8);
    }
}

TEST(RtfLayout, FitToAspectKeepsOneSide) {
    struct Case {
        double aspect;
        int32_t w, h, wantW, wantH;
    };
    // The box has an aspect of about 1.78. At 4:3 the width becomes 5103 * 4 / 3 = 6804; at 2.0
    // the height becomes 9072 / 2 = 4536.
    const Case cases[] = {
        {4.0 / 3.0, 9072, 5103, 6804, 5103},  // narrower picture: height kept
        {2.0, 9072, 5103, 9072, 4536},        // wider picture: width kept
        {9072.0 / 5103.0, 9072, 5103, 9072, 5103},
        {0.0, 9072, 5103, 9072, 5103},  // no aspect: box unchanged
    };
    for (const Case& c : cases) {
        int32_t w = c.w, h = c.h;
        FitToAspect(c.aspect, w, h);
        EXPECT_EQ(w, c.wantW) << c.aspect;
        EXPECT_EQ(h, c.wantH) << c.aspect;
    }
}

TEST(RtfLayout, PngSizeReadsHeaderAndRejectsOthers) {
    auto s = PngSize(PngHeader(400, 300));
    ASSERT_TRUE(s);
    EXPECT_EQ(s->width, 400);
    EXPECT_EQ(s->height, 300);
    EXPECT_FALSE(PngSize(""));
    EXPECT_FALSE(PngSize("BM" + std::string(40, '\0')));
    EXPECT_FALSE(PngSize(PngHeader(0, 300)));
    // 20 bytes end just after the width, so the height is missing.
    EXPECT_FALSE(PngSize(PngHeader(400, 300).substr(0, 20)));
}

TEST(RtfText, EscapesSpecialsCp1252AndUnicode) {
    struct Case {
        const char* in;
        const char* want;
    };
    // Characters outside cp1252 are written as signed 16-bit numbers, followed by '3f, a question
    // mark for readers without Unicode. U+1F600 splits into D83D and DE00; 0xD83D is 55357, and
    // minus 65536 that is -10179. The e after \x9F stands in its own literal because the hex
    // escape would swallow it.
    const Case cases[] = {
        {"a{b}\\c", "a\\{b\\}\\\\c"},
        {"Gr\xC3\xB6\xC3\x9F"
         "e",
         "Gr\\'f6\\'dfe"},                                    // ö ß
        {"5 \xE2\x82\xAC", "5 \\'80"},                        // € is in cp1252
        {"\xE2\x89\xA4", "\\u8804\\'3f"},                     // ≤ is not
        {"\xEF\xBF\xBF", "\\u-1\\'3f"},                       // U+FFFF as signed 16 bits
        {"\xF0\x9F\x98\x80", "\\u-10179\\'3f\\u-8704\\'3f"},  // surrogate pair
        {"\xFF", "\\u-3\\'3f"},                               // malformed byte: U+FFFD
        {"\xC2\x81\xC2\x9D", "\\u129\\'3f\\u157\\'3f"},       // no byte of cp1252's undefined five
        {"\xC2\x9F", "\\u159\\'3f"},                          // other C1 controls neither
        {"a\tb", "a\\tab b"},
        {"1\r\n2\n\r3\r4\n5", "1|2|3|4|5"},  // pairs count as one break
    };
    for (const Case& c : cases) EXPECT_EQ(RtfEscape(c.in, "|"), c.want) << c.in;
}

RtfItem TextItem(const std::string& text, int32_t size = 10) {
    RtfItem it;
    it.sText = text;
    it.tFont.lSize = size;
    return it;
}

TEST(RtfDocument, ItemsInOrderEachEndingWithABreak) {
    std::vector<RtfItem> items = {TextItem("First", 10), TextItem("Second", 14)};
    items.push_back(TextItem("Hidden"));
    items.back().lType = 7;  // font and colour only, text left out
    items.back().tFont.sName = "Arial";
    items.back().tFont.lColor = 0x0000FF;  // red
    const auto doc = BuildRtf(items);
    ASSERT_TRUE(doc);
    EXPECT_EQ(doc->rfind("{\\rtf1\\ansi\\ansicpg1252", 0), 0u);
    EXPECT_LT(doc->find("First"), doc->find("Second"));
    EXPECT_EQ(doc->find("Hidden"), std::string::npos);
    // \fs counts half points, so size 14 becomes 28.
    EXPECT_NE(doc->find("\\fs28\\cf1 Second"), std::string::npos);
    EXPECT_NE(doc->find("Arial;"), std::string::npos);
    // The low byte of lColor is red. The colour is listed although the text of its item is left
    // out.
    EXPECT_NE(doc->find("\\red255\\green0\\blue0;"), std::string::npos);
    // The newline is part of the search so that a \pard is not counted as well.
    EXPECT_EQ(Count(*doc, "\\par\n"), 3u);  // one break per item
    EXPECT_EQ(Count(*doc, "\\sectd"), 1u);
    EXPECT_EQ(doc->back(), '\n');
}

TEST(RtfDocument, TableHeadingCellsAndWidths) {
    RtfItem it = TextItem("Table");
    it.lType = kRtfTextTable;
    it.tTable.Resize(3, 2);
    it.tTable.lFirstBodyRow = 1;
    it.tTable.lFirstBodyCol = 1;
    it.tTable.laColWidth = {1000, 2000, 1500};
    for (int c = 0; c < 3; ++c)
        for (int r = 0; r < 2; ++r)
            it.tTable.Cell(c, r).sText = "c" + std::to_string(c) + std::to_string(r);
    it.tTable.Cell(2, 1).lShade = 0x00FF00;
    const auto doc = BuildRtf({it});
    ASSERT_TRUE(doc);
    EXPECT_EQ(Count(*doc, "\\row"), 2u);
    // \cellx gives the right edge of a cell, not its width: 1000, then 1000 + 2000 = 3000, then
    // 3000 + 1500 = 4500, once in each of the two rows.
    EXPECT_EQ(Count(*doc, "\\cellx1000\n"), 2u);
    EXPECT_EQ(Count(*doc, "\\cellx3000\n"), 2u);
    EXPECT_EQ(Count(*doc, "\\cellx4500\n"), 2u);
    EXPECT_NE(doc->find("\\red0\\green255\\blue0;"), std::string::npos);
    // Heading cells (first row, first column) are bold; the others are not.
    for (const char* heading : {"c00", "c10", "c20", "c01"})
        EXPECT_NE(doc->find(std::string("\\b ") + heading + "\\cell"), std::string::npos)
            << heading;
    for (const char* body : {"c11", "c21"})
        EXPECT_NE(doc->find(std::string("\\cf1 ") + body + "\\cell"), std::string::npos) << body;
}

TEST(RtfDocument, PicturesFittedIntoGridRows) {
    RtfItem it = TextItem("Pictures");
    it.lType = kRtfTextPictures;
    for (int k = 0; k < 5; ++k)
        it.atPict.push_back({PngHeader(400, 300), "cap" + std::to_string(k)});
    const auto doc = BuildRtf({it});
    ASSERT_TRUE(doc);
    EXPECT_EQ(Count(*doc, "\\pngblip"), 5u);
    EXPECT_EQ(Count(*doc, "\\row"), 3u);  // rows of two, two and one
    // Box 3969 x 3118 for five: a 4:3 picture keeps the width, height 2977; cell 3969 + 567.
    EXPECT_EQ(Count(*doc, "\\picwgoal3969\\pichgoal2977"), 5u);
    // The first edge occurs in three rows but the second in just two, because the last row holds
    // one picture. Two cells of 4536 end at 9072.
    EXPECT_EQ(Count(*doc, "\\cellx4536\n"), 3u);
    EXPECT_EQ(Count(*doc, "\\cellx9072\n"), 2u);
    EXPECT_LT(doc->find("\\pngblip"), doc->find("cap0"));

    RtfItem one = TextItem("One");
    one.lType = kRtfTextPictures;
    one.atPict.push_back({PngHeader(400, 300), ""});
    const auto single = BuildRtf({one});
    ASSERT_TRUE(single);
    EXPECT_NE(single->find("\\picwgoal6804\\pichgoal5103"), std::string::npos);
    // The cell follows the fitted picture, not the wider box: 6804 + 567 = 7371.
    EXPECT_NE(single->find("\\cellx7371\n"), std::string::npos);
}

TEST(RtfDocument, UnreadableInputFailsWithoutDocument) {
    RtfItem bad = TextItem("x");
    bad.lType = kRtfTextPictures;
    bad.atPict.push_back({"not a png", ""});
    RtfItem none = TextItem("x");
    none.lType = kRtfTextPictures;
    RtfItem many = none;
    many.atPict.assign(13, {PngHeader(2, 1), ""});
    RtfItem table = TextItem("x");
    table.lType = kRtfTextTable;
    table.tTable.iRows = 2;
    table.tTable.iCols = 2;  // no cells
    // A readable item comes first, so the test shows that one bad item drops the whole document
    // and not just itself. The 13 pictures have good headers and fail by number alone, one above
    // the grid's 12.
    for (const RtfItem& it : {bad, none, many, table}) {
        std::string error;
        EXPECT_FALSE(BuildRtf({TextItem("ok"), it}, &error));
        EXPECT_FALSE(error.empty());
    }
}

}  // namespace
}  // namespace orpa
