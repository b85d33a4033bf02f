#pragma once

// A reversible obfuscation of byte texts; not encryption.

#include <string>

namespace xarc::util {

// n bytes give 2n characters.
std::string scramble(const std::string& text);
// The inverse of scramble; empty for a text of odd or zero length.
std::string unscramble(const std::string& text);

}  // namespace xarc::util
