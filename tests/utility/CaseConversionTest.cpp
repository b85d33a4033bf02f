/*
 * Tests case conversion, comparison without case and the checks for allowed text on UTF-8 strings,
 * including combining marks and malformed bytes. Positions are byte offsets with two conventions:
 * isAllowedText reports where the refused character starts, findFirstNonLatin9 the offset just
 * behind it.
 */
#include "utility/AllowedText.h"
#include "utility/CaseConversion.h"

#include <gtest/gtest.h>

namespace xarc::util {
namespace {

constexpr size_t npos = std::string::npos;
const std::string kCaron = "\xCC\x8C";        // U+030C
const std::string kCircumflex = "\xCC\x82";   // U+0302
const std::string kSmallJCaron = "\xC7\xB0";  // U+01F0

TEST(CaseConversionTest, ConvertsByTheCaseTable) {
    const struct {
        std::string text;
        std::string upper;
        std::string lower;
    } cases[] = {
        {"stra\xC3\x9F"
         "e",
         "STRA\xC3\x9F"
         "E",
         "stra\xC3\x9F"
         "e"},  // ß has no capital
        {"\xC3\xA4\xC3\xB6\xC3\xBC", "\xC3\x84\xC3\x96\xC3\x9C", "\xC3\xA4\xC3\xB6\xC3\xBC"},
        {"\xC3\xBF", "\xC5\xB8", "\xC3\xBF"},                                      // ÿ and Ÿ
        {"\xC4\xB1", "\xC4\xB1", "\xC4\xB1"},                                      // dotless i stays
        {"\xC5\x93\xE2\x82\xAC", "\xC5\x92\xE2\x82\xAC", "\xC5\x93\xE2\x82\xAC"},  // œ€
        {"utf-8", "UTF-8", "utf-8"},
        {"", "", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(toUpper(c.text), c.upper) << c.text;
        // Lower-casing starts from the expected capitals, so each row is also a round trip.
        EXPECT_EQ(toLower(c.upper), c.lower) << c.text;
    }
    // This works one way only: ẞ becomes ß, but ß keeps its form in upper case.
    EXPECT_EQ(toLower("\xE1\xBA\x9E"), "\xC3\x9F");  // ẞ
    EXPECT_EQ(toLower("ISO-8859-15"), "iso-8859-15");
}

TEST(CaseConversionTest, JWithCaronHasTwoForms) {
    // The small letter is one code point and the capital two, so lower-casing joins the pair and
    // upper-casing splits it, turning two bytes into three.
    EXPECT_EQ(toLower("J" + kCaron), kSmallJCaron);
    EXPECT_EQ(toLower("j" + kCaron), kSmallJCaron);
    EXPECT_EQ(toLower("a" + kCaron), "a" + kCaron);
    EXPECT_EQ(toUpper(kSmallJCaron), "J" + kCaron);
    EXPECT_EQ(toUpper("x" + kSmallJCaron + "y"), "XJ" + kCaron + "Y");
}

TEST(CaseConversionTest, MalformedBytesPassThrough) {
    EXPECT_EQ(toUpper("a\xFF"
                      "b"),
              "A\xFF"
              "B");
    EXPECT_EQ(toLower("A\x80"), "a\x80");
    // A caron behind a malformed byte has no "j" to join: the byte stays.
    EXPECT_EQ(toLower("J\x80" + kCaron), "j\x80" + kCaron);
    // 0xC3 opens a two-byte sequence, but the caron's first byte cannot continue it. The lone byte
    // is kept and the caron is read as a character of its own.
    EXPECT_EQ(toLower("J\xC3" + kCaron), "j\xC3" + kCaron);
}

TEST(CaseConversionTest, CompareIgnoreCase) {
    EXPECT_EQ(compareIgnoreCase("UTF-8", "utf-8"), 0);
    EXPECT_EQ(compareIgnoreCase("\xC3\x84", "\xC3\xA4"), 0);
    // Compared by raw bytes, "a" would come after "A"; with case ignored, the shorter text is a
    // prefix and comes first.
    EXPECT_LT(compareIgnoreCase("abc", "ABCD"), 0);
    EXPECT_GT(compareIgnoreCase("b", "A"), 0);
}

TEST(AllowedTextTest, WithTheWholeTable) {
    const struct {
        std::string text;
        bool allowed;
        size_t position;
    } cases[] = {
        {"", true, 0},
        {"D" + kCircumflex, true, 0},
        {"n" + kCircumflex, true, 0},
        {"A" + kCircumflex, false, 1},
        {kCircumflex, false, 0},
        {"J" + kCaron, true, 0},
        {"j" + kCaron, false, 1},
        {"\xC5\x9E", true, 0},    // Ş is in the table
        {"a\xD0\x96", false, 1},  // Cyrillic Ж is not
        {"ab\xFF", false, 2},
        {"a\x01", false, 1},
    };
    for (const auto& c : cases) {
        size_t position = npos;
        EXPECT_EQ(isAllowedText(c.text, false, position), c.allowed) << c.text;
        if (!c.allowed) {
            EXPECT_EQ(position, c.position) << c.text;
        }
    }
}

TEST(AllowedTextTest, Latin9Only) {
    size_t position = npos;
    EXPECT_FALSE(isAllowedText("a\xC5\x9E", true, position));  // Ş
    EXPECT_EQ(position, 1u);
    EXPECT_TRUE(isAllowedText("\xE2\x82\xAC \xC3\xA4", true));  // € ä
    // The whole table accepts this pair, but Latin-9 has no code for it.
    EXPECT_FALSE(isAllowedText("D" + kCircumflex, true));
    EXPECT_FALSE(isAllowedText("\xC2\xA4", true));  // ¤ was replaced by €
    EXPECT_FALSE(isAllowedText("a\tb", true));
}

TEST(AllowedTextTest, FindFirstNonLatin9GivesThePositionBehind) {
    EXPECT_EQ(findFirstNonLatin9("", false), npos);
    EXPECT_EQ(findFirstNonLatin9("abc\xE2\x82\xAC", false), npos);
    // Two letters and the two bytes of Ş put the result at 4, the offset of "c".
    EXPECT_EQ(findFirstNonLatin9("ab\xC5\x9E"
                                 "c",
                                 false),
              4u);
    EXPECT_EQ(findFirstNonLatin9("a\tb", false), 2u);
    // The flag lets tab and line breaks pass; without it the tab at offset 1 gives 2.
    EXPECT_EQ(findFirstNonLatin9("a\tb\r\n", true), npos);
    EXPECT_EQ(findFirstNonLatin9("a\x80", true), 2u);
}

}  // namespace
}  // namespace xarc::util
