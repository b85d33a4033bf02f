#include "utility/CaseConversion.h"

#include <algorithm>

#include "utility/CaseTable.h"
#include "utility/Utf8.h"

namespace xarc::util {

namespace {

constexpr uint16_t kSmallJWithCaron = 0x01F0;

// The partner of a letter of the given minor class, else the character itself.
uint16_t partnerIf(uint16_t character, uint32_t minorClass) {
    if (character > kLastTableCharacter) {
        return character;
    }
    const CaseRecord& info = caseInfo(character);
    return info.minorClass == minorClass && info.casePartner != 0 ? info.casePartner : character;
}

// Calls convert(value, out) per character; malformed bytes are copied unchanged.
template <typename Convert>
std::string convertChars(const std::string& text, Convert convert) {
    std::string out;
    out.reserve(text.size());
    for (size_t position = 0; position < text.size();) {
        const size_t begin = position;
        const uint16_t value = decodeUtf8Char(position, text);
        if (value == kNoChar && position - begin == 1) {
            out += text[begin];
        } else {
            convert(value, out);
        }
    }
    return out;
}

}  // namespace

std::string toLower(const std::string& text) {
    return convertChars(text, [](uint16_t value, std::string& out) {
        // Only a written "j" puts this byte at the end: a copied malformed byte is 0x80 or more.
        if (value == kCombiningCaron && !out.empty() && out.back() == 'j') {
            out.pop_back();
            encodeUtf8Char(out, kSmallJWithCaron);
            return;
        }
        encodeUtf8Char(out, partnerIf(value, kMinorUpperCase));
    });
}

std::string toUpper(const std::string& text) {
    return convertChars(text, [](uint16_t value, std::string& out) {
        if (value == kSmallJWithCaron) {
            out += 'J';
            encodeUtf8Char(out, kCombiningCaron);
            return;
        }
        encodeUtf8Char(out, partnerIf(value, kMinorLowerCase));
    });
}

int compareIgnoreCase(const std::string& a, const std::string& b) {
    const int result = toLower(a).compare(toLower(b));
    return result < 0 ? -1 : result > 0 ? 1 : 0;
}

}  // namespace xarc::util
