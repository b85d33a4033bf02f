#include "utility/AllowedText.h"

#include "utility/CaseTable.h"
#include "utility/Utf8.h"

namespace xarc::util {

namespace {

bool isLatin9(uint16_t character) {
    return character <= kLastTableCharacter && caseInfo(character).inLatin9 != 0;
}

bool takesCircumflex(uint16_t base) {
    switch (base) {
        case 'D':
        case 'L':
        case 'M':
        case 'N':
        case 'd':
        case 'l':
        case 'm':
        case 'n':
            return true;
        default:
            return false;
    }
}

bool isAllowedChar(uint16_t character, uint16_t previous, bool latin9Only) {
    if (latin9Only) {
        return isLatin9(character);
    }
    if (character == kCombiningCircumflex) {
        return takesCircumflex(previous);
    }
    if (character == kCombiningCaron) {
        return previous == 'J';
    }
    return hasCaseRecord(character);
}

}  // namespace

bool isAllowedText(const std::string& text, bool latin9Only) {
    size_t ignored = 0;
    return isAllowedText(text, latin9Only, ignored);
}

bool isAllowedText(const std::string& text, bool latin9Only, size_t& position) {
    uint16_t previous = kNoChar;
    for (size_t next = 0; next < text.size();) {
        const size_t begin = next;
        const uint16_t character = decodeUtf8Char(next, text);
        if (!isAllowedChar(character, previous, latin9Only)) {
            position = begin;
            return false;
        }
        previous = character;
    }
    return true;
}

size_t findFirstNonLatin9(const std::string& text, bool allowLineControls) {
    for (size_t next = 0; next < text.size();) {
        const uint16_t character = decodeUtf8Char(next, text);
        const bool lineControl = character == '\t' || character == '\n' || character == '\r';
        if (!isLatin9(character) && !(allowLineControls && lineControl)) {
            return next;
        }
    }
    return std::string::npos;
}

}  // namespace xarc::util
