/*
 * Checks that unscramble() reverses scramble() for all byte values, and that the two output
 * characters per input byte are built from complementary halves.
 */
#include "utility/Scramble.h"

#include <gtest/gtest.h>

namespace xarc::util {
namespace {

TEST(ScrambleTest, RoundTripsAndDoublesTheLength) {
    std::string allBytes;
    // The counter is an int because an unsigned char could not reach 256 and the loop would not
    // end.
    for (int b = 0; b < 256; ++b) {
        allBytes += static_cast<char>(b);
    }
    for (const std::string& text : {std::string("a"), std::string("ab"), std::string("abc"),
                                    std::string("Geheimnis \xC3\xA4"), allBytes}) {
        const std::string scrambled = scramble(text);
        EXPECT_EQ(scrambled.size(), 2 * text.size());
        EXPECT_NE(scrambled.substr(0, text.size()), text);
        EXPECT_EQ(unscramble(scrambled), text);
    }
}

TEST(ScrambleTest, EachByteBecomesTwoCharactersWithComplementHalves) {
    const std::string scrambled = scramble("Beispiel");
    for (size_t i = 0; i < scrambled.size(); i += 2) {
        const auto first = static_cast<unsigned char>(scrambled[i]);
        const auto second = static_cast<unsigned char>(scrambled[i + 1]);
        // The high half must be the complement of the low half; 0x5A would pass, since ~0xA masked
        // to four bits is 5.
        EXPECT_EQ(first >> 4, ~first & 0x0F);
        EXPECT_EQ(second & 0x0F, ~(second >> 4) & 0x0F);
    }
}

TEST(ScrambleTest, OddOrEmptyInputUnscramblesToNothing) {
    // Scrambled text has an even length, so three characters cannot be valid and yield an empty
    // result rather than an error.
    EXPECT_EQ(unscramble("abc"), "");
    EXPECT_EQ(unscramble(""), "");
    EXPECT_EQ(scramble(""), "");
}

}  // namespace
}  // namespace xarc::util
