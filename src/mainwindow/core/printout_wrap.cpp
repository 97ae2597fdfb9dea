#include "mainwindow/core/printout_wrap.h"

#include <algorithm>
#include <map>

namespace orpa {

namespace {

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

// Characters of UTF-8 text: every byte that does not continue a sequence starts one.
int Width(std::string_view s) {
    return static_cast<int>(std::count_if(
        s.begin(), s.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

// Byte length of the first `n` characters of s.
size_t PrefixBytes(std::string_view s, int n) {
    size_t i = 0;
    for (; i < s.size(); ++i) {
        if ((static_cast<unsigned char>(s[i]) & 0xC0) != 0x80 && n-- == 0) break;
    }
    return i;
}

enum class GapKind {
    kGlue,   // inside a label or between a label and its value: never broken
    kWord,   // between the words of a field
    kField,  // between fields: a tab or a run of blanks
};

struct Gap {
    std::string text;
    GapKind kind;
};

// A line's words and the gaps before them (the first word's gap is empty).
struct Token {
    Gap gap;
    std::string word;
};

// One output line being filled.
class LineBuilder {
  public:
    LineBuilder(std::vector<std::string>& out, int columns, int hang)
        : out_(out), columns_(columns), hang_(hang) {}

    void Start(int indent) {
        line_.assign(static_cast<size_t>(indent), ' ');
        col_ = indent;
        empty_ = true;
    }
    void Break() {
        Finish();
        Start(hang_);
    }
    void Finish() { out_.push_back(line_); }

    bool Empty() const { return empty_; }
    int Room() const { return columns_ - col_; }
    // Whether gap and text fit on this line.
    bool Fits(const std::string& gap, std::string_view text) const {
        return EndOf(gap, text) <= columns_;
    }
    // Whether the text fits on a fresh wrapped line.
    bool FitsWrapped(std::string_view text) const { return hang_ + Width(text) <= columns_; }
    // Appends the gap (not at the start of a line) and the text.
    void Put(const std::string& gap, std::string_view text) {
        if (!empty_) AppendBlanks(gap);
        line_ += text;
        col_ += Width(text);
        empty_ = false;
    }

  private:
    int GapEnd(const std::string& gap) const {
        int col = col_;
        if (empty_) return col;
        for (char c : gap)
            col = c == '\t' ? (col / kPrintoutTabColumns + 1) * kPrintoutTabColumns : col + 1;
        return col;
    }
    int EndOf(const std::string& gap, std::string_view text) const {
        return GapEnd(gap) + Width(text);
    }
    void AppendBlanks(const std::string& gap) {
        const int end = GapEnd(gap);
        line_.append(static_cast<size_t>(end - col_), ' ');
        col_ = end;
    }

    std::vector<std::string>& out_;
    const int columns_;
    const int hang_;
    std::string line_;
    int col_ = 0;
    bool empty_ = true;
};

// The line with its tabs turned into blanks and its trailing blanks dropped.
std::string Expanded(std::string_view line) {
    std::string s;
    int col = 0;
    for (char c : line) {
        if (c == '\t') {
            const int next = (col / kPrintoutTabColumns + 1) * kPrintoutTabColumns;
            s.append(static_cast<size_t>(next - col), ' ');
            col = next;
        } else {
            s += c;
            if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++col;
        }
    }
    s.erase(s.find_last_not_of(' ') + 1);
    return s;
}

// Columns taken by the leading blanks of a line.
int IndentOf(std::string_view line, size_t& contentStart) {
    int col = 0;
    size_t i = 0;
    for (; i < line.size() && IsBlank(line[i]); ++i)
        col = line[i] == '\t' ? (col / kPrintoutTabColumns + 1) * kPrintoutTabColumns : col + 1;
    contentStart = i;
    return col;
}

std::vector<Token> Tokens(std::string_view content) {
    std::vector<Token> tokens;
    size_t i = 0;
    std::string gap;
    while (i < content.size()) {
        const size_t g = i;
        while (i < content.size() && IsBlank(content[i])) ++i;
        gap.assign(content.substr(g, i - g));
        const size_t w = i;
        while (i < content.size() && !IsBlank(content[i])) ++i;
        if (i == w) break;  // trailing blanks
        tokens.push_back({{gap, GapKind::kWord}, std::string(content.substr(w, i - w))});
    }
    for (size_t k = 1; k < tokens.size(); ++k) {
        Gap& gap = tokens[k].gap;
        const bool labelColon = tokens[k].word.front() == ':';
        if (labelColon || tokens[k - 1].word.back() == ':') {
            gap.kind = GapKind::kGlue;
            // The blanks that line a colon up mean nothing once the line is wrapped.
            if (labelColon) gap.text = " ";
        } else if (gap.text.size() > 1 || gap.text.find('\t') != std::string::npos) {
            gap.kind = GapKind::kField;
        }
    }
    return tokens;
}

// The text of tokens [from, to) as one piece: their inner gaps as they are.
std::string Joined(const std::vector<Token>& tokens, size_t from, size_t to) {
    std::string s;
    for (size_t k = from; k < to; ++k) {
        if (k > from) s += tokens[k].gap.text;
        s += tokens[k].word;
    }
    return s;
}

// End of the piece of tokens that starts at `from` and runs up to the next gap of a kind at
// least as strong as `kind`.
size_t PieceEnd(const std::vector<Token>& tokens, size_t from, GapKind kind) {
    size_t to = from + 1;
    while (to < tokens.size() && static_cast<int>(tokens[to].gap.kind) < static_cast<int>(kind))
        ++to;
    return to;
}

// Puts a piece of one or more words; a piece wider than a wrapped line is cut into lines.
void PutCut(LineBuilder& line, const std::string& gap, std::string_view piece) {
    if (line.Fits(gap, piece)) {
        line.Put(gap, piece);
        return;
    }
    if (!line.Empty()) line.Break();
    // Neither part of a cut shows the blank it was cut at.
    while (Width(piece) > line.Room()) {
        const size_t n = PrefixBytes(piece, std::max(1, line.Room()));
        std::string_view part = piece.substr(0, n);
        part.remove_suffix(part.size() - (part.find_last_not_of(' ') + 1));
        line.Put("", part);
        piece.remove_prefix(std::min(piece.find_first_not_of(' ', n), piece.size()));
        line.Break();
    }
    line.Put("", piece);
}

// A line of the printout taken apart.
struct SourceLine {
    std::string_view text;
    int indent = 0;             // columns of its leading blanks
    std::string_view content;   // what follows them
    std::vector<Token> tokens;  // the content's words and gaps
    std::string squeezed;       // the content with the blanks before its colons shrunk
};

SourceLine Parse(std::string_view text) {
    SourceLine l;
    l.text = text;
    size_t contentStart = 0;
    l.indent = IndentOf(text, contentStart);
    l.content = text.substr(contentStart);
    l.tokens = Tokens(l.content);
    l.squeezed = Joined(l.tokens, 0, l.tokens.size());
    return l;
}

int WidthAt(int indent, std::string_view content) {
    return Width(Expanded(std::string(static_cast<size_t>(indent), ' ') + std::string(content)));
}

// The indent of the lines that have `indent` in the printout: as deep as all their texts
// still fit beside it on one line, but not below two characters (so that they still read as
// indented), and so that one character of text fits.
int GroupIndent(const std::vector<SourceLine>& lines, int indent, int columns) {
    int depth = std::min(indent, 2);
    for (int i = indent; i > depth; --i) {
        const bool allFit = std::all_of(lines.begin(), lines.end(), [&](const SourceLine& l) {
            return l.tokens.empty() || l.indent != indent || WidthAt(i, l.squeezed) <= columns;
        });
        if (allFit) {
            depth = i;
            break;
        }
    }
    return std::min(depth, columns - 1);
}

void WrapLine(const SourceLine& line, int first, int columns, std::vector<std::string>& out) {
    if (line.tokens.empty()) {
        out.emplace_back();
        return;
    }
    // A line that fits at its indent is shown as it is.
    if (WidthAt(first, line.content) <= columns) {
        out.push_back(
            Expanded(std::string(static_cast<size_t>(first), ' ') + std::string(line.content)));
        return;
    }
    const std::vector<Token>& tokens = line.tokens;
    const int hang = std::min(first + 4, std::max(first, columns / 2));
    LineBuilder builder(out, columns, hang);
    builder.Start(first);
    for (size_t f = 0; f < tokens.size();) {
        const size_t fieldEnd = PieceEnd(tokens, f, GapKind::kField);
        const std::string field = Joined(tokens, f, fieldEnd);
        const std::string& gap = tokens[f].gap.text;
        if (builder.Fits(gap, field)) {
            builder.Put(gap, field);
        } else if (!builder.Empty() && builder.FitsWrapped(field)) {
            builder.Break();
            builder.Put("", field);
        } else {
            // The field is wider than a line: its words, each kept with its glued neighbours.
            for (size_t w = f; w < fieldEnd;) {
                const size_t wordEnd = std::min(PieceEnd(tokens, w, GapKind::kWord), fieldEnd);
                const std::string piece = Joined(tokens, w, wordEnd);
                const std::string& wordGap = tokens[w].gap.text;
                if (!builder.Fits(wordGap, piece) && !builder.Empty() &&
                    builder.FitsWrapped(piece)) {
                    builder.Break();
                }
                PutCut(builder, wordGap, piece);
                w = wordEnd;
            }
        }
        f = fieldEnd;
    }
    builder.Finish();
}

}  // namespace

std::vector<std::string> WrapPrintout(std::string_view text, int columns) {
    columns = std::max(columns, 1);
    std::vector<SourceLine> lines;
    while (!text.empty()) {
        const size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        lines.push_back(Parse(line));
        if (end == std::string_view::npos) break;
        text.remove_prefix(end + 1);
    }
    // Lines indented alike stay aligned alike.
    std::map<int, int> indents;
    for (const SourceLine& l : lines) {
        if (!l.tokens.empty() && !indents.contains(l.indent))
            indents[l.indent] = GroupIndent(lines, l.indent, columns);
    }
    std::vector<std::string> out;
    for (const SourceLine& l : lines) WrapLine(l, indents[l.indent], columns, out);
    return out;
}

}  // namespace orpa
