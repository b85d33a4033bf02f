#include "utility/StringUtil.h"

#include <algorithm>
#include <array>
#include <clocale>
#include <cstdarg>
#include <cstdio>
#include <locale>

#include "utility/CaseTable.h"
#include "utility/Utf8.h"

namespace xarc::util {

namespace {

constexpr size_t npos = std::string::npos;

// The characters of a UTF-8 set; false when the set is not valid UTF-8.
bool decodeSet(const std::string& set, std::vector<uint16_t>& out) {
    if (!isValidUtf8(set)) {
        return false;
    }
    for (size_t position = 0; position < set.size();) {
        out.push_back(decodeUtf8Char(position, set));
    }
    return true;
}

// Walks the characters of text from start; visit(start, value, malformed) returns false to stop.
template <typename Visit>
void forEachChar(const std::string& text, size_t start, Visit visit) {
    for (size_t position = start; position < text.size();) {
        const size_t begin = position;
        const uint16_t value = decodeUtf8Char(position, text);
        // A real U+FFFF takes three bytes; a malformed byte takes one.
        const bool malformed = value == kNoChar && position - begin == 1;
        if (!visit(begin, value, malformed)) {
            return;
        }
    }
}

bool inSet(const std::vector<uint16_t>& set, uint16_t value) {
    return std::find(set.begin(), set.end(), value) != set.end();
}

// What a scan over a character set does with an undecodable byte.
enum class Malformed { Skip, Match, Fail };

struct SetScan {
    bool inSet;           // look for characters in the set, or outside it
    bool last;            // the last such character, or the first
    Malformed malformed;  // an undecodable byte is passed over, taken, or ends the scan with npos
    size_t forEmptySet;   // the answer when the set holds no character
};

// The find*Of family: start of the first or last character from start that is (not) in the
// UTF-8 set; npos when none qualifies or the set is not valid UTF-8.
size_t scanForSetChar(const std::string& text, const std::string& characterSet, size_t start,
                      const SetScan& scan) {
    std::vector<uint16_t> set;
    if (!decodeSet(characterSet, set)) {
        return npos;
    }
    if (set.empty()) {
        return scan.forEmptySet;
    }
    size_t found = npos;
    forEachChar(text, start, [&](size_t begin, uint16_t value, bool malformed) {
        if (malformed && scan.malformed == Malformed::Fail) {
            found = npos;
            return false;
        }
        const bool matches = malformed ? scan.malformed == Malformed::Match : inSet(set, value) == scan.inSet;
        if (matches) {
            found = begin;
        }
        return !matches || scan.last;
    });
    return found;
}

// Start of the well-formed character that ends at end (its value in value); npos when the bytes
// before end are no such character.
size_t charEndingAt(const std::string& text, size_t end, uint16_t& value) {
    for (size_t length = 1; length <= 3 && length <= end; ++length) {
        size_t position = end - length;
        const uint16_t decoded = decodeUtf8Char(position, text);
        const bool malformed = decoded == kNoChar && length == 1;
        if (position == end && !malformed) {
            value = decoded;
            return end - length;
        }
    }
    return npos;
}

// Byte offset behind the first n characters (the size when the text is shorter).
size_t offsetOfChars(const std::string& text, size_t n) {
    size_t position = 0;
    for (size_t i = 0; i < n && position < text.size(); ++i) {
        position = nextCharPos(position, text);
    }
    return std::min(position, text.size());
}

// Byte offset of the n-th character counted from the end (0 when the text is shorter).
size_t offsetOfLastChars(const std::string& text, size_t n) {
    size_t position = text.size();
    for (size_t i = 0; i < n && position > 0; ++i) {
        position = prevCharPos(position, text);
    }
    return position;
}

std::string keepIf(const std::string& text, bool (*keep)(uint16_t)) {
    std::string out;
    forEachChar(text, 0, [&](size_t, uint16_t value, bool) {
        if (keep(value)) {
            encodeUtf8Char(out, value);
        }
        return true;
    });
    return out;
}

std::string padding(const std::string& text, size_t width, uint16_t character) {
    std::string out;
    for (size_t count = charCount(text); count < width; ++count) {
        encodeUtf8Char(out, character);
    }
    return out;
}

}  // namespace

// Searching and testing ----------------------------------------------------------------------

bool startsWith(const std::string& text, const std::string& prefix) {
    return text.size() >= prefix.size() && text.compare(0, prefix.size(), prefix) == 0;
}

bool endsWith(const std::string& text, const std::string& suffix) {
    return text.size() >= suffix.size() &&
           text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0;
}

bool contains(const std::string& text, const std::string& sub) {
    return text.find(sub) != npos;
}

size_t findLast(const std::string& text, const std::string& sub) {
    return text.rfind(sub);
}

size_t findInPrefix(const std::string& text, const std::string& sub, size_t n) {
    if (sub.empty()) {
        return 0;
    }
    if (text.empty() || n == 0) {
        return npos;
    }
    return left(text, n).find(sub);
}

size_t findFirstOf(const std::string& text, const std::string& characterSet, size_t startPosition) {
    return scanForSetChar(text, characterSet, startPosition, SetScan{true, false, Malformed::Skip, npos});
}

size_t findFirstNotOf(const std::string& text, const std::string& characterSet, size_t startPosition) {
    return scanForSetChar(text, characterSet, startPosition, SetScan{false, false, Malformed::Match, 0});
}

size_t findLastOf(const std::string& text, const std::string& characterSet, size_t startPosition) {
    return scanForSetChar(text, characterSet, startPosition, SetScan{true, true, Malformed::Skip, 0});
}

size_t findLastNotOf(const std::string& text, const std::string& characterSet, size_t startPosition) {
    return scanForSetChar(text, characterSet, startPosition,
                          SetScan{false, true, Malformed::Fail, prevCharPos(npos, text)});
}

bool endsWithOccurrence(const std::string& text, const std::string& sub) {
    if (sub.empty() || sub.size() >= text.size()) {
        return false;
    }
    size_t last = npos;
    for (size_t found = text.find(sub); found != npos; found = text.find(sub, found + sub.size())) {
        last = found;
    }
    return last != npos && last + sub.size() == text.size();
}

size_t countChar(const std::string& text, char byte) {
    return static_cast<size_t>(std::count(text.begin(), text.end(), byte));
}

bool hasByteOrderMark(const char* cText) {
    if (cText == nullptr) {
        return false;
    }
    static const char* const marks[] = {"\xEF\xBB\xBF", "\xFE\xFF", "\xFF\xFE", "\xF7\x64\x4C",    "+/v8",
                                        "+/v9",         "+/v+",     "+/v/",     "\xDD\x73\x66\x73"};
    for (const char* mark : marks) {
        size_t i = 0;
        // Stops at the text's terminator too: no mark holds a zero byte.
        while (mark[i] != '\0' && cText[i] == mark[i]) {
            ++i;
        }
        if (mark[i] == '\0') {
            return true;
        }
    }
    return false;
}

bool isDigit(uint16_t character) {
    return character >= '0' && character <= '9';
}

bool isAsciiLetter(uint16_t character) {
    return (character >= 'A' && character <= 'Z') || (character >= 'a' && character <= 'z');
}

bool isAsciiAlnum(uint16_t character) {
    return isDigit(character) || isAsciiLetter(character);
}

bool isAllDigits(const std::string& text) {
    return std::all_of(text.begin(), text.end(),
                       [](char c) { return isDigit(static_cast<unsigned char>(c)); });
}

// Cutting and assembling ---------------------------------------------------------------------

std::string left(const std::string& text, size_t n) {
    return text.substr(0, offsetOfChars(text, n));
}

std::string right(const std::string& text, size_t n) {
    return text.substr(offsetOfLastChars(text, n));
}

std::string dropLeft(const std::string& text, size_t n) {
    return text.substr(offsetOfChars(text, n));
}

std::string dropRight(const std::string& text, size_t n) {
    return text.substr(0, offsetOfLastChars(text, n));
}

std::string takeLeft(std::string& text, size_t n) {
    const size_t cut = offsetOfChars(text, n);
    std::string taken = text.substr(0, cut);
    text.erase(0, cut);
    return taken;
}

std::string takeRight(std::string& text, size_t n) {
    const size_t cut = offsetOfLastChars(text, n);
    std::string taken = text.substr(cut);
    text.erase(cut);
    return taken;
}

std::string takeToken(std::string& text, char separator) {
    const size_t found = text.find(separator);
    std::string taken = text.substr(0, found);
    text.erase(0, found == npos ? npos : found + 1);
    return taken;
}

std::string takeLastToken(std::string& text, const std::string& separatorSet) {
    const size_t found = findLastOf(text, separatorSet);
    if (found == npos || found >= text.size()) {
        std::string taken;
        taken.swap(text);
        return taken;
    }
    std::string taken = text.substr(std::min(nextCharPos(found, text), text.size()));
    text.erase(found);
    return taken;
}

std::string substringBefore(const std::string& text, const std::string& sub) {
    return text.substr(0, text.find(sub));
}

std::string substringFrom(const std::string& text, const std::string& sub) {
    const size_t found = text.find(sub);
    return found == npos ? text : text.substr(found);
}

std::string substringBeforeLast(const std::string& text, const std::string& sub) {
    return text.substr(0, text.rfind(sub));
}

std::string substringAfterLast(const std::string& text, const std::string& sub) {
    const size_t found = text.rfind(sub);
    if (text.empty() || sub.empty() || found == npos) {
        return text;
    }
    return text.substr(found + sub.size());
}

void splitAtFirst(const std::string& separator, const std::string& text, std::string& before,
                  std::string& after) {
    const size_t found = text.find(separator);
    if (found == npos) {
        before = text;
        after.clear();
        return;
    }
    // Copy first: text may be one of the outputs.
    std::string head = text.substr(0, found);
    std::string tail = text.substr(found + separator.size());
    before = std::move(head);
    after = std::move(tail);
}

std::vector<std::string> splitAnyOf(const std::string& text, const std::string& separatorCharacters) {
    std::vector<std::string> pieces;
    size_t start = 0;
    for (size_t found = findFirstOf(text, separatorCharacters); found != npos;
         found = findFirstOf(text, separatorCharacters, start)) {
        pieces.push_back(text.substr(start, found - start));
        start = std::min(nextCharPos(found, text), text.size());
    }
    pieces.push_back(text.substr(start));
    return pieces;
}

std::string joinAlternatives(const std::vector<std::string>& texts) {
    if (texts.empty()) {
        return "{ leer! }";
    }
    std::string out = texts.front();
    for (size_t i = 1; i < texts.size(); ++i) {
        out += i + 1 == texts.size() ? " oder " : ", ";
        out += texts[i];
    }
    return out;
}

std::string joinWithSuffix(const std::set<std::string>& texts, const std::string& separator) {
    std::string out;
    for (const std::string& text : texts) {
        out += text;
        out += separator;
    }
    return out;
}

std::string ensurePrefix(const std::string& text, const std::string& prefix) {
    return startsWith(text, prefix) ? text : prefix + text;
}

std::string ensureSuffix(const std::string& text, const std::string& suffix) {
    return endsWith(text, suffix) ? text : text + suffix;
}

std::string padLeft(const std::string& text, size_t width, uint16_t character) {
    return padding(text, width, character) + text;
}

std::string padRight(const std::string& text, size_t width, uint16_t character) {
    return text + padding(text, width, character);
}

std::string reverse(const std::string& text) {
    // Each cluster is one character with the combining marks that follow it.
    std::vector<std::string> clusters;
    forEachChar(text, 0, [&](size_t, uint16_t value, bool) {
        const bool combining = value == kCombiningCircumflex || value == kCombiningCaron;
        if (!combining || clusters.empty()) {
            clusters.emplace_back();
        }
        encodeUtf8Char(clusters.back(), value);
        return true;
    });
    std::string out;
    out.reserve(text.size());
    for (auto it = clusters.rbegin(); it != clusters.rend(); ++it) {
        out += *it;
    }
    return out;
}

// Removing and replacing ---------------------------------------------------------------------

void trimLeft(std::string& text, const std::string& set) {
    std::array<bool, 256> inTrimSet{};
    for (char c : set) {
        inTrimSet[static_cast<unsigned char>(c)] = true;
    }
    size_t start = 0;
    while (start < text.size() && inTrimSet[static_cast<unsigned char>(text[start])]) {
        ++start;
    }
    text.erase(0, start);
}

void trimRight(std::string& text, const std::string& set) {
    std::vector<uint16_t> chars;
    if (!decodeSet(set, chars)) {
        return;
    }
    // From the end: only well-formed set characters go. A malformed byte is text, so it stops
    // the cut instead of making the whole text vanish.
    size_t end = text.size();
    uint16_t value = 0;
    for (size_t start = charEndingAt(text, end, value); start != npos && inSet(chars, value);
         start = charEndingAt(text, end, value)) {
        end = start;
    }
    text.erase(end);
}

void trimBoth(std::string& text, const std::string& set) {
    trimLeft(text, set);
    trimRight(text, set);
}

std::string trim(const std::string& text, const std::string& set) {
    std::string copy = text;
    trimBoth(copy, set);
    return copy;
}

std::string_view trimAsciiView(std::string_view text, std::string_view asciiSet) {
    // ASCII bytes are whole characters, so both ends cut bytes.
    const std::size_t first = text.find_first_not_of(asciiSet);
    if (first == std::string_view::npos) {
        return std::string_view();
    }
    return text.substr(first, text.find_last_not_of(asciiSet) - first + 1);
}

std::string trimLeftCopy(const std::string& text, const std::string& set) {
    std::string copy = text;
    trimLeft(copy, set);
    return copy;
}

std::string trimRightCopy(const std::string& text, const std::string& set) {
    std::string copy = text;
    trimRight(copy, set);
    return copy;
}

std::string replaceAll(const std::string& text, const std::string& search, const std::string& replacement) {
    if (search.empty()) {
        return text;
    }
    std::string out;
    out.reserve(text.size());
    size_t start = 0;
    for (size_t found = text.find(search); found != npos; found = text.find(search, start)) {
        out.append(text, start, found - start);
        out += replacement;
        start = found + search.size();
    }
    out.append(text, start, npos);
    return out;
}

std::string removeAll(const std::string& text, const std::string& sub) {
    if (sub.empty()) {
        return text;
    }
    // One pass: dropping sub as soon as the output ends with it removes the first occurrence each
    // time, as the output before it never holds sub; repeated searching would be quadratic.
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        out += c;
        if (endsWith(out, sub)) {
            out.erase(out.size() - sub.size());
        }
    }
    return out;
}

