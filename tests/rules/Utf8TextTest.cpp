/*
 * Tests measuring, decoding, cutting and encoding of UTF-8 text. Lengths and positions count
 * characters as long as the whole text can be decoded, and bytes as soon as one part cannot. The
 * length and the cut must follow the same choice, otherwise positions taken from one would not fit
 * the other. Sequences of up to three bytes are decoded.
 */
#include "rules/base/Utf8Text.h"

#include <limits>
#include <sstream>

#include <gtest/gtest.h>

namespace sarvekrules_42_0 {
namespace {

// Stands for "to the end" as a count, and is the position the decoder leaves behind at the end of
// the text.
constexpr std::size_t MAX = std::numeric_limits<std::size_t>::max();

TEST(Utf8TextTest, LaengeInZeichenOderBeiUngueltigemTextInBytes) {
    // One bad byte switches the whole text to bytes: "a\x80" counts 2. The literal is split before
    // "b" because b is a hex digit and would be drawn into the escape.
    const std::pair<std::string, std::size_t> faelle[] = {
        {"", 0},
        {"abc", 3},
        {"\xC3\xA4", 1},
        {"\xE2\x82\xAC", 1},
        {"a\xC3\xA4\xE2\x82\xAC"
         "b",
         4},
        {"\xF0\x9F\x98\x80", 4},  // four-byte sequences are not decoded
        {"\xC3", 1},
        {"a\x80", 2},
        {"\xE2\x82", 2},
        {"\xC3(", 2},
    };
    for (const auto& fall : faelle) {
        EXPECT_EQ(utf8Length(fall.first), fall.second) << fall.first;
    }
}

TEST(Utf8TextTest, DecodierenRueckt) {
    // Characters of one, two and three bytes, so the position moves 0, 1, 3, 6 and then meets a
    // stray byte.
    const std::string text = "a\xC3\xA4\xE2\x82\xAC\x80";
    std::size_t pos = 0;
    EXPECT_EQ(decodeUtf8Char(pos, text), 'a');
    EXPECT_EQ(pos, 1u);
    EXPECT_EQ(decodeUtf8Char(pos, text), 0xE4);
    EXPECT_EQ(pos, 3u);
    EXPECT_EQ(decodeUtf8Char(pos, text), 0x20AC);
    EXPECT_EQ(pos, 6u);
    // The position does not move on this error, so a loop has to step over the byte itself.
    EXPECT_EQ(decodeUtf8Char(pos, text), UTF8_FEHLER);  // continuation byte: stays
    EXPECT_EQ(pos, 6u);
    pos = text.size();
    EXPECT_EQ(decodeUtf8Char(pos, text), UTF8_FEHLER);
    // The return value is the same as for a stray byte; only the position tells the end apart.
    EXPECT_EQ(pos, MAX);
}

TEST(Utf8TextTest, TeilTextNachZeichen) {
    const std::string text =
        "a\xC3\xA4"
        "b";
    EXPECT_EQ(utf8Substring(text, 1, 1), "\xC3\xA4");
    EXPECT_EQ(utf8Substring(text, 1, MAX),
              "\xC3\xA4"
              "b");
    EXPECT_EQ(utf8Substring(text, 0, 2), "a\xC3\xA4");
    EXPECT_EQ(utf8Substring(text, 5, 1), "");
    EXPECT_EQ(utf8Substring(text, 1, 0), "");
    // A count of 0 takes nothing, also from the first character.
    EXPECT_EQ(utf8Substring("\xC3\xA4"
                            "b",
                            0, 0),
              "");
    EXPECT_EQ(utf8Substring("", 0, 3), "");
    EXPECT_EQ(utf8Substring("abcdef", 2, 3), "cde");
    // Start plus count would overflow here, so the sum must not be relied on.
    EXPECT_EQ(utf8Substring("\xE2\x82\xAC\xE2\x82\xAC", MAX, MAX), "");
}

TEST(Utf8TextTest, UngueltigerTextWirdNachBytesGeschnittenOhneErsatzzeichen) {
    // Six bytes, counted singly because of \x80: position 3 is the stray byte, and position 0 with
    // count 2 yields both bytes of the first character.
    const std::string text = "\xC3\xA4x\x80yz";  // valid start, then a stray byte
    ASSERT_EQ(utf8Length(text), text.size());
    EXPECT_EQ(utf8Substring(text, 3, 2), "\x80y");
    EXPECT_EQ(utf8Substring(text, 0, 2), "\xC3\xA4");
    EXPECT_EQ(utf8Substring(text, 4, MAX), "yz");  // ends, no endless walk
    EXPECT_EQ(utf8Substring(text, 9, 1), "");
    EXPECT_EQ(utf8Substring("\xF0\x9F\x98\x80", 0, 4), "\xF0\x9F\x98\x80");
}

TEST(Utf8TextTest, KodierenEinsBisDreiBytes) {
    std::ostringstream out;
    appendUtf8(out, 'A');
    appendUtf8(out, 0xE4);
    // 0x7FF is the last code that fits two bytes (DF BF), 0x800 the first that needs three (E0 A0
    // 80).
    appendUtf8(out, 0x7FF);
    appendUtf8(out, 0x800);
    appendUtf8(out, 0x20AC);
    EXPECT_EQ(out.str(), "A\xC3\xA4\xDF\xBF\xE0\xA0\x80\xE2\x82\xAC");
}

}  // namespace
}  // namespace sarvekrules_42_0
