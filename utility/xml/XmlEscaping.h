#pragma once

#include <cstddef>
#include <string>

namespace xarc::util::xml {

// Character data: "&", "<" and ">" become entity references. Returns false
// (and leaves out untouched) when nothing needs escaping.
bool escapeText(const char* data, std::size_t length, std::string& out);

// Double-quoted attribute values: as text, and the double quote as well.
bool escapeAttributeValue(const char* data, std::size_t length, std::string& out);

// Appends the text escaped as character data.
void appendEscapedText(std::string& target, const std::string& text);

}  // namespace xarc::util::xml
