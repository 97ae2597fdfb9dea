#pragma once
// Windows-1252 (cp1252), the single-byte code page of the project files' texts, to and from
// the UTF-8 the program holds in memory.
//
// The five bytes cp1252 leaves undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D) read as the C1
// control characters of the same number, as Windows itself reads them, so that every byte
// string survives a read and a write unchanged.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace orpa {

// Each byte becomes one character; the result is valid UTF-8.
std::string Cp1252ToUtf8(std::string_view sBytes_);

// Each character becomes one byte; a character cp1252 cannot hold, and each byte of a
// malformed UTF-8 sequence, is written as "?".
std::string Utf8ToCp1252(std::string_view sText_);

// Number of characters (code points) of valid UTF-8 text; nothing when the text is not valid
// UTF-8 (overlong forms, surrogates and values above U+10FFFF are not valid).
std::optional<size_t> Utf8Length(std::string_view sText_);

}  // namespace orpa
