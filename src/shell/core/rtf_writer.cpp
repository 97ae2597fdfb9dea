/*
 * Builds an RTF document from a list of items holding text, tables or pictures. BuildRtf writes
 * the body first, while a DocBuilder collects the fonts and colours it refers to, and puts the
 * header in front at the end, when both tables are complete. Texts pass through RtfEscape;
 * pictures are measured by PngSize, given a box and a grid place by their count and fitted to
 * their own aspect. A table or picture item that cannot be written ends the whole build with no
 * document and an error text.
 */
#include "shell/core/rtf_writer.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>

#include "model/cp1252.h"
#include "model/numeric.h"

namespace orpa {

namespace {

// Page: A4 with 2 cm margins, so a 16 cm picture plus its 1 cm cell margin fits the line.
constexpr int kPageWidth = 11906;
// Lengths are in twips, 1440 to the inch or about 567 to the centimetre: 29.7 cm gives 16838 and 2
// cm gives 1134.
constexpr int kPageHeight = 16838;
constexpr int kMargin = 1134;
constexpr int kPictCellMargin = 567;

// The text's characters; a malformed UTF-8 sequence gives U+FFFD for its first byte and
// reading goes on, so a damaged text still prints.
std::u32string DecodeUtf8(std::string_view s) {
    std::u32string out;
    out.reserve(s.size());
    size_t i = 0;
    while (i < s.size()) {
        char32_t cp = 0;
        const size_t len = DecodeUtf8At(s, i, cp);
        out.push_back(len == 0 ? char32_t{0xFFFD} : cp);
        // DecodeUtf8At gives length 0 for a malformed sequence; the step of one byte keeps the
        // loop moving.
        i += len == 0 ? 1 : len;
    }
    return out;
}

// Two lowercase digits, high half first: 0xE9 gives "e9". The unsigned parameter keeps the shifted
// value within 0 to 15 for bytes above 0x7F.
void AppendHexByte(std::string& out, unsigned char b) {
    static constexpr char kHex[] = "0123456789abcdef";
    out.push_back(kHex[b >> 4]);
    out.push_back(kHex[b & 0xF]);
}

// Takes one UTF-16 unit; the cast would cut a larger code, so RtfEscape splits those first. U+FFFD
// is 65533, which goes out as -3 followed by "?" (3f) for readers without Unicode.
void AppendUnicode(std::string& out, char32_t c) {
    // \uN takes a signed 16-bit value; one replacement character follows (\uc1).
    const int n = static_cast<int16_t>(static_cast<uint16_t>(c));
    out += "\\u" + std::to_string(n) + "\\'3f";
}

// \plain clears the character format, so bold or italic from an earlier run does not carry over.
// \fs counts half points: size 12 gives \fs24.
std::string FontRun(const RtfFont& f, int fontIndex, int colorIndex, bool bold) {
    std::string s = "\\plain\\f" + std::to_string(fontIndex) + "\\fs" +
                    std::to_string(std::clamp(f.lSize, 1, 1638) * 2) + "\\cf" +
                    std::to_string(colorIndex);
    if (bold || (f.lStyle & kRtfBold)) s += "\\b";
    if (f.lStyle & kRtfItalic) s += "\\i";
    if (f.lStyle & kRtfUnderline) s += "\\ul";
    // The blank ends the last control word. Without it, a text starting with a digit or letter
    // would be read as part of that word.
    s += ' ';
    return s;
}

// Entries are only ever added at the end, so an index already written into the body stays right.
// Header must be called after the last index has been handed out.
class DocBuilder {
  public:
    // Names are matched exactly. The map finds a known name, the vector keeps the order, and the
    // position in the vector is the N of \fN in Header.
    int FontIndex(const std::string& name) {
        auto it = fonts_.find(name);
        if (it != fonts_.end()) return it->second;
        const int idx = static_cast<int>(fontOrder_.size());
        fonts_.emplace(name, idx);
        fontOrder_.push_back(name);
        return idx;
    }
    // Index in the colour table; 0 is the reader's automatic colour, so ours start at 1.
    int ColorIndex(int32_t color) {
        // The top byte is dropped, so colours that differ only there share an entry. Red sits in
        // the low byte: 0x0000FF is pure red.
        const int32_t c = color & 0xFFFFFF;
        auto it = std::find(colors_.begin(), colors_.end(), c);
        if (it != colors_.end()) return static_cast<int>(it - colors_.begin()) + 1;
        colors_.push_back(c);
        // The size after the push is the new entry's position plus one, the same counting as for a
        // found colour.
        return static_cast<int>(colors_.size());
    }
    std::string Header() const {
        std::string h = "{\\rtf1\\ansi\\ansicpg1252\\uc1\\deff0\n{\\fonttbl";
        // Font names are escaped so that a brace or backslash in one cannot break the table; the
        // empty break word drops line breaks from them.
        for (size_t i = 0; i < fontOrder_.size(); ++i)
            h += "{\\f" + std::to_string(i) + "\\fnil\\fcharset0 " + RtfEscape(fontOrder_[i], "") +
                 ";}";
        // The lone semicolon is entry 0, the automatic colour.
        h += "}\n{\\colortbl;";
        for (int32_t c : colors_)
            h += "\\red" + std::to_string(c & 0xFF) + "\\green" + std::to_string((c >> 8) & 0xFF) +
                 "\\blue" + std::to_string((c >> 16) & 0xFF) + ";";
        h += "}\n";
        const std::string page = std::to_string(kPageWidth);
        const std::string height = std::to_string(kPageHeight);
        const std::string m = std::to_string(kMargin);
        h += "\\paperw" + page + "\\paperh" + height + "\\margl" + m + "\\margr" + m + "\\margt" +
             m + "\\margb" + m + "\n";
        // The same page size and margins are given again for the section, after the document-wide
        // values above.
        h += "\\sectd\\pgwsxn" + page + "\\pghsxn" + height + "\\marglsxn" + m + "\\margrsxn" + m +
             "\\margtsxn" + m + "\\margbsxn" + m + "\n\\pard\\plain\n";
        return h;
    }

