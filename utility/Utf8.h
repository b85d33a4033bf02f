#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace xarc::util {

// One character decoded from UTF-8 (one- to three-byte sequences only) or this value for the
// end of the text and for a malformed sequence.
constexpr uint16_t kNoChar = 0xFFFF;

// Decodes the character at position and moves position behind it; at or behind the end
// position becomes npos. A malformed sequence gives kNoChar and advances by one byte.
uint16_t decodeUtf8Char(size_t& position, const std::string& text);

// Appends value as one, two or three bytes.
void encodeUtf8Char(std::string& out, uint16_t value);

// Start of the next character by the lead byte at position; npos outside the text.
size_t nextCharPos(size_t position, const std::string& text);

// Start of the character that ends before position (npos means the end of the text);
// npos for position 0 or an empty text.
size_t prevCharPos(size_t position, const std::string& text);

// Number of characters; the byte length when the text holds a malformed sequence.
size_t charCount(const std::string& text);

// True when every sequence is a well-formed one- to three-byte sequence. On failure position
// is the byte where the text breaks (the last byte for a sequence cut by the end).
bool isValidUtf8(const std::string& text);
bool isValidUtf8(const std::string& text, size_t& position);

}  // namespace xarc::util
