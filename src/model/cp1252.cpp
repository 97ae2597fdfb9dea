/*
 * Converts text between single-byte cp1252 and UTF-8 one character at a time, with the Unicode
 * code point as the meeting point. Toward UTF-8 a byte is mapped to its code point and then
 * encoded; toward cp1252 one sequence is decoded and its code point is searched for in the same
 * table, in reverse. The table covers just 0x80 to 0x9F, because every other byte equals its code
 * point. A malformed sequence is signalled by a decoded length of 0, which each caller turns into
 * its own result.
 */
#include "model/cp1252.h"

#include <array>
#include <cstdint>

namespace orpa {

namespace {

// Code points of the bytes 0x80 to 0x9F; the undefined bytes map to their C1 control.
constexpr std::array<char32_t, 32> kHigh = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  // 80-87
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,  // 88-8F
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 90-97
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,  // 98-9F
};

}  // namespace

void AppendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        // U+20AC takes this branch: 0x20AC >> 12 is 2, the middle six bits are 0x02 and the low
        // six are 0x2C, giving E2 82 AC.
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

size_t DecodeUtf8At(std::string_view s, size_t pos, char32_t& c) {
    const auto byte = [&](size_t i) { return static_cast<uint8_t>(s[i]); };
    const uint8_t b0 = byte(pos);
    size_t len;
    // The smallest code point that needs this many bytes. C0 AF would decode to 0x2F, below 0x80,
    // and is refused at the end as overlong.
    char32_t min;
    if (b0 < 0x80) {
        c = b0;
        return 1;
    } else if ((b0 & 0xE0) == 0xC0) {
        len = 2, min = 0x80, c = b0 & 0x1F;
    } else if ((b0 & 0xF0) == 0xE0) {
        len = 3, min = 0x800, c = b0 & 0x0F;
    } else if ((b0 & 0xF8) == 0xF0) {
        len = 4, min = 0x10000, c = b0 & 0x07;
    } else {
        return 0;
    }
    // Must precede the loop, since byte() checks no bounds. The subtraction cannot wrap because
    // pos < s.size().
    if (s.size() - pos < len) return 0;
    for (size_t i = 1; i < len; ++i) {
        const uint8_t b = byte(pos + i);
        if ((b & 0xC0) != 0x80) return 0;
        c = (c << 6) | (b & 0x3F);
    }
    if (c < min || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return 0;
    return len;
}

char32_t Cp1252CodePoint(unsigned char b) {
    return b >= 0x80 && b <= 0x9F ? kHigh[b - 0x80] : char32_t{b};
}

int Cp1252Byte(char32_t c, Cp1252Undefined undefined) {
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return static_cast<int>(c);
    // In kHigh the undefined bytes are the entries that equal their own byte.
    for (size_t i = 0; i < kHigh.size(); ++i) {
        if (kHigh[i] != c) continue;
        // U+0081 sits at index 1 and equals 0x80 + 1, so it is an undefined byte; U+20AC at index
        // 0 differs from 0x80 and gives 0x80 in both modes.
        if (c == 0x80 + i && undefined == Cp1252Undefined::kNoByte) return -1;
        return static_cast<int>(0x80 + i);
    }
    return -1;
}

std::string Cp1252ToUtf8(std::string_view sBytes_) {
    std::string out;
    out.reserve(sBytes_.size());
    for (char ch : sBytes_) {
        AppendUtf8(out, Cp1252CodePoint(static_cast<unsigned char>(ch)));
    }
    return out;
}

std::string Utf8ToCp1252(std::string_view sText_) {
    std::string out;
    out.reserve(sText_.size());
    size_t pos = 0;
    while (pos < sText_.size()) {
        char32_t c = 0;
        const size_t len = DecodeUtf8At(sText_, pos, c);
        if (len == 0) {
            out += '?';
            ++pos;
            continue;
        }
        const int b = Cp1252Byte(c, Cp1252Undefined::kAsByte);
        out += b < 0 ? '?' : static_cast<char>(b);
        pos += len;
    }
    return out;
}

std::optional<size_t> Utf8Length(std::string_view sText_) {
    size_t count = 0;
    size_t pos = 0;
    while (pos < sText_.size()) {
        char32_t c = 0;
        const size_t len = DecodeUtf8At(sText_, pos, c);
        if (len == 0) return std::nullopt;
        pos += len;
        ++count;
    }
    return count;
}

}  // namespace orpa
