#pragma once

#include <string>

namespace xarc::zuv2 {

// True when text is well-formed UTF-8 of characters that XML 1.0 allows.
bool isXmlCharacterText(const std::string& text);

// The text with U+FFFD in place of every malformed UTF-8 sequence and of
// every character that XML 1.0 forbids (C0 controls other than tab, LF and
// CR, surrogates, U+FFFE, U+FFFF).
std::string toXmlCharacterText(const std::string& text);

}  // namespace xarc::zuv2
