/*
 * Turns JSON text into a tree of Value nodes and throws std::runtime_error on the first fault, as
 * it does when a test asks a node for a type or member it does not have. The free function Parse
 * at the end is the way in: it runs a recursive-descent Parser over the text, where a nested value
 * is one more call of Parser::Parse, and checks that nothing follows. The parser's methods share
 * one read position, which only moves forward. Values own copies of their text, so the input need
 * not outlive the call.
 */
#pragma once
// A small strict JSON reader for the tests that check the probe's output. Numbers keep their
// text so that a test can read them back as float or as double exactly.

#include <cctype>
#include <cstdlib>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "model/cp1252.h"

namespace orpa::testjson {

// kind decides which of the other fields has a meaning; the rest keep their defaults, so a
// default-made Value is a JSON null.
struct Value {
    enum class Kind { Null, Bool, Number, String, Array, Object } kind = Kind::Null;
    bool b = false;
    std::string text;  // number text or string contents (UTF-8)
    std::vector<Value> items;
    std::map<std::string, Value> members;

    // False for anything but an object, as only objects are given members; it asks without the
    // exception that operator[] throws.
    bool Has(const std::string& k) const { return members.count(k) != 0; }
    const Value& operator[](const std::string& k) const {
        const auto it = members.find(k);
        if (kind != Kind::Object || it == members.end()) throw std::runtime_error("no member " + k);
        return it->second;
    }
    const Value& operator[](size_t i) const {
        if (kind != Kind::Array || i >= items.size()) throw std::runtime_error("no element");
        return items[i];
    }
    // A scalar gives 0, because its members map is empty.
    size_t size() const { return kind == Kind::Array ? items.size() : members.size(); }
    float F() const { return Num<float>(); }
    double D() const { return Num<double>(); }
    long long I() const {
        // Goes by the spelling and not the value: 1.0 and 1e3 are refused though both are whole.
        if (kind != Kind::Number || text.find_first_of(".eE") != std::string::npos)
            throw std::runtime_error("not an integer: " + text);
        return std::strtoll(text.c_str(), nullptr, 10);
    }
    bool B() const {
        if (kind != Kind::Bool) throw std::runtime_error("not a Boolean");
        return b;
    }
    const std::string& S() const {
        if (kind != Kind::String) throw std::runtime_error("not a string");
        return text;
    }
    // A node that is no array has no items and gives an empty vector; an element that is no number
    // throws.
    std::vector<float> Floats() const {
        std::vector<float> v;
        for (const Value& x : items) v.push_back(x.F());
        return v;
    }
    std::vector<long long> Ints() const {
        std::vector<long long> v;
        for (const Value& x : items) v.push_back(x.I());
        return v;
    }

  private:
    template <typename T>
    T Num() const {
        if (kind != Kind::Number) throw std::runtime_error("not a number");
        // A float is read straight from the text. Going through double would round twice and could
        // miss the nearest float by one step.
        if constexpr (sizeof(T) == sizeof(float))
            return std::strtof(text.c_str(), nullptr);
        else
            return std::strtod(text.c_str(), nullptr);
    }
};

class Parser {
  public:
    explicit Parser(std::string_view s) : s_(s) {}

    // The one value of the text (white space around it allowed); throws on any fault.
    Value Document() {
        Value v = Parse();
        Space();
        if (i_ != s_.size()) Fail("text after the value");
        return v;
    }

