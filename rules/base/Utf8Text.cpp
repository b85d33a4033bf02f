/*
 * Converts between UTF-8 bytes and 16-bit units, and counts and cuts texts by character. The
 * length walks the text with the decoder and falls back to the byte count at the first bad
 * sequence. The substring uses that count to choose between cutting bytes and decoding, then
 * re-encoding, each character.
 */
#include "rules/base/Utf8Text.h"

#include <limits>
#include <sstream>

namespace sarvekrules_42_0 {

uint16_t decodeUtf8Char(std::size_t& pos, const std::string& text) {
    if (pos >= text.size()) {
        pos = std::numeric_limits<std::size_t>::max();
        return UTF8_FEHLER;
    }
    const unsigned char b = static_cast<unsigned char>(text[pos]);
    if (b < 0x80) {
        ++pos;
        return b;
    }
    std::size_t folgeBytes;
    uint16_t wert;
    if ((b & 0xE0) == 0xC0) {
        folgeBytes = 1;
        // Bit 5 is known to be zero here, so this mask keeps just the five payload bits. C3 A4
        // gives 3, then 3 * 64 + 36 = 228 (U+00E4).
        wert = b & 0x3F;
    } else if ((b & 0xF0) == 0xE0) {
        folgeBytes = 2;
        wert = b & 0x0F;
    } else {
        // A continuation byte or a lead byte of four and more bytes.
        return UTF8_FEHLER;
    }
    if (pos + folgeBytes >= text.size()) {
        return UTF8_FEHLER;
    }
    for (std::size_t i = 1; i <= folgeBytes; ++i) {
        const unsigned char c = static_cast<unsigned char>(text[pos + i]);
        if ((c & 0xC0) != 0x80) {
            return UTF8_FEHLER;
        }
        // Three bytes carry 4 + 6 + 6 bits, which just fills the 16-bit result.
        wert = static_cast<uint16_t>(wert * 64 + (c & 0x3F));
    }
    // `pos` moves only once the whole sequence has been checked, so an error leaves it on the lead
    // byte.
    pos += folgeBytes + 1;
    return wert;
}

std::size_t utf8Length(const std::string& text) {
    std::size_t anzahl = 0;
    std::size_t pos = 0;
    while (pos < text.size()) {
        if (decodeUtf8Char(pos, text) == UTF8_FEHLER) {
            return text.size();
        }
        ++anzahl;
    }
    return anzahl;
}

std::string utf8Substring(const std::string& text, std::size_t start, std::size_t anzahl) {
    const std::size_t max = std::numeric_limits<std::size_t>::max();
    // Capped, because a huge `anzahl` meaning "to the end" would wrap around in the sum.
    const std::size_t ende = anzahl > max - start ? max : start + anzahl;
    if (utf8Length(text) == text.size()) {
        // Bytes and characters coincide (ASCII), or the text is not valid
        // UTF-8: a walk by characters would not get past the bad sequence.
        if (start >= text.size()) {
            return std::string();
        }
        return text.substr(start, ende - start);
    }
    std::ostringstream out;
    std::size_t pos = 0;
    // Characters before `start` must be decoded too, since their widths vary.
    for (std::size_t i = 0; i < ende && pos < text.size(); ++i) {
        const uint16_t zeichen = decodeUtf8Char(pos, text);
        if (i >= start) {
            appendUtf8(out, zeichen);
        }
    }
    return out.str();
}

void appendUtf8(std::ostream& out, uint16_t zeichen) {
    if (zeichen < 0x80) {
        out.put(static_cast<char>(zeichen));
    } else if (zeichen < 0x800) {
        out.put(static_cast<char>(0xC0 | (zeichen >> 6)));
        out.put(static_cast<char>(0x80 | (zeichen & 0x3F)));
    } else {
        // U+20AC splits into 2, 2 and 0x2C, written as E2 82 AC.
        out.put(static_cast<char>(0xE0 | (zeichen >> 12)));
        out.put(static_cast<char>(0x80 | ((zeichen >> 6) & 0x3F)));
        out.put(static_cast<char>(0x80 | (zeichen & 0x3F)));
    }
}

}  // namespace sarvekrules_42_0
