#pragma once

// Base64 decoding (standard alphabet, '=' padding). CR and LF are skipped wherever they stand.
// Input whose other characters do not fill whole groups of four throws std::runtime_error.

#include <cstddef>
#include <string>

namespace xarc::util {

// The decoded bytes; characters outside the alphabet are not reported.
std::string base64Decode(const std::string& text);
// Append the decoded bytes to out (also when false); false when a character is outside the
// alphabet. A null data pointer appends nothing and gives true.
bool base64Decode(const std::string& text, std::string& out);
bool base64Decode(const char* data, size_t length, std::string& out);

// Room that base64DecodeRaw needs for length characters; throws unless length is a multiple of 4.
size_t base64DecodedSize(size_t length);
// Decodes into destination (at least base64DecodedSize bytes) and returns the number of bytes.
size_t base64DecodeRaw(unsigned char* destination, const char* source, size_t length);

}  // namespace xarc::util