std::string removeChar(const std::string& text, uint16_t character) {
    std::string encoded;
    encodeUtf8Char(encoded, character);
    return removeAll(text, encoded);
}

std::string removeAnyOf(const std::string& text, const std::string& characterSet) {
    std::string copy = text;
    removeAnyOfInPlace(copy, characterSet);
    return copy;
}

void removeAnyOfInPlace(std::string& text, const std::string& characterSet) {
    std::vector<uint16_t> set;
    if (text.empty() || !decodeSet(characterSet, set) || set.empty()) {
        return;
    }
    std::string out;
    out.reserve(text.size());
    forEachChar(text, 0, [&](size_t begin, uint16_t value, bool malformed) {
        if (malformed || !inSet(set, value)) {
            out.append(text, begin, std::min(nextCharPos(begin, text), text.size()) - begin);
        }
        return true;
    });
    text.swap(out);
}

std::string keepDigits(const std::string& text) {
    return keepIf(text, isDigit);
}

std::string keepLettersAndDigits(const std::string& text) {
    return keepIf(text, isAsciiAlnum);
}

std::string keepGermanLettersAndDigits(const std::string& text) {
    return keepIf(text, [](uint16_t c) {
        switch (c) {
            case 0x00C4:  // Ä
            case 0x00D6:  // Ö
            case 0x00DC:  // Ü
            case 0x00DF:  // ß
            case 0x00E4:  // ä
            case 0x00F6:  // ö
            case 0x00FC:  // ü
                return true;
            default:
                return isAsciiAlnum(c);
        }
    });
}

// Escaping and formatting --------------------------------------------------------------------

std::string urlEscape(const std::string& text) {
    static const std::string escaped = "$&+,/:;=?@ #%";
    static const char hexDigits[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 0x20 && byte <= 0x7F && escaped.find(c) == npos) {
            out += c;
        } else {
            out += '%';
            out += hexDigits[byte >> 4];
            out += hexDigits[byte & 0x0F];
        }
    }
    return out;
}

std::string formatText(size_t maxLength, const char* format, ...) {
    if (format == nullptr) {
        return {};
    }
    va_list args;
    va_start(args, format);
    va_list measure;
    va_copy(measure, args);
    const int needed = std::vsnprintf(nullptr, 0, format, measure);
    va_end(measure);
    std::string out;
    if (needed >= 0) {
        const size_t length = std::min(static_cast<size_t>(needed), maxLength);
        std::vector<char> buffer(length + 1);
        if (std::vsnprintf(buffer.data(), buffer.size(), format, args) >= 0) {
            out.assign(buffer.data(), length);
        }
    }
    va_end(args);
    return out;
}

std::string localeDecimalPoint() {
    return std::string(1, std::use_facet<std::numpunct<char>>(std::locale()).decimal_point());
}

}  // namespace xarc::util
