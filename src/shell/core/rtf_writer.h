#pragma once
// Report writer: turns an ordered list of report items into a Rich Text Format document.
//
// An item is a paragraph of text in a font and colour, optionally followed by a table of text
// cells or by a grid of pictures with captions. Pictures are PNG images held in memory and
// embedded as \pngblip, which LibreOffice Writer and Word both read; nothing is written to a
// temporary file. Texts are UTF-8; the document is 7-bit ASCII with cp1252 escapes (\'hh) and
// \uN for characters outside cp1252.
//
// All sizes are in twips (567 twips = 1 cm). Colours are r + 256*g + 65536*b.
//
// In a text, a carriage return (13) or a line feed (10) ends a paragraph; a CR LF or LF CR
// pair counts as one break, so texts with Windows or Unix line ends read the same.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orpa {

// Font styles, combined as bits in RtfFont::lStyle.
inline constexpr int32_t kRtfBold = 1;
inline constexpr int32_t kRtfItalic = 2;
inline constexpr int32_t kRtfUnderline = 4;

struct RtfFont {
    std::string sName = "Times New Roman";
    int32_t lSize = 10;  // points
    int32_t lStyle = 0;  // kRtfBold | kRtfItalic | kRtfUnderline
    int32_t lColor = 0;  // r + 256 g + 65536 b
};

struct RtfPicture {
    std::string sPng;      // the PNG file's bytes
    std::string sCaption;  // shown under the picture
};

struct RtfCell {
    std::string sText;
    int32_t lShade = 0xFFFFFF;  // background colour of the cell
};

struct RtfTable {
    int16_t iRows = 0;
    int16_t iCols = 0;
    // Cells in a row below lFirstBodyRow or in a column below lFirstBodyCol are heading cells.
    int32_t lFirstBodyRow = 0;
    int32_t lFirstBodyCol = 0;
    std::vector<int32_t> laColWidth;  // twips, by column
    std::vector<RtfCell> atCell;      // column-major: cell (c, r) at c * iRows + r

    // Sizes the table and its cells (all cells empty and white).
    void Resize(int16_t iCols_, int16_t iRows_);
    RtfCell& Cell(int c, int r) { return atCell[static_cast<size_t>(c * iRows + r)]; }
    const RtfCell& Cell(int c, int r) const { return atCell[static_cast<size_t>(c * iRows + r)]; }
};

// Kinds of item (RtfItem::lType).
inline constexpr int32_t kRtfTextOnly = -1;
inline constexpr int32_t kRtfTextTable = 0;
inline constexpr int32_t kRtfTextPictures = 1;

struct RtfItem {
    std::string sText;
    RtfFont tFont;
    // -1 text only, 0 text and table, 1 text and picture grid; any other value sets the
    // font and colour only and leaves the text out.
    int32_t lType = kRtfTextOnly;
    std::vector<RtfPicture> atPict;  // one to twelve, for lType 1
    RtfTable tTable;                 // for lType 0
};

// Box of one picture cell for a grid of lCount_ pictures (1..12); other counts leave the
// outputs unchanged.
void GetPictSize(int32_t lCount_, int32_t& lWidth_, int32_t& lHeight_);
// Grid (columns, rows) for iCount_ pictures (1..12); other counts leave the outputs unchanged.
void GetPictGrid(int16_t iCount_, int16_t& iCols_, int16_t& iRows_);
// Shrinks the box to width / height = dAspect_, keeping one side; halves round to even.
void FitToAspect(double dAspect_, int32_t& lWidth_, int32_t& lHeight_);

// Width and height in pixels from a PNG's header; nullopt when the bytes are not a PNG with
// a positive size.
struct PixelSize {
    int32_t width = 0;
    int32_t height = 0;
};
std::optional<PixelSize> PngSize(std::string_view png);

// The document for the items, in order. Fails (nullopt, with a reason in *error) when a
// picture cannot be read, a picture item holds no picture or more than twelve, or a table's
// cells or column widths do not match its size; nothing partial is returned.
std::optional<std::string> BuildRtf(const std::vector<RtfItem>& atItems_,
                                    std::string* error = nullptr);

// One text in RTF form (escapes, cp1252 \'hh, \uN); breaks become `breakWord`.
std::string RtfEscape(std::string_view utf8, std::string_view breakWord = "\\par\n");

}  // namespace orpa
