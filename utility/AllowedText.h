#pragma once

// Tests whether texts keep to the characters the case table knows.

#include <cstddef>
#include <string>

namespace xarc::util {

// With latin9Only every character must be encodable in ISO-8859-15; otherwise it must be in
// the case table, where a combining circumflex may follow D, L, M, N, d, l, m, n and a
// combining caron may follow J. On failure position is the offset of the first bad character.
bool isAllowedText(const std::string& text, bool latin9Only);
bool isAllowedText(const std::string& text, bool latin9Only, size_t& position);

// Offset just behind the first character that ISO-8859-15 cannot encode (TAB, LF and CR pass
// when allowLineControls is set); npos when there is none.
size_t findFirstNonLatin9(const std::string& text, bool allowLineControls);

}  // namespace xarc::util
