#include "framework/XPathPattern.h"

#include <charconv>
#include <limits>

#include "utility/RegexMatcher.h"
#include "utility/RegexPattern.h"

namespace xarc::zuv2 {

namespace {

const util::RegexPattern& syntaxPattern() {
    static const util::RegexPattern pattern("(/[a-zA-Z\\d_-]+\\[(%?[1-9][0-9]*|\\*)\\])+(/@[a-zA-Z\\d_-]+)?$",
                                            true, 0);
    return pattern;
}

[[noreturn]] void invalid(const std::string& xpath) {
    throw InvalidXPathSyntax("Ungueltiger XPath: " + xpath);
}

// Index numbers end up in int index lists; larger ones are refused.
std::uint32_t parseNumber(const std::string& xpath, const char* first, const char* last) {
    std::uint32_t value = 0;
    auto [end, ec] = std::from_chars(first, last, value);
    if (ec != std::errc() || end != last ||
        value > static_cast<std::uint32_t>(std::numeric_limits<int>::max())) {
        invalid(xpath);
    }
    return value;
}

}  // namespace

XPathPattern parseXPathPattern(const std::string& xpath) {
    util::RegexMatcher matcher(syntaxPattern(), xpath);
    if (!matcher.matchesWhole()) {
        invalid(xpath);
    }
    XPathPattern pattern;
    pattern.path.reserve(xpath.size());
    std::size_t pos = 0;  // at a "/"
    while (pos < xpath.size()) {
        const std::size_t open = xpath.find('[', pos);
        if (open == std::string::npos) {
            // The attribute step: no bracket, always the last step.
            pattern.path.append(xpath, pos, std::string::npos);
            pattern.indices.push_back({false, 1});
            break;
        }
        pattern.path.append(xpath, pos, open - pos);
        const std::size_t close = xpath.find(']', open);
        const char* content = xpath.data() + open + 1;
        const char* contentEnd = xpath.data() + close;
        if (*content == '*') {
            pattern.indices.push_back({false, 0});
        } else if (*content == '%') {
            pattern.indices.push_back({true, parseNumber(xpath, content + 1, contentEnd)});
        } else {
            pattern.indices.push_back({false, parseNumber(xpath, content, contentEnd)});
        }
        pos = close + 1;
    }
    return pattern;
}

}  // namespace xarc::zuv2
