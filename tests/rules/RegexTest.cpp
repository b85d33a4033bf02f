/*
 * Exercises Regex and RegexMatch: a Regex is built from pattern text, a RegexMatch is bound to it
 * and to a subject string, and matchesWhole or find then runs the search. Groups, ranges and error
 * state are read from the match afterwards. Pattern and subject are named objects that outlive the
 * match, which the compile-time checks enforce. A search that fails returns false just as a plain
 * mismatch does, so hatMatchFehler and the logged error are what tell the two apart.
 */
#include "rules/base/Regex.h"
#include "rules/base/RegexMatch.h"

#include <string>
#include <type_traits>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/rules/FehlerText.h"
#include "tests/rules/MockLogger.h"

namespace sarvekrules_42_0 {
namespace {

using ::testing::HasSubstr;
using Bereich = std::pair<std::size_t, std::size_t>;

// A match keeps references: temporaries must not bind.
static_assert(!std::is_constructible<RegexMatch, const Regex&, std::string>::value,
              "an rvalue subject must not bind");
// An overload deleted for std::string&& would not catch a const rvalue, which would fall back to
// const std::string&, so it has its own check.
static_assert(!std::is_constructible<RegexMatch, const Regex&, const std::string>::value,
              "a const rvalue subject must not bind");
static_assert(!std::is_constructible<RegexMatch, const Regex&, const char*>::value,
              "a literal would bind through a temporary");
static_assert(!std::is_constructible<RegexMatch, Regex, const std::string&>::value,
              "an rvalue pattern must not bind");
static_assert(!std::is_constructible<RegexMatch, const Regex, const std::string&>::value,
              "a const rvalue pattern must not bind");
// Without this positive check the refusals above would also hold for a class that cannot be
// constructed at all.
static_assert(std::is_constructible<RegexMatch, const Regex&, const std::string&>::value, "");

TEST(RegexTest, MusterMussDenGanzenTextAbdecken) {
    const Regex zahl("[0-9]+", 0);
    const struct {
        std::string text;
        bool passt;
    } faelle[] = {{"12", true}, {"12a", false}, {"a12", false}, {"", false}};
    // The subject is a member of the array element and so outlives the match. In "12a" the digits
    // match from 0 to 2, but the rest is uncovered, so the result is false.
    for (const auto& fall : faelle) {
        RegexMatch match(zahl, fall.text);
        EXPECT_EQ(match.matchesWhole(), fall.passt) << fall.text;
    }
}

TEST(RegexTest, UngueltigesMusterWirftMitDemMusterImText) {
    EXPECT_EQ(fehlerText([] { Regex kaputt("(", 0); }), "Pattern ( nicht valide");
}

TEST(RegexTest, GruppenDesLetztenTreffers) {
    // The subject splits into 28, 12, 0 and 123; the optional (x) is skipped.
    const Regex muster("([0-9]{2})([0-9]{2})(x)?0[0-9]{3}", 0);
    const std::string text = "28120123";
    RegexMatch match(muster, text);
    ASSERT_TRUE(match.matchesWhole());
    // The count includes group 0, the whole match, so valid numbers here run from 0 to 3.
    EXPECT_EQ(match.groupCount(), 4);
    EXPECT_EQ(match.group(0), text);
    EXPECT_EQ(match.group(1), "28");
    EXPECT_EQ(match.group(2), "12");
    EXPECT_EQ(match.group(3), "");  // did not take part
    EXPECT_EQ(match.group(4), "");
    EXPECT_EQ(match.group(-1), "");
    // A range is the start offset and the offset after the last character: "12" lies at 2 up to 4.
    EXPECT_EQ(match.groupRange(2), Bereich(2, 4));
    EXPECT_EQ(match.groupRange(4), Bereich(0, 0));
    // Group 3 exists but stayed unused, which shows as the largest size_t, while the unknown group
    // 4 gives (0, 0). The text is empty in both cases, so the range is needed to tell them apart.
    EXPECT_EQ(match.groupRange(3).first, ~std::size_t(0));
}

TEST(RegexTest, KopieUndZuweisungHabenEigeneMuster) {
    Regex a("a+", 0);
    Regex kopie(a);
    Regex b("b+", 0);
    b = a;
    // Changing the source after both copies were made shows whether they still depend on it.
    a = Regex("c", 0);
    const std::string text = "aaa";
    EXPECT_TRUE(RegexMatch(kopie, text).matchesWhole());
    EXPECT_TRUE(RegexMatch(b, text).matchesWhole());
    EXPECT_FALSE(RegexMatch(a, text).matchesWhole());
}

TEST(RegexTest, FindEndetAuchBeiLeeremTreffer) {
    const Regex muster("a*", 0);
    const std::string text = "aa";
    RegexMatch match(muster, text);
    int treffer = 0;
    // The bound of 10 turns a find that repeats the empty match forever into a failed count
    // instead of a hanging test.
    while (match.find() && treffer < 10) {
        ++treffer;
    }
    EXPECT_EQ(treffer, 2);  // "aa", then the empty match at the end once
    EXPECT_TRUE(match.matchesWhole());
}

TEST(RegexTest, MatchFehlerIstKeinKeinTreffer) {
    const Regex muster("[^x]*", 0);
    // The byte C3 opens a two-byte UTF-8 sequence that breaks off here, so the subject is invalid
    // UTF-8.
    const std::string ungueltigesUtf8 = "ab\xC3";
    MockLogger logger;
    // The same logger also serves the two matches below, so one expected call means that neither a
    // hit nor a plain mismatch may log an error.
    EXPECT_CALL(logger, error(HasSubstr("PCRE2"))).Times(1);
    RegexMatch match(muster, ungueltigesUtf8, &logger);
    EXPECT_FALSE(match.matchesWhole());
    EXPECT_TRUE(match.hatMatchFehler());
    EXPECT_LT(match.getMatchFehler(), 0);

    const std::string gueltig = "ab";
    RegexMatch ohneFehler(muster, gueltig, &logger);
    EXPECT_TRUE(ohneFehler.matchesWhole());
    EXPECT_FALSE(ohneFehler.hatMatchFehler());
    const std::string kein = "axb";
    RegexMatch keinTreffer(muster, kein, &logger);
    EXPECT_FALSE(keinTreffer.matchesWhole());
    EXPECT_FALSE(keinTreffer.hatMatchFehler());
}

// Values of up to 99,999 characters against patterns that backtrack without
// end or pile up captures: each search stops at its limit as a match error.
TEST(RegexTest, GrenzeErreichtIstMatchFehler) {
    // One repetition for a single "a" sets twenty nested captures.
    const std::string geschachtelt = "(?:" + std::string(20, '(') + "a" + std::string(20, ')') + ")*";
    const struct {
        std::string muster;
        std::string text;
        std::string meldung;
    } faelle[] = {
        {"(a|a)+", std::string(99998, 'a') + "!", "match limit exceeded"},
        {"(a+)+", std::string(30, 'a') + "!", "match limit exceeded"},
        {geschachtelt, std::string(99999, 'a'), "heap limit exceeded"},
    };
    // In the second row 30 letters can be split into runs in 2^29 ways, and none of them gets past
    // the "!".
    for (const auto& fall : faelle) {
        const Regex muster(fall.muster, 0);
        MockLogger logger;
        EXPECT_CALL(logger, error(HasSubstr(fall.meldung))).Times(1);
        RegexMatch match(muster, fall.text, &logger);
        EXPECT_FALSE(match.matchesWhole()) << fall.muster;
        EXPECT_TRUE(match.hatMatchFehler()) << fall.muster;
    }
}

TEST(RegexTest, Utf8ZeichenZaehlenAlsEinZeichen) {
    const Regex einZeichen(".", 0);
    // One character in two bytes: matched bytewise, "." would cover the first byte and
    // matchesWhole would fail.
    const std::string umlaut = "\xC3\xA4";
    EXPECT_TRUE(RegexMatch(einZeichen, umlaut).matchesWhole());
}

}  // namespace
}  // namespace sarvekrules_42_0
