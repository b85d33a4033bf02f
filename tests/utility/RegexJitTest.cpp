#define PCRE2_CODE_UNIT_WIDTH 8
#include <pcre2.h>

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "utility/RegexMatcher.h"
#include "utility/RegexPattern.h"

namespace xarc::util {
namespace {

using Range = std::pair<uint64_t, uint64_t>;

// The ranges of the first match, empty for none.
std::vector<Range> byMatcher(const RegexPattern& pattern, const std::string& subject) {
    RegexMatcher matcher(pattern, subject);
    std::vector<Range> ranges;
    const bool found = matcher.find();
    for (uint32_t i = 0; found && i < matcher.groupCount(); ++i) {
        ranges.push_back(matcher.groupRange(i));
    }
    return ranges;
}

// The same from PCRE2's interpreter alone, under its default limits.
std::vector<Range> byInterpreter(const std::string& patternText, const std::string& subject) {
    int error = 0;
    PCRE2_SIZE offset = 0;
    std::unique_ptr<pcre2_code, decltype(&pcre2_code_free)> code(
        pcre2_compile(reinterpret_cast<PCRE2_SPTR>(patternText.c_str()), PCRE2_ZERO_TERMINATED, PCRE2_UTF,
                      &error, &offset, nullptr),
        &pcre2_code_free);
    std::unique_ptr<pcre2_match_data, decltype(&pcre2_match_data_free)> data(
        pcre2_match_data_create_from_pattern(code.get(), nullptr), &pcre2_match_data_free);
    const int result = pcre2_match(code.get(), reinterpret_cast<PCRE2_SPTR>(subject.data()), subject.size(),
                                   0, PCRE2_NO_JIT, data.get(), nullptr);
    std::vector<Range> ranges;
    const PCRE2_SIZE* ovector = pcre2_get_ovector_pointer(data.get());
    for (uint32_t i = 0; result > 0 && i < pcre2_get_ovector_count(data.get()); ++i) {
        ranges.emplace_back(i < static_cast<uint32_t>(result) ? ovector[2 * i] : PCRE2_UNSET,
                            i < static_cast<uint32_t>(result) ? ovector[2 * i + 1] : PCRE2_UNSET);
    }
    return ranges;
}

// Machine code and interpreter find the same first match with the same groups: on the XPath
// syntax pattern, on invalid UTF-8, on a search the machine code counts below PCRE2's default
// match limit where the interpreter reaches it, and on one that runs the JIT stack out.
TEST(RegexJit, MachineCodeAndInterpreterFindTheSame) {
    const struct {
        std::string pattern;
        std::vector<std::string> subjects;
    } cases[] = {
        {"(/[a-zA-Z\\d_-]+\\[(%?[1-9][0-9]*|\\*)\\])+(/@[a-zA-Z\\d_-]+)?$",
         {"/A[1]/B[%2]/@c", "/A[*]", "/A[0]", "/A[1]/B", "x/A[1]", "/A[1]/@", "", "/\xC3\xA4[1]",
          "/A[1]\xFF"}},
        {"(\\w+)=(\\w+)(;)?", {"a=1;b=2", "a=", "=1", "\xC3\xA4=\xC3\xB6"}},
        {"x*", {"axxb", ""}},
        {"^(?:(a|a)+!|a+)$", {std::string(22, 'a')}},
        {"((a)|b)*", {std::string(99999, 'a')}},
    };
    for (const auto& c : cases) {
        const RegexPattern pattern(c.pattern, true, 0);
        for (const std::string& subject : c.subjects) {
            EXPECT_EQ(byMatcher(pattern, subject), byInterpreter(c.pattern, subject))
                << c.pattern << " on \"" << subject.substr(0, 40) << "\"";
        }
    }
}

}  // namespace
}  // namespace xarc::util
