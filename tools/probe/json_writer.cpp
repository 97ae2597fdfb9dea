/*
 * Builds JSON by appending to one string, with no tree in between. Keys, values and opening
 * brackets first pass through BeforeValue, which places commas from a stack holding one flag for
 * each open object or array. Key sets a flag that lets the next value follow its colon without a
 * comma. Callers must pair each Begin with its End and give a Key before each object member.
 */
#include "json_writer.h"

#include <charconv>
#include <cmath>
#include <cstdio>

namespace orpa::probe {

namespace {

// Length of the well-formed UTF-8 sequence at s[i], or 0 when the byte there starts none
// (stray continuation byte, overlong form, surrogate, beyond U+10FFFF, cut short).
size_t Utf8SequenceLength(std::string_view s, size_t i) {
    // Plain char may be signed, and then bytes from 0x80 up would compare as negative.
    const auto byte = [&](size_t k) { return static_cast<unsigned char>(s[k]); };
    const unsigned char c = byte(i);
    if (c < 0x80) return 1;
    size_t n;
    // Only the second byte's range depends on the first: after E0 it starts at A0 to bar overlong
    // forms, after ED it ends at 9F to bar surrogates, and after F4 it ends at 8F to stay within
    // U+10FFFF.
    unsigned char lo = 0x80, hi = 0xBF;  // allowed range of the second byte
    if (c >= 0xC2 && c <= 0xDF) {
        n = 2;
    } else if (c >= 0xE0 && c <= 0xEF) {
        n = 3;
        if (c == 0xE0) lo = 0xA0;
        if (c == 0xED) hi = 0x9F;
    } else if (c >= 0xF0 && c <= 0xF4) {
        n = 4;
        if (c == 0xF0) lo = 0x90;
        if (c == 0xF4) hi = 0x8F;
    } else {
        return 0;
    }
    // Has to come before the following bytes are read, as the text may end inside a sequence.
    if (i + n > s.size()) return 0;
    if (byte(i + 1) < lo || byte(i + 1) > hi) return 0;
    for (size_t k = 2; k < n; ++k)
        if (byte(i + k) < 0x80 || byte(i + k) > 0xBF) return 0;
    return n;
}

// Formatting in the value's own type keeps it short: 0.1f gives 0.1, while the same value widened
// to double would need many more digits. to_chars also ignores the locale, so the decimal sign is
// a point.
template <typename T>
std::string ShortestNumber(T v) {
    if (!std::isfinite(v)) return "null";
    char buf[64];
    const auto r = std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, r.ptr);
}

}  // namespace

std::string JsonQuote(std::string_view s) {
    std::string out = "\"";
    for (size_t i = 0; i < s.size();) {
        const unsigned char c = static_cast<unsigned char>(s[i]);
        // Each continue goes on with the for loop, so an escaped byte skips the checks below.
        switch (c) {
            case '"':
                out += "\\\"";
                ++i;
                continue;
            case '\\':
                out += "\\\\";
                ++i;
                continue;
            case '\b':
                out += "\\b";
                ++i;
                continue;
            case '\f':
                out += "\\f";
                ++i;
                continue;
            case '\n':
                out += "\\n";
                ++i;
                continue;
            case '\r':
                out += "\\r";
                ++i;
                continue;
            case '\t':
                out += "\\t";
                ++i;
                continue;
            default:
                break;
        }
        if (c < 0x20 || c == 0x7F) {
            char buf[8];
            std::snprintf(buf, sizeof buf, "\\u%04x", c);
            out += buf;
            ++i;
            continue;
        }
        const size_t n = Utf8SequenceLength(s, i);
        // Moves on by one byte only, so valid text right after a bad byte is kept.
        if (n == 0) {
            out += "\\ufffd";
            ++i;
        } else {
            out.append(s.substr(i, n));
            i += n;
        }
    }
    out += '"';
    return out;
}

std::string JsonNumber(float v) {
    return ShortestNumber(v);
}
std::string JsonNumber(double v) {
    return ShortestNumber(v);
}

// For [1,2] the first value finds the flag false and sets it, and the second finds it true and
// writes the comma. A value after a key leaves the stack alone, since the key has already done
// this.
void JsonWriter::BeforeValue() {
    if (afterKey_) {
        afterKey_ = false;
        return;
    }
    if (!stack_.empty()) {
        if (stack_.back()) out_ += ',';
        stack_.back() = true;
    }
}

JsonWriter& JsonWriter::BeginObject() {
    BeforeValue();
    Raw("{");
    stack_.push_back(false);
    return *this;
}

// Closing needs no BeforeValue; the parent's flag was set when the object was opened.
JsonWriter& JsonWriter::EndObject() {
    stack_.pop_back();
    Raw("}");
    return *this;
}

JsonWriter& JsonWriter::BeginArray() {
    BeforeValue();
    Raw("[");
    stack_.push_back(false);
    return *this;
}

JsonWriter& JsonWriter::EndArray() {
    stack_.pop_back();
    Raw("]");
    return *this;
}

JsonWriter& JsonWriter::Key(std::string_view name) {
    BeforeValue();
    Raw(JsonQuote(name));
    Raw(":");
    afterKey_ = true;
    return *this;
}

JsonWriter& JsonWriter::String(std::string_view s) {
    BeforeValue();
    Raw(JsonQuote(s));
    return *this;
}

JsonWriter& JsonWriter::Bool(bool b) {
    BeforeValue();
    Raw(b ? "true" : "false");
    return *this;
}

JsonWriter& JsonWriter::Int(int64_t v) {
    BeforeValue();
    Raw(std::to_string(v));
    return *this;
}

JsonWriter& JsonWriter::Float(float v) {
    BeforeValue();
    Raw(JsonNumber(v));
    return *this;
}

JsonWriter& JsonWriter::Double(double v) {
    BeforeValue();
    Raw(JsonNumber(v));
    return *this;
}

JsonWriter& JsonWriter::Null() {
    BeforeValue();
    Raw("null");
    return *this;
}

JsonWriter& JsonWriter::Floats(std::span<const float> v) {
    BeginArray();
    for (float x : v) Float(x);
    return EndArray();
}

JsonWriter& JsonWriter::Ints(std::span<const int16_t> v) {
    BeginArray();
    for (int16_t x : v) Int(x);
    return EndArray();
}

}  // namespace orpa::probe
