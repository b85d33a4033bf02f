/*
 * Compiles patterns and runs matchers over short subjects, checking what find() and the queries
 * after it report. A matcher carries state from call to call: a successful find() sets the match
 * that groups, ranges and surrounding text refer to, so the order of calls inside a test matters.
 * matchesWhole() is independent of that progress. The later tests cover the two places where a
 * find loop can go wrong, empty matches and multi-byte characters.
 */
#include "utility/RegexMatcher.h"
#include "utility/RegexPattern.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace xarc::util {
namespace {

using Range = std::pair<uint64_t, uint64_t>;

TEST(RegexPattern, InvalidPatternThrowsWithPatternText) {
    try {
        // The bracket is left open, so construction has to throw. The message must carry the
        // pattern text, which is what lets a reader of a log find the culprit.
        RegexPattern pattern("a[b", false, 0);
        FAIL() << "no exception";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ("Pattern a[b nicht valide", error.what());
    }
}

TEST(RegexPattern, OptionsReachTheCompiler) {
    const std::string subject = "ABC";
    // Without the option bit the lower-case pattern could not match "ABC", so a true result shows
    // that the third argument takes effect.
    RegexPattern caseless("abc", false, 0x00000008 /* PCRE2_CASELESS */);
    RegexMatcher matcher(caseless, subject);
    EXPECT_TRUE(matcher.matchesWhole());
}

struct WholeCase {
    const char* pattern;
    const char* subject;
    bool whole;
};

TEST(RegexMatcher, MatchesWholeTakesTheLeftmostMatchWithoutAnchoring) {
    // In "a|ab" on "ab" the match found is "a", offsets 0 to 1. It ends before the subject's end
    // at 2, so the answer is false although the second alternative would have covered everything.
    const std::vector<WholeCase> cases = {
        {"a*", "", true},          {"[a-z]+", "abc", true}, {"[a-z]+", "abc1", false},
        {"[a-z]+", "1abc", false}, {"a|ab", "ab", false},  // first alternative wins and is shorter
        {"ab|a", "ab", true},      {"\\d+", "x", false},
    };
    for (const auto& c : cases) {
        const std::string subject = c.subject;
        RegexPattern pattern(c.pattern, true, 0);
        RegexMatcher matcher(pattern, subject);
        EXPECT_EQ(c.whole, matcher.matchesWhole()) << c.pattern << " on " << c.subject;
    }
}

TEST(RegexMatcher, MatchesWholeStartsAgainFromTheBeginning) {
    const std::string subject = "abc";
    RegexPattern pattern("[a-z]+", false, 0);
    RegexMatcher matcher(pattern, subject);
    ASSERT_TRUE(matcher.find());
    // The first match used up all three characters, so a further search has nothing left.
    // matchesWhole() must still answer true afterwards.
    EXPECT_FALSE(matcher.find());
    EXPECT_TRUE(matcher.matchesWhole());
}

TEST(RegexMatcher, GroupsAndRanges) {
    const std::string subject = "key=value";
    RegexPattern pattern("(\\w+)=(\\w+)(;)?", false, 0);
    RegexMatcher matcher(pattern, subject);
    ASSERT_TRUE(matcher.find());
    // The count includes group 0, the whole match, and also the optional third group that did not
    // match: 1 + 3 = 4.
    EXPECT_EQ(4u, matcher.groupCount());
    EXPECT_EQ("key=value", matcher.group(0));
    EXPECT_EQ("key", matcher.group(1));
    EXPECT_EQ("value", matcher.group(2));
    // A range is begin and end offset, end exclusive, not offset and length: "value" starts after
    // "key=" at 4 and ends at 9.
    EXPECT_EQ(Range(4, 9), matcher.groupRange(2));
    // Group 3 took no part in the match.
    EXPECT_EQ("", matcher.group(3));
    // Beyond the group count.
    EXPECT_EQ(Range(0, 0), matcher.groupRange(4));
    EXPECT_EQ("", matcher.group(4));
}

TEST(RegexMatcher, GroupsBeforeAnyMatchAreEmpty) {
    const std::string subject = "abc";
    RegexPattern pattern("(b)", false, 0);
    RegexMatcher matcher(pattern, subject);
    EXPECT_EQ("", matcher.group(0));
    EXPECT_EQ("", matcher.group(1));
    EXPECT_FALSE(RegexMatcher(pattern, std::string("xyz")).find());
}

TEST(RegexMatcher, TextAroundConsecutiveMatches) {
    const std::string subject = "12ab34cd";
    RegexPattern pattern("\\d+", false, 0);
    RegexMatcher matcher(pattern, subject);
    ASSERT_TRUE(matcher.find());
    EXPECT_EQ("", matcher.textBeforeMatch());
    EXPECT_EQ("ab34cd", matcher.textAfterMatch());
    ASSERT_TRUE(matcher.find());
    EXPECT_EQ("34", matcher.group(0));
    // The text before a match starts at the end of the previous match, not at the start of the
    // subject: "34" is found at 4, the last match ended at 2, which leaves "ab".
    EXPECT_EQ("ab", matcher.textBeforeMatch());
    EXPECT_EQ("cd", matcher.textAfterMatch());
    // A failed find changes nothing.
    EXPECT_FALSE(matcher.find());
    EXPECT_EQ("34", matcher.group(0));
    EXPECT_EQ("ab", matcher.textBeforeMatch());
}

// Collects every match of a find loop; the loop must end even for empty matches.
std::vector<std::string> findAll(const char* patternText, const std::string& subject) {
    RegexPattern pattern(patternText, true, 0);
    RegexMatcher matcher(pattern, subject);
    std::vector<std::string> matches;
    // The bound of 100 turns a find() that no longer advances into a failed comparison instead of
    // a hanging test.
    while (matcher.find() && matches.size() < 100) {
        matches.push_back(matcher.group(0));
    }
    return matches;
}

TEST(RegexMatcher, FindLoopMovesOnAfterEmptyMatches) {
    using ::testing::ElementsAre;
    // The matches are empty at 0, "xx" from 1 to 3, empty at 3 in front of the b, and empty at the
    // end, 4.
    EXPECT_THAT(findAll("x*", "axxb"), ElementsAre("", "xx", "", ""));
    EXPECT_THAT(findAll("x*", ""), ElementsAre(""));
    // In UTF mode the step is one whole character, never into a multi-byte sequence.
    EXPECT_THAT(findAll("x*", "\xC3\xA4x"), ElementsAre("", "x", ""));
    // The lookahead consumes nothing, so both matches are empty, at byte 0 and byte 3. A step of
    // one byte would land inside the first three-byte sign.
    EXPECT_THAT(findAll("(?=\xE2\x82\xAC)", "\xE2\x82\xAC\xE2\x82\xAC"), ElementsAre("", ""));
}

TEST(RegexMatcher, InvalidUtf8SubjectIsNoMatch) {
    // 0xFF cannot occur in UTF-8. The valid "a" in front of it would match by itself, but in UTF
    // mode the bad byte rules out the entire subject.
    const std::string subject = "a\xFF";
    RegexPattern pattern("a", true, 0);
    RegexMatcher matcher(pattern, subject);
    EXPECT_FALSE(matcher.find());
    EXPECT_FALSE(matcher.matchesWhole());
}

TEST(RegexUnicodeVersion, IsADottedVersion) {
    EXPECT_THAT(getUnicodeVersion(), ::testing::MatchesRegex("[0-9]+\\.[0-9]+\\.[0-9]+"));
}

}  // namespace
}  // namespace xarc::util