  private:
    std::map<std::string, int> fonts_;
    std::vector<std::string> fontOrder_;
    std::vector<int32_t> colors_;
};

// A single line on each of the four sides, 10 twips or half a point wide. RTF applies these words
// to the cell whose \cellx comes next, so they must stand before it.
constexpr const char* kCellBorders =
    "\\clbrdrt\\brdrs\\brdrw10\\clbrdrl\\brdrs\\brdrw10\\clbrdrb\\brdrs\\brdrw10"
    "\\clbrdrr\\brdrs\\brdrw10";

bool AppendTable(DocBuilder& doc, const RtfItem& item, std::string& body, std::string* error) {
    const RtfTable& t = item.tTable;
    // The signs are tested before the casts: -1 by -1 would otherwise multiply to 1 in size_t and
    // match a single cell. More widths than columns are accepted. Nothing has been written to the
    // body when this fails.
    if (t.iRows < 0 || t.iCols < 0 ||
        t.atCell.size() != static_cast<size_t>(t.iRows) * static_cast<size_t>(t.iCols) ||
        t.laColWidth.size() < static_cast<size_t>(t.iCols)) {
        if (error) *error = "table cells do not match its size";
        return false;
    }
    const int font = doc.FontIndex(item.tFont.sName);
    const int color = doc.ColorIndex(item.tFont.lColor);
    for (int r = 0; r < t.iRows; ++r) {
        body += "\\trowd\\trgaph108\\trleft0\n";
        // \cellx wants the cell's right edge, not its width, so widths of 1000 and 2000 give 1000
        // and 3000. A width of 0, as Resize leaves it, counts as 1 so that the edges still rise.
        // The sum is 64 bits wide to hold many large widths.
        int64_t right = 0;
        for (int c = 0; c < t.iCols; ++c) {
            right += std::max<int32_t>(t.laColWidth[static_cast<size_t>(c)], 1);
            body += kCellBorders;
            body += "\\clcbpat" + std::to_string(doc.ColorIndex(t.Cell(c, r).lShade));
            body += "\\cellx" + std::to_string(right) + "\n";
        }
        // The contents follow once all cells of the row are defined, in the same order and number.
        for (int c = 0; c < t.iCols; ++c) {
            // Heading cells are bold whatever the item's style. With lFirstBodyRow 1 and
            // lFirstBodyCol 0 that is just the top row.
            const bool heading = r < t.lFirstBodyRow || c < t.lFirstBodyCol;
            body += "\\pard\\intbl" + FontRun(item.tFont, font, color, heading);
            body += RtfEscape(t.Cell(c, r).sText) + "\\cell\n";
        }
        body += "\\row\n";
    }
    return true;
}

bool AppendPictures(DocBuilder& doc, const RtfItem& item, std::string& body, std::string* error) {
    const auto n = static_cast<int32_t>(item.atPict.size());
    // GetPictSize and GetPictGrid have no entry outside 1 to 12 and would leave the zeros below in
    // place.
    if (n < 1 || n > 12) {
        if (error) *error = n < 1 ? "a picture item holds no picture" : "more than twelve pictures";
        return false;
    }
    int32_t bw = 0, bh = 0;
    GetPictSize(n, bw, bh);
    int16_t cols = 0, rows = 0;
    GetPictGrid(static_cast<int16_t>(n), cols, rows);

    // Every picture is checked and fitted before anything is written.
    struct Fitted {
        // Size in pixels as stored in the PNG, for \picw and \pich.
        PixelSize px;
        // Printed size in twips after fitting, for \picwgoal and \pichgoal.
        int32_t w, h;
    };
    std::vector<Fitted> fitted;
    for (int32_t k = 0; k < n; ++k) {
        const auto size = PngSize(item.atPict[static_cast<size_t>(k)].sPng);
        if (!size) {
            if (error) *error = "picture " + std::to_string(k + 1) + " cannot be read";
            return false;
        }
        int32_t w = bw, h = bh;
        // The cast keeps the fraction: 400 by 300 gives 1.33, where integer division would give 1.
        FitToAspect(static_cast<double>(size->width) / size->height, w, h);
        fitted.push_back({*size, w, h});
    }

    const int font = doc.FontIndex(item.tFont.sName);
    const int color = doc.ColorIndex(item.tFont.lColor);
    const int white = doc.ColorIndex(0xFFFFFF);
    for (int r = 0; r < rows; ++r) {
        body += "\\trowd\\trgaph108\\trleft0\n";
        int64_t right = 0;
        // The second condition leaves the last row short when the grid is not full: five pictures
        // in 2 by 3 give a third row with one cell. The content loop below needs the same bounds,
        // so that cells and definitions match.
        for (int c = 0; c < cols && cols * r + c < n; ++c) {
            // Cells follow the fitted picture, not its box, so column edges can differ from row to
            // row.
            right += fitted[static_cast<size_t>(cols * r + c)].w + kPictCellMargin;
            body += "\\clcbpat" + std::to_string(white) + "\\cellx" + std::to_string(right) + "\n";
        }
        for (int c = 0; c < cols && cols * r + c < n; ++c) {
            const auto k = static_cast<size_t>(cols * r + c);
            const Fitted& f = fitted[k];
            body += "\\pard\\intbl\\qc" + FontRun(item.tFont, font, color, false);
            body += "{\\pict\\pngblip\\picw" + std::to_string(f.px.width) + "\\pich" +
                    std::to_string(f.px.height) + "\\picwgoal" + std::to_string(f.w) +
                    "\\pichgoal" + std::to_string(f.h) + "\n";
            const std::string& png = item.atPict[k].sPng;
            for (size_t i = 0; i < png.size(); ++i) {
                AppendHexByte(body, static_cast<unsigned char>(png[i]));
                // A line break after every 64 bytes, or 128 digits; RTF readers skip line breaks
                // inside the picture data.
                if (i % 64 == 63) body += '\n';
            }
            body += "}\\par\n";
            // RtfEscape reads this ending as two "\n\r" pairs, so two breaks follow the caption.
            body += RtfEscape(item.atPict[k].sCaption + "\n\r\n\r") + "\\cell\n";
        }
        body += "\\row\n";
    }
    return true;
}

}  // namespace

// Discards all cells and widths instead of keeping those that still fit. Negative sizes become 0,
// so the result passes the size check of AppendTable until the members are changed by hand.
void RtfTable::Resize(int16_t iCols_, int16_t iRows_) {
    iCols = std::max<int16_t>(iCols_, 0);
    iRows = std::max<int16_t>(iRows_, 0);
    laColWidth.assign(static_cast<size_t>(iCols), 0);
    atCell.assign(static_cast<size_t>(iCols) * static_cast<size_t>(iRows), RtfCell{});
}

// The boxes go with the grid of GetPictGrid: widths 9072, 3969 and 2693 for one, two and three
// columns, heights 5103, 3118 and 2268 for up to two, three and four rows. A change to one
// function needs the other checked. Other counts leave the outputs untouched.
void GetPictSize(int32_t lCount_, int32_t& lWidth_, int32_t& lHeight_) {
    // 16, 7 and 4.75 cm wide; 9, 5.5 and 4 cm high (3118.5 and 2693.25 rounded half to even).
    switch (lCount_) {
        case 1:
        case 2:
            lWidth_ = 9072, lHeight_ = 5103;
            break;
        case 3:
            lWidth_ = 9072, lHeight_ = 3118;
            break;
        case 4:
            lWidth_ = 3969, lHeight_ = 5103;
            break;
        case 5:
        case 6:
            lWidth_ = 3969, lHeight_ = 3118;
            break;
        case 7:
        case 8:
        case 9:
            lWidth_ = 2693, lHeight_ = 3118;
            break;
        case 10:
        case 11:
        case 12:
            lWidth_ = 2693, lHeight_ = 2268;
            break;
        default:
            break;
    }
}

// Gives a grid with room for at least iCount_ pictures, filled row by row: 8 gets 3 by 3 with one
// place free. Other counts leave the outputs untouched.
void GetPictGrid(int16_t iCount_, int16_t& iCols_, int16_t& iRows_) {
    switch (iCount_) {
        case 1:
            iCols_ = 1, iRows_ = 1;
            break;
        case 2:
            iCols_ = 1, iRows_ = 2;
            break;
        case 3:
            iCols_ = 1, iRows_ = 3;
            break;
        case 4:
            iCols_ = 2, iRows_ = 2;
            break;
        case 5:
        case 6:
            iCols_ = 2, iRows_ = 3;
            break;
        case 7:
        case 8:
        case 9:
            iCols_ = 3, iRows_ = 3;
            break;
        case 10:
        case 11:
        case 12:
            iCols_ = 3, iRows_ = 4;
            break;
        default:
            break;
    }
}

// Shrinks one side of the box and never enlarges the other, so the result stays inside it. A 9072
// by 5103 box has a ratio of 1.78: aspect 4/3 cuts the width to 6804, aspect 2 cuts the height to
// 4536.
void FitToAspect(double dAspect_, int32_t& lWidth_, int32_t& lHeight_) {
    // A box or aspect that cannot be fitted (zero, negative, not finite) stays as it is.
    if (!(dAspect_ > 0) || !std::isfinite(dAspect_) || lWidth_ <= 0 || lHeight_ <= 0) return;
    const double r = static_cast<double>(lWidth_) / lHeight_;
    if (r == dAspect_) return;
    if (r > dAspect_)
        lWidth_ = ToInt32(lHeight_ * dAspect_);
    else
        lHeight_ = ToInt32(lWidth_ / dAspect_);
}

// Looks at the file's start only; the checksum and the image data are not examined.
std::optional<PixelSize> PngSize(std::string_view png) {
    static constexpr unsigned char kSig[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    // The signature (8 bytes) and the complete IHDR chunk (25) must be there, which also keeps the
    // reads up to byte 23 within the text.
    if (png.size() < 33) return std::nullopt;
    for (size_t i = 0; i < 8; ++i)
        if (static_cast<unsigned char>(png[i]) != kSig[i]) return std::nullopt;
    if (png.substr(12, 4) != "IHDR") return std::nullopt;
    auto be32 = [&](size_t at) {
        uint32_t v = 0;
        // Most significant byte first: 00 00 03 20 gives 800. The unsigned cast stops bytes above
        // 0x7F from filling the upper bits with ones.
        for (size_t i = 0; i < 4; ++i) v = (v << 8) | static_cast<unsigned char>(png[at + i]);
        return v;
    };
    const uint32_t w = be32(16), h = be32(20);
    // The upper limit makes the casts to int32_t below exact; a zero height would make the aspect
    // a division by zero.
    if (w == 0 || h == 0 || w > 0x7FFFFFFF || h > 0x7FFFFFFF) return std::nullopt;
    return PixelSize{static_cast<int32_t>(w), static_cast<int32_t>(h)};
}

// Escapes UTF-8 text for the document body. breakWord goes out as it is, unescaped, once per line
// break. Characters are decoded first, so one of several bytes becomes a single escape: "é" gives
// \'e9.
std::string RtfEscape(std::string_view utf8, std::string_view breakWord) {
    const std::u32string text = DecodeUtf8(utf8);
    std::string out;
    out.reserve(text.size() + 8);
    for (size_t i = 0; i < text.size(); ++i) {
        const char32_t c = text[i];
        if (c == U'\r' || c == U'\n') {
            const char32_t pair = c == U'\r' ? U'\n' : U'\r';
            // "\r\n" and "\n\r" count as one break, while "\n\n" counts as two.
            if (i + 1 < text.size() && text[i + 1] == pair) ++i;
            out += breakWord;
        } else if (c == U'\t') {
            out += "\\tab ";
        } else if (c == U'\\' || c == U'{' || c == U'}') {
            out.push_back('\\');
            out.push_back(static_cast<char>(c));
        } else if (c < 0x20 || c == 0x7F) {
            // other control characters have no place in a document
        } else if (c < 0x80) {
            out.push_back(static_cast<char>(c));
        } else if (const int b = Cp1252Byte(c, Cp1252Undefined::kNoByte); b >= 0) {
            // The document declares cp1252 (\ansicpg1252), whose reader has no character for
            // the five undefined bytes: their C1 controls go as \uN below instead.
            out += "\\'";
            AppendHexByte(out, static_cast<unsigned char>(b));
        } else if (c > 0xFFFF) {
            // Outside the basic plane: a UTF-16 surrogate pair.
            const char32_t v = c - 0x10000;
            // U+1F600 leaves 0xF600: the upper bits give 0xD83D, the lower ten 0xDE00.
            AppendUnicode(out, 0xD800 + (v >> 10));
            AppendUnicode(out, 0xDC00 + (v & 0x3FF));
        } else {
            AppendUnicode(out, c);
        }
    }
    return out;
}

// error may be null. On failure the partly built body is dropped.
std::optional<std::string> BuildRtf(const std::vector<RtfItem>& atItems_, std::string* error) {
    DocBuilder doc;
    // Must be the first font requested, since the header's \deff0 relies on index 0.
    doc.FontIndex("Times New Roman");  // the document's default font
    doc.ColorIndex(0);
    std::string body;
    for (const RtfItem& item : atItems_) {
        const int font = doc.FontIndex(item.tFont.sName);
        const int color = doc.ColorIndex(item.tFont.lColor);
        const std::string run = FontRun(item.tFont, font, color, false);
        body += run;
        switch (item.lType) {
            case kRtfTextOnly:
                body += RtfEscape(item.sText);
                break;
            case kRtfTextTable:
                // The table starts on a paragraph of its own.
                body += RtfEscape(item.sText) + "\\par\n";
                if (!AppendTable(doc, item, body, error)) return std::nullopt;
                // \pard takes the following text out of the table, and the run restores the item's
                // font after the cells' own formatting.
                body += "\\pard" + run;
                break;
            case kRtfTextPictures:
                // The added "\r" starts a new line before the pictures; a text that already ends
                // in a lone "\n" pairs with it and gets one break, not two.
                body += RtfEscape(item.sText + "\r");
                if (!AppendPictures(doc, item, body, error)) return std::nullopt;
                body += "\\pard" + run;
                break;
            default:
                break;  // font and colour only
        }
        body += RtfEscape("\n\r");  // every item ends with a line feed and a carriage return
    }
    std::string out = doc.Header();
    out += body;
    out += "}\n";
    return out;
}

}  // namespace orpa
