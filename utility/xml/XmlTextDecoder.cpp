/*
 * Turns the raw characters of an XML value into plain text in a single pass. decodeXmlText copies
 * ordinary runs, takes CDATA content unresolved and hands each "&" outside such a section to
 * resolveReference. Two kinds of failure differ: a malformed reference makes the whole result
 * empty, while a well-formed number for a character that is not allowed throws ParseException.
 */
#include "utility/xml/XmlTextDecoder.h"

#include "utility/TextConversion.h"

#include <cstdint>
#include <cstring>

namespace xarc::util::xml {

ParseException::ParseException(const std::string& message) : std::runtime_error(message) {}

namespace {

constexpr char kCDataStart[] = "<![CDATA[";
// Leaves out the terminating zero that sizeof counts, which gives 9.
constexpr std::size_t kCDataStartLength = sizeof(kCDataStart) - 1;
constexpr std::uint32_t kLastCodePoint = 0x10FFFF;

struct NamedEntity {
    const char* name;  // with the closing ';'
    char value;
};

constexpr NamedEntity kEntities[] = {
    {"amp;", '&'}, {"apos;", '\''}, {"gt;", '>'}, {"lt;", '<'}, {"quot;", '"'},
};

char lowerAscii(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// The prefix must be lower case, since only the data is lowered. The length check keeps the loop
// inside the data.
bool startsWithIgnoringCase(const char* data, std::size_t length, const char* prefix) {
    const std::size_t n = std::strlen(prefix);
    if (n > length) {
        return false;
    }
    for (std::size_t i = 0; i < n; ++i) {
        if (lowerAscii(data[i]) != prefix[i]) {
            return false;
        }
    }
    return true;
}

// Returns -1 for a character that is no digit in the chosen base, which ends the digit loop in
// resolveReference.
int digitValue(char c, bool hex) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (hex && c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (hex && c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1;
}

// Expects a code point that the caller has already checked. Example: 0x20AC takes the three-byte
// branch and gives E2 82 AC.
void appendUtf8(std::string& out, std::uint32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

[[noreturn]] void refuseCharacter(std::uint32_t value) {
    throw ParseException("Fehler beim Aufloesen einer XML-Entitaet: Zeichen #" +
                         util::toString(static_cast<unsigned int>(value)) + " nicht zulaessig bei ");
}

// Resolves the reference at data[0] == '&'. Returns the bytes it used, or 0
// when the reference is malformed.
std::size_t resolveReference(const char* data, std::size_t length, std::string& out) {
    if (length > 1 && data[1] == '#') {
        std::size_t i = 2;
        // Only a lower-case "x" marks hexadecimal. An upper-case one stops the digit loop at once,
        // and the reference counts as malformed.
        const bool hex = i < length && data[i] == 'x';
        if (hex) {
            ++i;
        }
        std::uint32_t value = 0;
        bool anyDigit = false;
        for (int digit; i < length && (digit = digitValue(data[i], hex)) >= 0; ++i) {
            anyDigit = true;
            // Saturate instead of wrapping: a huge number must not alias a valid one.
            const std::uint64_t next = std::uint64_t{value} * (hex ? 16 : 10) + static_cast<unsigned>(digit);
            // Example: 4294967361 would wrap to 65, the letter "A". Saturated, it stays above
            // kLastCodePoint and is refused below.
            value = next > UINT32_MAX ? UINT32_MAX : static_cast<std::uint32_t>(next);
        }
        // Tested before the value, so a number without ";" is malformed and does not throw,
        // whatever its value.
        if (i >= length || data[i] != ';') {
            return 0;
        }
        // Surrogates are halves of UTF-16 pairs and no characters of their own. A reference
        // without digits is refused here too, with value 0.
        if (!anyDigit || value == 0 || value > kLastCodePoint || (value >= 0xD800 && value <= 0xDFFF)) {
            refuseCharacter(value);
        }
        appendUtf8(out, value);
        // Counts the ";" as well: for "&#65;" i stops at 4 and 5 bytes are used.
        return i + 1;
    }
    for (const NamedEntity& entity : kEntities) {
        // The names include their ";", so "&ampx;" does not match, while "&AMP;" does.
        if (startsWithIgnoringCase(data + 1, length - 1, entity.name)) {
            out += entity.value;
            return 1 + std::strlen(entity.name);
        }
    }
    return 0;
}

bool needsDecoding(const char* data, std::size_t length) {
    // "<" matters because it may open a CDATA section, whose markers have to go.
    return std::memchr(data, '&', length) != nullptr || std::memchr(data, '<', length) != nullptr;
}

}  // namespace

std::string decodeXmlText(const char* data, std::size_t length) {
    if (data == nullptr || length == 0) {
        return {};
    }
    if (!needsDecoding(data, length)) {
        return std::string(data, length);
    }
    std::string out;
    // Enough for the whole result: no reference or section decodes to more bytes than it occupies.
    out.reserve(length);
    std::size_t i = 0;
    while (i < length) {
        const char c = data[i];
        if (c == '&') {
            const std::size_t used = resolveReference(data + i, length - i, out);
            // Drops what has been decoded so far, so the caller never gets half a value.
            if (used == 0) {
                return {};
            }
            i += used;
        } else if (c == '<' && length - i >= kCDataStartLength &&
                   std::memcmp(data + i, kCDataStart, kCDataStartLength) == 0) {
            const std::size_t contentStart = i + kCDataStartLength;
            std::size_t end = contentStart;
            // Stops at the first "]]>", or when fewer than three bytes remain. A "&" in between is
            // not resolved.
            while (end + 2 < length && !(data[end] == ']' && data[end + 1] == ']' && data[end + 2] == '>')) {
                ++end;
            }
            if (end + 2 >= length) {
                // An unterminated section cannot come from a parsed document; keep it as it is.
                out.append(data + contentStart, length - contentStart);
                break;
            }
            out.append(data + contentStart, end - contentStart);
            i = end + 3;
        } else {
            // Starting one past i guarantees progress when the run begins with a "<" that opens no
            // CDATA section.
            std::size_t next = i + 1;
            while (next < length && data[next] != '&' && data[next] != '<') {
                ++next;
            }
            out.append(data + i, next - i);
            i = next;
        }
    }
    return out;
}

}  // namespace xarc::util::xml