  private:
    [[noreturn]] void Fail(const std::string& what) const {
        throw std::runtime_error("JSON: " + what + " at " + std::to_string(i_));
    }
    void Space() {
        while (i_ < s_.size() &&
               (s_[i_] == ' ' || s_[i_] == '\n' || s_[i_] == '\r' || s_[i_] == '\t'))
            ++i_;
    }
    // Moves on only when the whole of w is there. Close to the end substr gives a shorter piece
    // that cannot be equal, so callers need no length check.
    bool Eat(std::string_view w) {
        if (s_.substr(i_, w.size()) != w) return false;
        i_ += w.size();
        return true;
    }
    static void PutUtf8(std::string& out, unsigned cp) {
        orpa::AppendUtf8(out, static_cast<char32_t>(cp));
    }
    // Takes exactly four hex digits, each shifting the value up by four bits: 00B0 passes through
    // 0, 0, 0xB and 0xB0.
    unsigned Hex4() {
        if (i_ + 4 > s_.size()) Fail("short \\u escape");
        unsigned v = 0;
        for (int k = 0; k < 4; ++k) {
            const char c = s_[i_++];
            v <<= 4;
            if (c >= '0' && c <= '9')
                v |= unsigned(c - '0');
            else if (c >= 'a' && c <= 'f')
                v |= unsigned(c - 'a' + 10);
            else if (c >= 'A' && c <= 'F')
                v |= unsigned(c - 'A' + 10);
            else
                Fail("bad \\u escape");
        }
        return v;
    }
    std::string String() {
        if (!Eat("\"")) Fail("expected a string");
        std::string out;
        while (true) {
            if (i_ >= s_.size()) Fail("unterminated string");
            const char c = s_[i_++];
            if (c == '"') return out;
            // The cast keeps UTF-8 bytes from 0x80 up out of this check; where char is signed they
            // would be negative and count as control characters.
            if (static_cast<unsigned char>(c) < 0x20) Fail("control character in a string");
            if (c != '\\') {
                out += c;
                continue;
            }
            if (i_ >= s_.size()) Fail("unterminated escape");
            const char e = s_[i_++];
            switch (e) {
                case '"':
                    out += '"';
                    break;
                case '\\':
                    out += '\\';
                    break;
                case '/':
                    out += '/';
                    break;
                case 'b':
                    out += '\b';
                    break;
                case 'f':
                    out += '\f';
                    break;
                case 'n':
                    out += '\n';
                    break;
                case 'r':
                    out += '\r';
                    break;
                case 't':
                    out += '\t';
                    break;
                case 'u': {
                    unsigned cp = Hex4();
                    if (cp >= 0xD800 && cp < 0xDC00) {
                        if (!Eat("\\u")) Fail("lone surrogate");
                        const unsigned lo = Hex4();
                        if (lo < 0xDC00 || lo >= 0xE000) Fail("bad surrogate pair");
                        // A code point above 0xFFFF comes as two escapes of ten bits each. For
                        // D83D and DE00 the sum is 0x10000 + 0xF400 + 0x200 = 0x1F600.
                        cp = 0x10000 + ((cp - 0xD800) << 10) + (lo - 0xDC00);
                    }
                    PutUtf8(out, cp);
                    break;
                }
                default:
                    Fail("bad escape");
            }
        }
    }
    Value Number() {
        const size_t start = i_;
        Eat("-");
        // Only a fraction or an exponent may follow a leading zero, so this branch takes no more
        // digits. In 01 the 1 stays unread and the caller stops at it.
        if (Eat("0")) {
        } else if (i_ < s_.size() && s_[i_] >= '1' && s_[i_] <= '9') {
            while (i_ < s_.size() && std::isdigit(static_cast<unsigned char>(s_[i_]))) ++i_;
        } else {
            Fail("bad number");
        }
        if (Eat(".")) {
            if (i_ >= s_.size() || !std::isdigit(static_cast<unsigned char>(s_[i_])))
                Fail("bad fraction");
            while (i_ < s_.size() && std::isdigit(static_cast<unsigned char>(s_[i_]))) ++i_;
        }
        if (i_ < s_.size() && (s_[i_] == 'e' || s_[i_] == 'E')) {
            ++i_;
            if (!Eat("+")) Eat("-");
            if (i_ >= s_.size() || !std::isdigit(static_cast<unsigned char>(s_[i_])))
                Fail("bad exponent");
            while (i_ < s_.size() && std::isdigit(static_cast<unsigned char>(s_[i_]))) ++i_;
        }
        Value v;
        v.kind = Value::Kind::Number;
        v.text = std::string(s_.substr(start, i_ - start));
        return v;
    }
    Value Parse() {
        Space();
        Value v;
        if (i_ >= s_.size()) Fail("expected a value");
        const char c = s_[i_];
        if (c == '{') {
            ++i_;
            v.kind = Value::Kind::Object;
            Space();
            if (Eat("}")) return v;
            while (true) {
                Space();
                std::string k = String();
                // emplace would silently keep the first value, so a repeated name is refused
                // before its value is read.
                if (v.members.count(k)) Fail("member " + k + " twice");
                Space();
                if (!Eat(":")) Fail("expected ':'");
                v.members.emplace(std::move(k), Parse());
                Space();
                if (Eat("}")) return v;
                if (!Eat(",")) Fail("expected ',' or '}'");
            }
        }
        if (c == '[') {
            ++i_;
            v.kind = Value::Kind::Array;
            Space();
            if (Eat("]")) return v;
            while (true) {
                // A comma must be followed by a value: in [1,] the bracket reaches Number and is
                // refused as a bad number.
                v.items.push_back(Parse());
                Space();
                if (Eat("]")) return v;
                if (!Eat(",")) Fail("expected ',' or ']'");
            }
        }
        if (c == '"') {
            v.kind = Value::Kind::String;
            v.text = String();
            return v;
        }
        if (Eat("true")) {
            v.kind = Value::Kind::Bool;
            v.b = true;
            return v;
        }
        if (Eat("false")) {
            v.kind = Value::Kind::Bool;
            return v;
        }
        if (Eat("null")) return v;
        // Whatever has matched nothing so far must be a number, so NaN and misspelt words end in
        // "bad number".
        return Number();
    }

    std::string_view s_;
    size_t i_ = 0;
};

inline Value Parse(std::string_view s) {
    return Parser(s).Document();
}

}  // namespace orpa::testjson
