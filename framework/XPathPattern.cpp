/*
 * Checks XPaths and splits them into a path without indices and one index per step. scanXPath()
 * does the splitting in one pass from left to right, with pos moved on by the small readers above
 * it. parseXPathPattern() puts the regular expression in front of the same scan and turns a
 * refusal by either into InvalidXPathSyntax.
 */
#include "framework/XPathPattern.h"

#include <limits>

#include "utility/RegexMatcher.h"
#include "utility/RegexPattern.h"

namespace xarc::zuv2 {

namespace {

const util::RegexPattern& syntaxPattern() {
    // Built at the first call and kept, so later calls do not compile the expression again.
    static const util::RegexPattern pattern("(/[a-zA-Z\\d_-]+\\[(%?[1-9][0-9]*|\\*)\\])+(/@[a-zA-Z\\d_-]+)?$",
                                            true, 0);
    return pattern;
}

// Looked up for every character of every name the request reader sees.
struct NameCharTable {
    bool allowed[256] = {};
    constexpr NameCharTable() {
        for (int c = 0; c < 256; ++c) {
            allowed[c] = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                         c == '_' || c == '-';
        }
    }
};
constexpr NameCharTable kNameChars;

bool isNameChar(char c) {
    // Without the cast a byte from 0x80 up would be a negative index where char is signed.
    return kNameChars.allowed[static_cast<unsigned char>(c)];
}

// Skips one or more name characters; false when there is none.
bool skipName(const std::string& xpath, std::size_t& pos) {
    const std::size_t start = pos;
    while (pos < xpath.size() && isNameChar(xpath[pos])) {
        ++pos;
    }
    return pos > start;
}

// Reads [1-9][0-9]*; index numbers end up in int index lists, so larger
// ones are refused.
bool readNumber(const std::string& xpath, std::size_t& pos, std::uint32_t& value) {
    if (pos >= xpath.size() || xpath[pos] < '1' || xpath[pos] > '9') {
        return false;
    }
    constexpr std::uint32_t kMax = static_cast<std::uint32_t>(std::numeric_limits<int>::max());
    value = 0;
    for (; pos < xpath.size() && xpath[pos] >= '0' && xpath[pos] <= '9'; ++pos) {
        const std::uint32_t digit = static_cast<std::uint32_t>(xpath[pos] - '0');
        // Tests before multiplying, so value cannot overflow. With value 214748364 a digit 7
        // passes and gives 2147483647, while a digit 8 is refused, since (2147483647 - 8) / 10 is
        // 214748363.
        if (value > (kMax - digit) / 10) {
            return false;
        }
        value = value * 10 + digit;
    }
    return true;
}

}  // namespace

bool isXPathName(std::string_view name) {
    for (char c : name) {
        if (!isNameChar(c)) {
            return false;
        }
    }
    return !name.empty();
}

// "/A[2]/B[*]/@x" gives the path "/A/B/@x" and the indices 2, 0 and 1. After false both buffers
// may hold the steps read so far and must not be used.
bool scanXPath(const std::string& xpath, std::string& path, std::vector<XPathIndexSpec>& indices) {
    path.clear();
    indices.clear();
    std::size_t pos = 0;
    while (pos < xpath.size()) {
        const std::size_t stepStart = pos;
        if (xpath[pos] != '/') {
            return false;
        }
        ++pos;
        if (pos < xpath.size() && xpath[pos] == '@') {
            // The attribute step: after an element step, last, no bracket.
            ++pos;
            if (indices.empty() || !skipName(xpath, pos) || pos != xpath.size()) {
                return false;
            }
            path.append(xpath, stepStart, std::string::npos);
            indices.push_back({false, 1});
            return true;
        }
        if (!skipName(xpath, pos) || pos >= xpath.size() || xpath[pos] != '[') {
            return false;
        }
        path.append(xpath, stepStart, pos - stepStart);
        ++pos;
        // Starts as "any index" (false, 0), which is what "*" leaves unchanged.
        XPathIndexSpec spec;
        if (pos < xpath.size() && xpath[pos] == '*') {
            ++pos;
        } else {
            spec.isPlaceholder = pos < xpath.size() && xpath[pos] == '%';
            if (spec.isPlaceholder) {
                ++pos;
            }
            if (!readNumber(xpath, pos, spec.value)) {
                return false;
            }
        }
        if (pos >= xpath.size() || xpath[pos] != ']') {
            return false;
        }
        ++pos;
        indices.push_back(spec);
    }
    // An empty text never enters the loop and is refused here.
    return !indices.empty();
}

XPathPattern parseXPathPattern(const std::string& xpath) {
    XPathPattern pattern;
    pattern.path.reserve(xpath.size());
    util::RegexMatcher matcher(syntaxPattern(), xpath);
    if (!matcher.matchesWhole() || !scanXPath(xpath, pattern.path, pattern.indices)) {
        throw InvalidXPathSyntax("Ungueltiger XPath: " + xpath);
    }
    return pattern;
}

}  // namespace xarc::zuv2
