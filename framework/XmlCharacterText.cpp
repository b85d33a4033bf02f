#include "framework/XmlCharacterText.h"

#include <cstdint>

namespace xarc::zuv2 {

namespace {

const char* const kReplacement = "\xEF\xBF\xBD";

bool isXmlChar(std::uint32_t c) {
    return c == 0x9 || c == 0xA || c == 0xD || (c >= 0x20 && c <= 0xD7FF) || (c >= 0xE000 && c <= 0xFFFD) ||
           (c >= 0x10000 && c <= 0x10FFFF);
}

bool isContinuation(unsigned char c) {
    return (c & 0xC0) == 0x80;
}

// The length of the well-formed sequence of an allowed character at i, or
// 0 when there is none.
std::size_t validSequenceAt(const std::string& text, std::size_t i) {
    const auto lead = static_cast<unsigned char>(text[i]);
    std::size_t length = 0;
    std::uint32_t c = 0;
    std::uint32_t minimum = 0;
    if (lead < 0x80) {
        return isXmlChar(lead) ? 1 : 0;
    } else if ((lead & 0xE0) == 0xC0) {
        length = 2;
        c = lead & 0x1F;
        minimum = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3;
        c = lead & 0x0F;
        minimum = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4;
        c = lead & 0x07;
        minimum = 0x10000;
    } else {
        return 0;
    }
    if (text.size() - i < length) {
        return 0;
    }
    for (std::size_t k = 1; k < length; ++k) {
        const auto next = static_cast<unsigned char>(text[i + k]);
        if (!isContinuation(next)) {
            return 0;
        }
        c = (c << 6) | (next & 0x3F);
    }
    // Overlong forms and surrogates are malformed.
    return c >= minimum && isXmlChar(c) ? length : 0;
}

}  // namespace

bool isXmlCharacterText(const std::string& text) {
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t n = validSequenceAt(text, i);
        if (n == 0) {
            return false;
        }
        i += n;
    }
    return true;
}

std::string toXmlCharacterText(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t n = validSequenceAt(text, i);
        if (n == 0) {
            out += kReplacement;
            ++i;
            // The rest of a broken sequence belongs to the same replacement.
            while (i < text.size() && isContinuation(static_cast<unsigned char>(text[i])) &&
                   validSequenceAt(text, i) == 0) {
                ++i;
            }
        } else {
            out.append(text, i, n);
            i += n;
        }
    }
    return out;
}

}  // namespace xarc::zuv2
