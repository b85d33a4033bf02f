/*
 * Pins the edge cases of the string helpers: splitting, trimming, blank tests, number parsing,
 * replacing, joining and lower-casing. The helpers work on bytes and take plain strings; split and
 * splitOhneLeeresEnde hand their fields back through a vector of the caller, the others through
 * the return value.
 */
#include "rules/base/TextHelper.h"

#include <climits>

#include <gtest/gtest.h>

namespace sarvekrules_42_0 {
namespace {

struct SplitFall {
    std::string text;
    std::vector<std::string> mitLeeremEnde;
    std::vector<std::string> ohneLeeresEnde;
};

TEST(TextHelperTest, SplitBehaeltOderVerwirftNurDasLeereLetzteFeld) {
    // The two variants differ only in a trailing empty field, and just one is dropped: "a,," gives
    // "a" and one empty field. An empty text is one empty field for both, so the result has at
    // least one entry in these cases.
    const SplitFall faelle[] = {
        {"", {""}, {""}},         {"abc", {"abc"}, {"abc"}},         {"a,b", {"a", "b"}, {"a", "b"}},
        {"a,", {"a", ""}, {"a"}}, {",a", {"", "a"}, {"", "a"}},      {"a,,b", {"a", "", "b"}, {"a", "", "b"}},
        {",", {"", ""}, {""}},    {"a,,", {"a", "", ""}, {"a", ""}},
    };
    for (const SplitFall& fall : faelle) {
        // The entry put in beforehand shows that split appends to the vector and does not clear
        // it.
        std::vector<std::string> mit{"vorher"};
        split(fall.text, ',', mit);
        std::vector<std::string> erwartetMit{"vorher"};
        erwartetMit.insert(erwartetMit.end(), fall.mitLeeremEnde.begin(), fall.mitLeeremEnde.end());
        EXPECT_EQ(mit, erwartetMit) << "split '" << fall.text << "'";

        std::vector<std::string> ohne;
        splitOhneLeeresEnde(fall.text, ',', ohne);
        EXPECT_EQ(ohne, fall.ohneLeeresEnde) << "splitOhneLeeresEnde '" << fall.text << "'";
    }
}

TEST(TextHelperTest, TrimLaesstEinenNurAusDerMengeBestehendenTextRechtsStehen) {
    // trimRight leaves a text made up wholly of the given characters as it is, whereas trimLeft
    // and trim empty it. Callers that expect "" must not rely on trimRight alone.
    EXPECT_EQ(trimRight("   ", " "), "   ");
    EXPECT_EQ(trim("   ", " "), "");
    EXPECT_EQ(trimLeft("007", "0"), "7");
    EXPECT_EQ(trimRight("1.500", "0"), "1.5");
    EXPECT_EQ(trimLeft("000", "0"), "");
    EXPECT_EQ(trim("xxaxx", "x"), "a");
    // All six ASCII whitespace characters go at both ends; the blank between a and b stays.
    EXPECT_EQ(trimWhitespace(" \t\n\v\f\ra b\r\n"), "a b");
    EXPECT_EQ(trimWhitespace(" \t \r\n"), "");
}

TEST(TextHelperTest, NurLeerraumEntferntJedeArtNurAnDenEnden) {
    EXPECT_TRUE(isNurLeerraum(""));
    EXPECT_TRUE(isNurLeerraum("  \t\t\n\r"));
    EXPECT_TRUE(isBlank(" \t "));          // blanks go first, then the tab
    EXPECT_FALSE(isNurLeerraum("\t \t"));  // the blank is between the tabs
    EXPECT_FALSE(isNurLeerraum(" x "));
}

TEST(TextHelperTest, StrToIntLiestDieFuehrendeZahlUndKlemmtAufZweiunddreissigBit) {
    // Parsing stops at the first character that does not fit, and a text without a leading number
    // gives 0, the same as a real zero. Values beyond 32 bits end at the nearer limit and do not
    // wrap.
    const std::pair<const char*, int32_t> faelle[] = {
        {"12abc", 12},
        {"abc", 0},
        {"  -42", -42},
        {"+7", 7},
        {"", 0},
        {"99999999999", INT32_MAX},
        {"-99999999999", INT32_MIN},
        {"2147483647", INT32_MAX},
        {"-2147483648", INT32_MIN},
    };
    for (const auto& fall : faelle) {
        EXPECT_EQ(strToInt(fall.first), fall.second) << fall.first;
    }
}

TEST(TextHelperTest, ErsetzungenSuchenNichtInDenErsatzHinein) {
    // The search goes on behind the inserted text, otherwise replacing "a" by "aa" would never
    // end. Matches are taken from the left without overlap, so "aaa" becomes "b" plus the
    // remaining "a". An empty search text changes nothing.
    EXPECT_EQ(replaceAll("a-a-a", "a", "aa"), "aa-aa-aa");
    EXPECT_EQ(replaceAll("Feld '<fieldName>'", "<fieldName>", "/A[1]"), "Feld '/A[1]'");
    EXPECT_EQ(replaceAll("aaa", "aa", "b"), "ba");
    EXPECT_EQ(replaceAll("abc", "", "x"), "abc");
    EXPECT_EQ(replaceChar("1.234.5", '.', ','), "1,234,5");
    // The second argument is a set of single characters, and each hit is replaced by the whole
    // third argument, which may be empty or longer than one character.
    EXPECT_EQ(replaceCharsBy("a-b_c", "-_", ""), "abc");
    EXPECT_EQ(replaceCharsBy("a-b", "-", "<>"), "a<>b");
}

TEST(TextHelperTest, KleineHelfer) {
    const std::vector<std::string> liste{"x", "y", "x"};
    EXPECT_EQ(indexOf(liste, "x"), 0);
    EXPECT_EQ(indexOf(liste, "y"), 1);
    EXPECT_EQ(indexOf(liste, "z"), -1);
    EXPECT_TRUE(isNullOrEmpty(""));
    // The word "null" counts as empty, but only in lower case.
    EXPECT_TRUE(isNullOrEmpty("null"));
    EXPECT_FALSE(isNullOrEmpty("Null"));
    EXPECT_EQ(join({}, ", "), "");
    EXPECT_EQ(join({"a", "b", "c"}, ", "), "a, b, c");
    EXPECT_EQ(joinWithChar({"a", "b"}, '|'), "a|b");
    EXPECT_EQ(stripFirstAndLast("abc"), "b");
    // Texts shorter than two characters have no inside to return and must not make the length run
    // below zero.
    EXPECT_EQ(stripFirstAndLast("a"), "");
    EXPECT_EQ(stripFirstAndLast("ab"), "");
    EXPECT_TRUE(startsWith("abc", ""));
    EXPECT_TRUE(startsWith("abc", "ab"));
    EXPECT_FALSE(startsWith("ab", "abc"));
    EXPECT_TRUE(startsWithBlank("\tx"));
    EXPECT_TRUE(startsWithBlank(" x"));
    EXPECT_FALSE(startsWithBlank(""));
    // Blank means space or tab here; a line break does not count.
    EXPECT_FALSE(startsWithBlank("\nx"));
}

TEST(TextHelperTest, KleinschreibungAendertNurAsciiBuchstaben) {
    // The two bytes of the umlaut lie outside ASCII and must come through unchanged, or the UTF-8
    // text would be broken.
    EXPECT_EQ(toLowerCopy("AbC-\xC3\x84Z"), "abc-\xC3\x84z");
}

}  // namespace
}  // namespace sarvekrules_42_0
