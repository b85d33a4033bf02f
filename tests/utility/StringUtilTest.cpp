/*
 * Pins down the string helpers on UTF-8 text, where two units meet: the find functions return byte
 * offsets, while the counts for cutting, padding and prefix search are characters. Umlauts and the
 * euro sign appear in the cases because they tell the two apart. takeLeft(), takeToken(),
 * trimBoth() and their like shorten the caller's string, so those tests check the remainder too.
 * Many cases settle what happens on empty arguments, missing separators and malformed bytes.
 */
#include "utility/StringUtil.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace xarc::util {
namespace {

using ::testing::ElementsAre;

constexpr size_t npos = std::string::npos;
// The characters are spelled as bytes so that the tests do not depend on the source encoding. A
// hex escape takes in all hex digits behind it, which is why some literals below are split in
// front of an a or b.
const std::string kAe = "\xC3\xA4";  // ä
const std::string kOe = "\xC3\xB6";  // ö
const std::string kUe = "\xC3\xBC";  // ü
const std::string kEuro = "\xE2\x82\xAC";

TEST(StringUtilTest, PrefixSuffixAndContainment) {
    EXPECT_TRUE(startsWith("abc", ""));
    EXPECT_TRUE(startsWith("abc", "ab"));
    EXPECT_FALSE(startsWith("ab", "abc"));
    EXPECT_TRUE(endsWith("abc", "bc"));
    EXPECT_FALSE(endsWith("c", "bc"));
    EXPECT_TRUE(contains("abc", ""));
    EXPECT_FALSE(contains("abc", "x"));
    EXPECT_EQ(findLast("abab", "ab"), 2u);
    EXPECT_EQ(findLast("abab", "x"), npos);
}

TEST(StringUtilTest, FindInPrefixLooksOnlyAtTheFirstCharacters) {
    const std::string text = kAe + "bc" + kOe + "d";
    // The limit of 3 characters covers ä, b and c, which are 4 bytes. ö is the fourth character
    // and is found once the limit is 4, at byte 4.
    EXPECT_EQ(findInPrefix(text, "bc", 3), 2u);
    EXPECT_EQ(findInPrefix(text, kOe, 3), npos);
    EXPECT_EQ(findInPrefix(text, kOe, 4), 4u);
    // An empty search text is found at 0 even when no character may be looked at.
    EXPECT_EQ(findInPrefix(text, "", 0), 0u);
    EXPECT_EQ(findInPrefix(text, "b", 0), npos);
    EXPECT_EQ(findInPrefix("", "b", 5), npos);
}

TEST(StringUtilTest, CharacterSetSearchesDecodeUtf8) {
    const std::string text = "a" + kAe + "b" + kAe + "c";  // bytes: a ä(1) b(3) ä(4) c(6)
    EXPECT_EQ(findFirstOf(text, kAe + "b"), 1u);
    // Offset 2 is the second byte of the first ä. That byte alone is no character and matches
    // nothing, so the search goes on to the ä at 4.
    EXPECT_EQ(findFirstOf(text, kAe, 2), 4u);
    EXPECT_EQ(findFirstOf(text, "x"), npos);
    EXPECT_EQ(findFirstNotOf(text, "a" + kAe), 3u);
    EXPECT_EQ(findLastOf(text, kAe), 4u);
    // The result is the first byte of the character, 4, although the search comes from the right
    // and meets byte 5 first.
    EXPECT_EQ(findLastNotOf(text, "c"), 4u);
    EXPECT_EQ(findLastNotOf("aaa", "a"), npos);
}

TEST(StringUtilTest, CharacterSetSearchesOnOddInput) {
    const std::string badSet = "\xC3";
    // A set that cannot be decoded gives npos from all four functions, including the two "not of"
    // searches, where an empty set would let characters through.
    EXPECT_EQ(findFirstOf("abc", badSet), npos);
    EXPECT_EQ(findFirstNotOf("abc", badSet), npos);
    EXPECT_EQ(findLastOf("abc", badSet), npos);
    EXPECT_EQ(findLastNotOf("abc", badSet), npos);
    // Empty sets.
    EXPECT_EQ(findFirstOf("abc", ""), npos);
    EXPECT_EQ(findFirstNotOf("abc", ""), 0u);
    // With an empty set this search returns 0 and not npos, unlike findFirstOf() above.
    EXPECT_EQ(findLastOf("abc", ""), 0u);
    EXPECT_EQ(findLastNotOf("ab" + kAe, ""), 2u);
    // An undecodable byte matches no set character.
    EXPECT_EQ(findFirstOf("\x80"
                          "a",
                          "a"),
              1u);
    // The set holds the character U+FFFF; an undecodable byte must not be taken for it.
    EXPECT_EQ(findFirstOf("a\x80", "\xEF\xBF\xBF"), npos);
    // The search from the right passes over the undecodable byte, whereas findFirstNotOf() below
    // reports such a byte.
    EXPECT_EQ(findLastNotOf("a\x80", "a"), npos);
    EXPECT_EQ(findLastOf("a\x80", "a"), 0u);
    // Outside every set, an undecodable byte is the first character not in it.
    EXPECT_EQ(findFirstNotOf("a\x80"
                             "b",
                             "ab"),
              1u);
}

TEST(StringUtilTest, EndsWithOccurrenceCountsNonOverlapping) {
    // Counting from the left, "aa" occupies bytes 0 and 1 and the single a left over is no
    // occurrence, so the text does not end with one. With four letters the second occurrence ends
    // exactly at the end.
    EXPECT_FALSE(endsWithOccurrence("aaa", "aa"));
    EXPECT_TRUE(endsWithOccurrence("aaaa", "aa"));
    EXPECT_TRUE(endsWithOccurrence("xab", "ab"));
    // A text that consists of the single occurrence gives false; something has to stand in front
    // of it.
    EXPECT_FALSE(endsWithOccurrence("ab", "ab"));
    EXPECT_FALSE(endsWithOccurrence("abc", ""));
}

TEST(StringUtilTest, ByteOrderMarks) {
    // The marks that begin with "+/v" need one of four characters behind them, so the bare "+/v"
    // is refused below, as is a mark cut off after two bytes.
    for (const char* text : {"\xEF\xBB\xBFx", "\xFE\xFF", "\xFF\xFE", "\xF7\x64\x4C", "+/v8", "+/v9", "+/v+",
                             "+/v/", "\xDD\x73\x66\x73"}) {
        EXPECT_TRUE(hasByteOrderMark(text)) << text;
    }
    EXPECT_FALSE(hasByteOrderMark(nullptr));
    EXPECT_FALSE(hasByteOrderMark(""));
    EXPECT_FALSE(hasByteOrderMark("\xEF\xBB"));
    EXPECT_FALSE(hasByteOrderMark("+/v"));
}

TEST(StringUtilTest, CharacterTests) {
    EXPECT_TRUE(isDigit('0'));
    EXPECT_FALSE(isDigit('a'));
    EXPECT_TRUE(isAsciiLetter('Z'));
    // The argument is a code point; ä is a letter but lies outside ASCII.
    EXPECT_FALSE(isAsciiLetter(0x00E4));
    EXPECT_TRUE(isAsciiAlnum('7'));
    // No character of an empty text fails the test, so the answer is true. Callers that need a
    // number must check for empty text themselves.
    EXPECT_TRUE(isAllDigits(""));
    EXPECT_TRUE(isAllDigits("0123"));
    EXPECT_FALSE(isAllDigits("12a"));
    EXPECT_EQ(countChar("a.b.c", '.'), 2u);
}

TEST(StringUtilTest, CutsByCharacters) {
    const std::string text = kAe + kOe + kUe;
    EXPECT_EQ(left(text, 2), kAe + kOe);
    // A count beyond the length is cut down to it: left() then returns the whole text, and
    // dropRight() returns nothing.
    EXPECT_EQ(left(text, 9), text);
    EXPECT_EQ(right(text, 1), kUe);
    EXPECT_EQ(right(text, 3), text);
    EXPECT_EQ(dropLeft(text, 1), kOe + kUe);
    EXPECT_EQ(dropLeft(text, 3), "");
    EXPECT_EQ(dropRight(text, 2), kAe);
    EXPECT_EQ(dropRight(text, 5), "");

    std::string rest = text;
    EXPECT_EQ(takeLeft(rest, 1), kAe);
    EXPECT_EQ(rest, kOe + kUe);
    EXPECT_EQ(takeRight(rest, 1), kUe);
    EXPECT_EQ(rest, kOe);
}

TEST(StringUtilTest, TakesTokens) {
    std::string text = "a;b;c";
    // The separator is removed together with the token. Without a separator the whole text is the
    // token and the text becomes empty, which can end a loop over tokens.
    EXPECT_EQ(takeToken(text, ';'), "a");
    EXPECT_EQ(text, "b;c");
    text = "abc";
    EXPECT_EQ(takeToken(text, ';'), "abc");
    EXPECT_EQ(text, "");

    text = "a/b" + kEuro + "c";
    // The second argument is a set of characters, not one separator string. The three bytes of the
    // euro sign have to go as a unit, or the rest would end in a broken character.
    EXPECT_EQ(takeLastToken(text, "/" + kEuro), "c");
    EXPECT_EQ(text, "a/b");
    EXPECT_EQ(takeLastToken(text, "/" + kEuro), "b");
    EXPECT_EQ(text, "a");
    EXPECT_EQ(takeLastToken(text, "/"), "a");
    EXPECT_EQ(text, "");
}

TEST(StringUtilTest, Substrings) {
    EXPECT_EQ(substringBefore("a.b.c", "."), "a");
    // When the separator is missing these functions return the whole text, so a result equal to
    // the input does not tell whether it was found.
    EXPECT_EQ(substringBefore("abc", "."), "abc");
    // The separator itself stays in the result, unlike in substringAfterLast().
    EXPECT_EQ(substringFrom("a.b.c", "."), ".b.c");
    EXPECT_EQ(substringFrom("abc", "."), "abc");
    EXPECT_EQ(substringBeforeLast("a.b.c", "."), "a.b");
    EXPECT_EQ(substringBeforeLast("abc", "."), "abc");
    EXPECT_EQ(substringAfterLast("a.b.c", "."), "c");
    EXPECT_EQ(substringAfterLast("abc", "."), "abc");
    EXPECT_EQ(substringAfterLast("abc", ""), "abc");

    std::string before, after;
    splitAtFirst("=", "k=v=w", before, after);
    EXPECT_EQ(before, "k");
    EXPECT_EQ(after, "v=w");
    // before and after still hold the pieces of the previous call, so the empty second piece shows
    // that both are overwritten.
    splitAtFirst("=", "kv", before, after);
    EXPECT_EQ(before, "kv");
    EXPECT_EQ(after, "");
    // An empty separator is found at the very start, which leaves the first piece empty.
    splitAtFirst("", "kv", before, after);
    EXPECT_EQ(before, "");
    EXPECT_EQ(after, "kv");
}

TEST(StringUtilTest, SplitAnyOfKeepsEmptyPieces) {
    // There is one piece more than there are separators, also at the end of the text, and so an
    // empty text gives one empty piece and not an empty list.
    EXPECT_THAT(splitAnyOf("a,,b,", ","), ElementsAre("a", "", "b", ""));
    EXPECT_THAT(splitAnyOf("", ","), ElementsAre(""));
    EXPECT_THAT(splitAnyOf("a;b,c", ",;"), ElementsAre("a", "b", "c"));
    EXPECT_THAT(splitAnyOf("a" + kEuro + "b", kEuro), ElementsAre("a", "b"));
}

TEST(StringUtilTest, Joins) {
    EXPECT_EQ(joinAlternatives({}), "{ leer! }");
    EXPECT_EQ(joinAlternatives({"a"}), "a");
    EXPECT_EQ(joinAlternatives({"a", "b"}), "a oder b");
    EXPECT_EQ(joinAlternatives({"a", "b", "c"}), "a, b oder c");
    // The pieces come out in ascending order, not as written, and the suffix also follows the last
    // one.
    EXPECT_EQ(joinWithSuffix({"b", "a"}, ";"), "a;b;");
    EXPECT_EQ(joinWithSuffix({}, ";"), "");
}

TEST(StringUtilTest, EnsuresAndPads) {
    EXPECT_EQ(ensurePrefix("abc", "ab"), "abc");
    EXPECT_EQ(ensurePrefix("c", "ab"), "abc");
    EXPECT_EQ(ensureSuffix("abc", "bc"), "abc");
    EXPECT_EQ(ensureSuffix("a", "bc"), "abc");
    // The width counts characters: ä is one, so two zeros are added although the result has 4
    // bytes.
    EXPECT_EQ(padLeft(kAe, 3, '0'), "00" + kAe);
    EXPECT_EQ(padRight("a", 3, 0x00E4), "a" + kAe + kAe);
    EXPECT_EQ(padLeft("abcd", 3, '0'), "abcd");
}

TEST(StringUtilTest, ReverseKeepsCombiningMarksBehindTheirBase) {
    // These marks are characters of their own that attach to the one before them. Reversing
    // character by character would put them on the wrong letter.
    const std::string circumflex = "\xCC\x82";  // U+0302
    const std::string caron = "\xCC\x8C";       // U+030C
    EXPECT_EQ(reverse("abc"), "cba");
    EXPECT_EQ(reverse(kAe + "b"), "b" + kAe);
    EXPECT_EQ(reverse("aD" + circumflex), "D" + circumflex + "a");
    EXPECT_EQ(reverse("J" + caron + "x"), "xJ" + caron);
    // A mark at the start has no base of its own; it ends up behind the a.
    EXPECT_EQ(reverse(circumflex + "a"), "a" + circumflex);
}

TEST(StringUtilTest, Trims) {
    EXPECT_EQ(trim("  \t abc \r\n", WHITESPACE), "abc");
    EXPECT_EQ(trim(" \t\r\n ", WHITESPACE), "");
    EXPECT_EQ(trimRightCopy("   ", " "), "");
    EXPECT_EQ(trimLeftCopy("  a  ", " "), "a  ");
    EXPECT_EQ(trimRightCopy("  a  ", " "), "  a");
    std::string text = "xxaxx";
    trimBoth(text, "x");
    EXPECT_EQ(text, "a");
    // Bytes of 0x80 and more neither break the byte table nor count as whitespace, and a
    // malformed last character does not make the whole text vanish.
    EXPECT_EQ(trim(" \xFF"
                   "a\xFF ",
                   WHITESPACE),
              "\xFF"
              "a\xFF");
    EXPECT_EQ(trimRightCopy("Z\xFCrich \r\n", WHITESPACE), "Z\xFCrich");
    // 0xC3 announces a second byte that is not there. It must neither draw in the blank behind it
    // nor be trimmed away.
    EXPECT_EQ(trimRightCopy("a\xC3 ", WHITESPACE), "a\xC3");
    // With a multi-byte character in the set, whole characters are compared, so both the blank and
    // the ä go.
    EXPECT_EQ(trimRightCopy("a\xC3\xA4 ", " " + kAe), "a");
    EXPECT_EQ(trim(" " + kAe + " ", WHITESPACE), kAe);
}

TEST(StringUtilTest, TheAsciiTrimViewCutsAsTrimDoes) {
    // The inputs put ASCII whitespace next to multi-byte and broken characters, where a trim by
    // bytes and one by characters could differ.
    for (const std::string text :
         {"", " ", " \t\r\n ", "abc", "  \t abc \r\n", " a b ", "\xFF a\xC3 ", "a\xC3\xA4\n", "\n\xC3\xA4"}) {
        EXPECT_EQ(std::string(trimAsciiView(text, WHITESPACE)), trim(text, WHITESPACE)) << text;
    }
}

TEST(StringUtilTest, ReplaceAllResumesBehindTheReplacement) {
    EXPECT_EQ(replaceAll("a.b.c", ".", ","), "a,b,c");
    // The inserted text is not searched again; otherwise replacing "a" by "aa" would not come to
    // an end.
    EXPECT_EQ(replaceAll("aa", "a", "aa"), "aaaa");
    EXPECT_EQ(replaceAll("abc", "", "x"), "abc");
    EXPECT_EQ(replaceAll("<a&b>", "&", "&amp;"), "<a&amp;b>");
    EXPECT_EQ(replaceAll("aaa", "aa", "b"), "ba");
}

TEST(StringUtilTest, Removes) {
    // Removal repeats until no occurrence is left: taking "ab" out of "aabb" joins a new "ab",
    // which goes as well. One pass would leave it behind.
    EXPECT_EQ(removeAll("aabb", "ab"), "");
    EXPECT_EQ(removeAll("xaabbyab", "ab"), "xy");
    EXPECT_EQ(removeAll("aababb", "ab"), "");
    // The first occurrence goes first: "ababa" keeps "ba", not "ab".
    EXPECT_EQ(removeAll("ababa", "aba"), "ba");
    EXPECT_EQ(removeAll("abc", ""), "abc");
    EXPECT_EQ(removeChar("a" + kAe + "b" + kAe, 0x00E4), "ab");
    EXPECT_EQ(removeAnyOf("a-b_c" + kEuro, "-_" + kEuro), "abc");
    EXPECT_EQ(removeAnyOf("abc", ""), "abc");
    std::string text = "a b c";
    removeAnyOfInPlace(text, " ");
    EXPECT_EQ(text, "abc");
}

TEST(StringUtilTest, KeepsCharacterClasses) {
    const std::string text = "A1-" + kAe + "\xC3\x9F" + kEuro + "z";  // A 1 - ä ß € z
    // The three functions widen step by step: digits, then ASCII letters, then umlauts and ß. The
    // hyphen and the euro sign are dropped by all of them.
    EXPECT_EQ(keepDigits(text), "1");
    EXPECT_EQ(keepLettersAndDigits(text), "A1z");
    EXPECT_EQ(keepGermanLettersAndDigits(text), "A1" + kAe +
                                                    "\xC3\x9F"
                                                    "z");
}

TEST(StringUtilTest, UrlEscape) {
    // Escaping works on bytes, so ä becomes two groups, with upper-case hex digits.
    EXPECT_EQ(urlEscape("a b/" + kAe), "a%20b%2F%C3%A4");
    EXPECT_EQ(urlEscape("$&+,/:;=?@ #%"), "%24%26%2B%2C%2F%3A%3B%3D%3F%40%20%23%25");
    EXPECT_EQ(urlEscape("a\tb~\x7F"), "a%09b~\x7F");
}

TEST(StringUtilTest, FormatTextIsBounded) {
    EXPECT_EQ(formatText(20, "%s-%d", "ab", 42), "ab-42");
    // The limit is the number of characters in the result, with no place deducted for a
    // terminating zero.
    EXPECT_EQ(formatText(3, "%s", "abcdef"), "abc");
    EXPECT_EQ(formatText(0, "%d", 5), "");
    EXPECT_EQ(formatText(10, nullptr), "");
    // Outside text goes through %s, so its percent signs are printed, not interpreted.
    EXPECT_EQ(formatText(10, "%s", "%s%n"), "%s%n");
}

TEST(StringUtilTest, LocaleDecimalPointOfTheClassicLocale) {
    // This holds as long as the global locale is the classic one, so a test in the same program
    // that changes it must restore it.
    EXPECT_EQ(localeDecimalPoint(), ".");
}

}  // namespace
}  // namespace xarc::util
