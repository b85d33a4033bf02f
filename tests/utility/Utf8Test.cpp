/*
 * Checks UTF-8 decoding, encoding, stepping, counting and validation on byte strings. The
 * functions share a byte position: decoding moves it on, stepping returns a new one, and npos
 * stands for "past the end". Malformed input is reported through return values, so the tables pair
 * each bad form with the position or count it must give.
 */
#include "utility/Utf8.h"

#include <gtest/gtest.h>

namespace xarc::util {
namespace {

constexpr size_t npos = std::string::npos;

struct DecodeCase {
    std::string text;
    uint16_t value;
    size_t next;
};

TEST(Utf8Test, DecodesOneCharacterAndAdvances) {
    // C3 A4 gives (3 << 6) | 0x24 = 0xE4 and moves on by two. A failed decode moves on by one
    // byte, so a loop over bad text still makes progress.
    const DecodeCase cases[] = {
        {"A", 'A', 1},
        {"\xC3\xA4", 0x00E4, 2},           // ä
        {"\xE2\x82\xAC", 0x20AC, 3},       // €
        {"\xEF\xBF\xBF", 0xFFFF, 3},       // U+FFFF itself
        {"\x80", kNoChar, 1},              // continuation byte in lead position
        {"\xF0\x9F\x98\x80", kNoChar, 1},  // four-byte sequence
        {"\xC3", kNoChar, 1},              // cut by the end
        {"\xE2\x82", kNoChar, 1},          // cut by the end
        {"\xC3\x41", kNoChar, 1},          // continuation missing
        {"\xC0\x80", 0x0000, 2},           // overlong forms are not rejected
    };
    for (const auto& c : cases) {
        size_t position = 0;
        EXPECT_EQ(decodeUtf8Char(position, c.text), c.value) << c.text;
        EXPECT_EQ(position, c.next) << c.text;
    }
}

TEST(Utf8Test, DecodingAtTheEndGivesNoCharAndNpos) {
    // 3 is the size of "abc". The second call starts from npos and must stay there.
    size_t position = 3;
    EXPECT_EQ(decodeUtf8Char(position, "abc"), kNoChar);
    EXPECT_EQ(position, npos);
    EXPECT_EQ(decodeUtf8Char(position, "abc"), kNoChar);
    EXPECT_EQ(position, npos);
}

TEST(Utf8Test, EncodeRoundTripsEveryBmpValue) {
    // The counter is wider than 16 bits because a uint16_t would wrap from 0xFFFF to 0 and never
    // end the loop. Surrogate values are included and take three bytes.
    for (uint32_t value = 0; value <= 0xFFFF; ++value) {
        std::string text;
        encodeUtf8Char(text, static_cast<uint16_t>(value));
        ASSERT_EQ(text.size(), value < 0x80 ? 1u : value < 0x800 ? 2u : 3u);
        size_t position = 0;
        ASSERT_EQ(decodeUtf8Char(position, text), value);
        ASSERT_EQ(position, text.size());
    }
}

TEST(Utf8Test, StepsForwardAndBackByCharacter) {
    // The characters start at 0, 1 and 3, and the size is 6. Stepping forward reaches 6 before
    // npos, while stepping back from npos lands on the last character.
    const std::string text = "a\xC3\xA4\xE2\x82\xAC";  // a ä €
    EXPECT_EQ(nextCharPos(0, text), 1u);
    EXPECT_EQ(nextCharPos(1, text), 3u);
    EXPECT_EQ(nextCharPos(3, text), 6u);
    EXPECT_EQ(nextCharPos(6, text), npos);
    EXPECT_EQ(prevCharPos(npos, text), 3u);
    EXPECT_EQ(prevCharPos(3, text), 1u);
    EXPECT_EQ(prevCharPos(1, text), 0u);
    EXPECT_EQ(prevCharPos(0, text), npos);
    EXPECT_EQ(prevCharPos(npos, ""), npos);
}

TEST(Utf8Test, CountsCharactersOrFallsBackToBytes) {
    EXPECT_EQ(charCount(""), 0u);
    EXPECT_EQ(charCount("\xC3\xA4\xC3\xB6\xC3\xBC"), 3u);  // äöü
    // The literal is split because \x80cd would be read as one long hex escape. One bad byte makes
    // the result the byte count, 5.
    EXPECT_EQ(charCount("ab\x80"
                        "cd"),
              5u);
    EXPECT_EQ(charCount("a\xEF\xBF\xBF"), 4u);  // the encoded U+FFFF counts as malformed
}

TEST(Utf8Test, ValidityReportsTheBreakingByte) {
    struct Case {
        std::string text;
        bool valid;
        size_t position;
    };
    const Case cases[] = {
        {"", true, 0},
        {"abc\xC3\xA4\xE2\x82\xAC", true, 0},
        {"ab\x80", false, 2},
        {"a\xF0\x9F\x98\x80", false, 1},
        {"a\xC3", false, 1},
        {"a\xE2\x82", false, 2},  // cut by the end: its last byte
        {"a\xE2\x41\x82", false, 2},
    };
    for (const auto& c : cases) {
        size_t position = 0;
        EXPECT_EQ(isValidUtf8(c.text, position), c.valid) << c.text;
        // The position is compared only for invalid text, so the 0 in the valid rows is a filler.
        if (!c.valid) {
            EXPECT_EQ(position, c.position) << c.text;
        }
    }
}

}  // namespace
}  // namespace xarc::util
