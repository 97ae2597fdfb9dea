#include "model/cp1252.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace orpa {
namespace {

TEST(Cp1252, DecodesEveryByteAndEncodesItBack) {
    std::string all;
    for (int b = 0; b < 256; ++b) all += static_cast<char>(b);
    const std::string utf8 = Cp1252ToUtf8(all);
    EXPECT_EQ(Utf8Length(utf8), 256u);
    EXPECT_EQ(Utf8ToCp1252(utf8), all);
}

TEST(Cp1252, KnownCharacters) {
    struct Case {
        std::string bytes, utf8;
    };
    const Case cases[] = {
        {"M\xFCller", "M\xC3\xBCller"},
        {"\x80", "\xE2\x82\xAC"},  // euro sign
        {"\xB0", "\xC2\xB0"},      // degree sign
        {"\x9F", "\xC5\xB8"},      // Y with diaeresis
        {"\x81", "\xC2\x81"},      // undefined byte: its C1 control
        {"\xDF\xE9", "\xC3\x9F\xC3\xA9"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Cp1252ToUtf8(c.bytes), c.utf8);
        EXPECT_EQ(Utf8ToCp1252(c.utf8), c.bytes);
    }
}

TEST(Cp1252, CharactersItCannotHoldBecomeQuestionMarks) {
    EXPECT_EQ(Utf8ToCp1252("\xC5\x81\xC3\xB3"
                           "d\xC5\xBA"),
              "?\xF3"
              "d?");                                   // Polish "Łódź"
    EXPECT_EQ(Utf8ToCp1252("\xF0\x9F\x8E\xB5"), "?");  // one emoji
    EXPECT_EQ(Utf8ToCp1252("\xC2\x80"), "?");          // U+0080 is not a cp1252 character
    EXPECT_EQ(Utf8ToCp1252("a\xFF"
                           "b"),
              "a?b");                           // malformed byte
    EXPECT_EQ(Utf8ToCp1252("\xE2\x82"), "??");  // truncated sequence
}

// The project files keep the five undefined bytes; the report has no byte for them.
TEST(Cp1252, UndefinedBytesByWhatTheWriterAsks) {
    struct Case {
        char32_t c;
        int asByte, noByte;
    };
    const Case cases[] = {
        {0x0081, 0x81, -1},   {0x008D, 0x8D, -1},   {0x008F, 0x8F, -1},   {0x0090, 0x90, -1},
        {0x009D, 0x9D, -1},   {0x0080, -1, -1},     {0x009F, -1, -1},     {0x20AC, 0x80, 0x80},
        {0x0178, 0x9F, 0x9F}, {0x00A0, 0xA0, 0xA0}, {0x00FF, 0xFF, 0xFF}, {0x0100, -1, -1},
        {U'A', 0x41, 0x41},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Cp1252Byte(c.c, Cp1252Undefined::kAsByte), c.asByte)
            << std::hex << static_cast<uint32_t>(c.c);
        EXPECT_EQ(Cp1252Byte(c.c, Cp1252Undefined::kNoByte), c.noByte)
            << std::hex << static_cast<uint32_t>(c.c);
    }
    for (int b = 0; b < 256; ++b) {
        const auto byte = static_cast<unsigned char>(b);
        EXPECT_EQ(Cp1252Byte(Cp1252CodePoint(byte), Cp1252Undefined::kAsByte), b) << b;
    }
}

TEST(Cp1252, Utf8LengthRefusesMalformedText) {
    EXPECT_EQ(Utf8Length(""), 0u);
    EXPECT_EQ(Utf8Length("M\xC3\xBCller"), 6u);
    EXPECT_FALSE(Utf8Length("\xC0\x80"));          // overlong NUL
    EXPECT_FALSE(Utf8Length("\xED\xA0\x80"));      // surrogate
    EXPECT_FALSE(Utf8Length("\xF4\x90\x80\x80"));  // above U+10FFFF
    EXPECT_FALSE(Utf8Length("\xC3"));              // truncated
    EXPECT_FALSE(Utf8Length("\x80"));              // lone continuation byte
}

// The encoder at each length boundary: the bytes as UTF-8 spells them, and the decoder reads
// back the same character from them.
TEST(Cp1252, Utf8EncoderAtEveryLength) {
    const struct {
        char32_t c;
        const char* bytes;
    } kCases[] = {
        {U'\x7F', "\x7F"},
        {U'\x80', "\xC2\x80"},
        {U'\u07FF', "\xDF\xBF"},
        {U'\u0800', "\xE0\xA0\x80"},
        {U'\u066B', "\xD9\xAB"},  // Arabic decimal separator
        {U'\uFFFD', "\xEF\xBF\xBD"},
        {U'\U00010000', "\xF0\x90\x80\x80"},
        {U'\U0010FFFF', "\xF4\x8F\xBF\xBF"},
    };
    for (const auto& k : kCases) {
        std::string out = "a";
        AppendUtf8(out, k.c);
        EXPECT_EQ(out, std::string("a") + k.bytes) << static_cast<uint32_t>(k.c);
        char32_t back = 0;
        EXPECT_EQ(DecodeUtf8At(out, 1, back), out.size() - 1);
        EXPECT_EQ(back, k.c);
    }
}

}  // namespace
}  // namespace orpa
