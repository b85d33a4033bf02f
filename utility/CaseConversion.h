#pragma once

// Case conversion of UTF-8 texts by the case table.

#include <string>

namespace xarc::util {

// Upper-case letters to their lower-case partners; "J" + combining caron becomes U+01F0.
std::string toLower(const std::string& text);
// Lower-case letters to their upper-case partners; U+01F0 becomes "J" + combining caron.
std::string toUpper(const std::string& text);
// Byte comparison of the lower-case forms: negative, 0 or positive.
int compareIgnoreCase(const std::string& a, const std::string& b);

}  // namespace xarc::util
