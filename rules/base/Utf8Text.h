#pragma once

#include <cstddef>
#include <cstdint>
#include <ostream>
#include <string>

// Character-wise helpers for UTF-8 texts of one- to three-byte characters
// (code points up to U+FFFF as 16-bit units).
namespace sarvekrules_42_0 {

// The value that marks an invalid sequence (U+FFFF itself cannot be told
// from it).
constexpr uint16_t UTF8_FEHLER = 0xFFFF;

// Decodes the character at `pos` and moves `pos` behind it. On an invalid,
// cut-off or four-byte sequence the result is UTF8_FEHLER and `pos` stays;
// at or past the end `pos` becomes the largest size_t value.
uint16_t decodeUtf8Char(std::size_t& pos, const std::string& text);

// The number of characters; the byte length when the text is not valid by
// decodeUtf8Char.
std::size_t utf8Length(const std::string& text);

// The characters [start, start + anzahl), encoded again. A text that is not
// valid by decodeUtf8Char is cut by bytes, as utf8Length measures it.
std::string utf8Substring(const std::string& text, std::size_t start, std::size_t anzahl);

// Writes one 16-bit unit as UTF-8.
void appendUtf8(std::ostream& out, uint16_t zeichen);

}  // namespace sarvekrules_42_0
