/*
 * Converts text between UTF-8 and UTF-16 one character at a time, with a 32-bit code point as the
 * step between. The helpers handle the UTF-8 bytes, while the two public functions build and join
 * surrogate pairs. Conversion stops at the first malformed sequence, and out then holds what was
 * converted before it.
 */
#include "utility/Platform.h"

#include <cstdint>

namespace xarc::util::platform {

namespace {

bool isContinuation(unsigned char byte) {
    return (byte & 0xC0) == 0x80;
}

// Decodes the character at position; false for a malformed, overlong or surrogate form.
bool decodeUtf8(const std::string& in, size_t& position, uint32_t& codePoint) {
    // The caller must pass a position inside the text.
    const auto lead = static_cast<unsigned char>(in[position]);
    size_t length = 0;
    // The smallest value that needs this length; it exposes overlong forms, such as C0 80, which
    // decodes to 0 although two bytes start at 0x80.
    uint32_t minimum = 0;
    if (lead < 0x80) {
        codePoint = lead;
        ++position;
        return true;
    } else if ((lead & 0xE0) == 0xC0) {
        length = 2;
        minimum = 0x80;
        codePoint = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3;
        minimum = 0x800;
        codePoint = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4;
        minimum = 0x10000;
        codePoint = lead & 0x07;
    } else {
        return false;
    }
    // Checked before any further byte is read: E2 82 at the end of the text has two of its three
    // bytes and is rejected.
    if (in.size() - position < length) {
        return false;
    }
    for (size_t i = 1; i < length; ++i) {
        const auto byte = static_cast<unsigned char>(in[position + i]);
        if (!isContinuation(byte)) {
            return false;
        }
        // Each byte adds six bits: E2 82 AC goes from 0x2 to 0x82 to 0x20AC.
        codePoint = (codePoint << 6) | (byte & 0x3F);
    }
    position += length;
    const bool surrogate = codePoint >= 0xD800 && codePoint <= 0xDFFF;
    // The upper limit is needed because four bytes can hold more than Unicode allows: F4 90 80 80
    // decodes to 0x110000.
    return codePoint >= minimum && codePoint <= 0x10FFFF && !surrogate;
}

// Does not check its input: the caller keeps out lone surrogates and values above 0x10FFFF.
void encodeUtf8(uint32_t codePoint, std::string& out) {
    if (codePoint < 0x80) {
        out += static_cast<char>(codePoint);
    } else if (codePoint < 0x800) {
        out += static_cast<char>(0xC0 | (codePoint >> 6));
        out += static_cast<char>(0x80 | (codePoint & 0x3F));
    } else if (codePoint < 0x10000) {
        out += static_cast<char>(0xE0 | (codePoint >> 12));
        out += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (codePoint & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (codePoint >> 18));
        out += static_cast<char>(0x80 | ((codePoint >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (codePoint & 0x3F));
    }
}

bool isHighSurrogate(char16_t unit) {
    return unit >= 0xD800 && unit <= 0xDBFF;
}

bool isLowSurrogate(char16_t unit) {
    return unit >= 0xDC00 && unit <= 0xDFFF;
}

}  // namespace

bool utf8ToUtf16(const std::string& in, std::u16string& out) {
    out.clear();
    // Enough for any input: one to three bytes become one unit, and four bytes become two.
    out.reserve(in.size());
    size_t position = 0;
    // The size ends the loop, so a NUL byte is converted like any character, whereas utf16ToUtf8()
    // stops at a zero unit.
    while (position < in.size()) {
        uint32_t codePoint = 0;
        if (!decodeUtf8(in, position, codePoint)) {
            return false;
        }
        if (codePoint < 0x10000) {
            out += static_cast<char16_t>(codePoint);
        } else {
            // U+1F600 leaves 0xF600: its upper ten bits, 0x3D, give D83D and its lower ten, 0x200,
            // give DE00.
            codePoint -= 0x10000;
            out += static_cast<char16_t>(0xD800 | (codePoint >> 10));
            out += static_cast<char16_t>(0xDC00 | (codePoint & 0x3FF));
        }
    }
    return true;
}

bool utf16ToUtf8(const char16_t* in, std::string& out) {
    out.clear();
    for (size_t i = 0; in[i] != 0; ++i) {
        const char16_t unit = in[i];
        // Reading in[i + 1] stays within the text because in[i] is not the terminator; a
        // terminator there is no low surrogate, so a high one at the end is rejected.
        if (isHighSurrogate(unit) && isLowSurrogate(in[i + 1])) {
            const uint32_t codePoint = 0x10000 + ((static_cast<uint32_t>(unit) - 0xD800) << 10) +
                                       (static_cast<uint32_t>(in[i + 1]) - 0xDC00);
            encodeUtf8(codePoint, out);
            // The low half is already used; the loop's own step passes the high one.
            ++i;
        } else if (isHighSurrogate(unit) || isLowSurrogate(unit)) {
            return false;
        } else {
            encodeUtf8(unit, out);
        }
    }
    return true;
}

}  // namespace xarc::util::platform
