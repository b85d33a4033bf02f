/*
 * Replaces markup characters by entity references in two steps: a scan that looks for a special
 * character, and a mapping that builds the new text once one is found. Text and attribute values
 * share both steps and differ in the predicate and mapping they pass.
 */
#include "utility/xml/XmlEscaping.h"

namespace xarc::util::xml {

namespace {

// Has to name the same characters as escapeTextChar; one missing here would stay unescaped in a
// text without other special characters.
bool isTextSpecialChar(char c) {
    return c == '&' || c == '<' || c == '>';
}

bool isAttributeSpecialChar(char c) {
    return isTextSpecialChar(c) || c == '"';
}

const char* escapeTextChar(char c) {
    switch (c) {
        case '&':
            return "&amp;";
        case '<':
            return "&lt;";
        case '>':
            return "&gt;";
        default:
            return nullptr;
    }
}

// The apostrophe is left as it is, so the result fits between double quotes but not between single
// ones.
const char* escapeAttributeChar(char c) {
    return c == '"' ? "&quot;" : escapeTextChar(c);
}

template <typename Predicate>
bool anyCharOf(const char* data, std::size_t length, Predicate predicate) {
    for (std::size_t i = 0; i < length; ++i) {
        if (predicate(data[i])) {
            return true;
        }
    }
    return false;
}

// The concatenation of the mapped characters; a null mapping keeps the byte.
template <typename Mapping>
std::string mapChars(const char* data, std::size_t length, Mapping mapping) {
    std::string out;
    // Leaves room for a few replacements: 80 bytes reserve 98. More of them merely make the string
    // grow.
    out.reserve(length + length / 8 + 8);
    for (std::size_t i = 0; i < length; ++i) {
        if (const char* replacement = mapping(data[i])) {
            out += replacement;
        } else {
            out += data[i];
        }
    }
    return out;
}

}  // namespace

bool escapeText(const char* data, std::size_t length, std::string& out) {
    if (!anyCharOf(data, length, isTextSpecialChar)) {
        return false;
    }
    // The new text is complete before out is assigned, so data may point into out.
    out = mapChars(data, length, escapeTextChar);
    return true;
}

bool escapeAttributeValue(const char* data, std::size_t length, std::string& out) {
    if (!anyCharOf(data, length, isAttributeSpecialChar)) {
        return false;
    }
    out = mapChars(data, length, escapeAttributeChar);
    return true;
}

void appendEscapedText(std::string& target, const std::string& text) {
    std::string escaped;
    if (escapeText(text.data(), text.size(), escaped)) {
        target += escaped;
    } else {
        target += text;
    }
}

}  // namespace xarc::util::xml
