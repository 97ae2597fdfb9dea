#pragma once
// Windows-1252 (cp1252), the single-byte code page of the project files' texts, to and from
// the UTF-8 the program holds in memory.
//
// The one codec of the program: the project files and the RTF report both use it.
//
// The five bytes cp1252 leaves undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D) read as the C1
// control characters of the same number, as Windows itself reads them. Writing back, each
// caller says what those five stand for (Cp1252Undefined).

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace orpa {

// What a writer does with the C1 controls U+0081, U+008D, U+008F, U+0090 and U+009D.
enum class Cp1252Undefined {
    // They become the undefined byte of the same number. The project files use this, so that
    // every byte string of a file survives a read and a write unchanged.
    kAsByte,
    // They have no byte. A document that declares cp1252 to its reader (the RTF report) gives
    // those bytes no character, so such a character must be written in another form (\uN).
    kNoByte,
};

// The character of a cp1252 byte (an undefined byte reads as its C1 control).
char32_t Cp1252CodePoint(unsigned char b);

// The cp1252 byte of a character, or -1 when cp1252 has none.
int Cp1252Byte(char32_t c, Cp1252Undefined undefined);

// Appends the UTF-8 bytes of one character: the program's one UTF-8 encoder.
void AppendUtf8(std::string& out, char32_t c);

// Decodes the UTF-8 sequence at s[pos] (pos < s.size()): its length in bytes, with the
// character in c; 0 when the sequence there is not valid UTF-8 (overlong forms, surrogates,
// values above U+10FFFF, a cut-off or stray continuation byte).
size_t DecodeUtf8At(std::string_view s, size_t pos, char32_t& c);

// Each byte becomes one character; the result is valid UTF-8.
std::string Cp1252ToUtf8(std::string_view sBytes_);

// Each character becomes one byte; a character cp1252 cannot hold, and each byte of a
// malformed UTF-8 sequence, is written as "?".
std::string Utf8ToCp1252(std::string_view sText_);

// Number of characters (code points) of valid UTF-8 text; nothing when the text is not valid
// UTF-8 (overlong forms, surrogates and values above U+10FFFF are not valid).
std::optional<size_t> Utf8Length(std::string_view sText_);

}  // namespace orpa
