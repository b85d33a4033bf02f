/*
 * Checks text functions for numbers with a decimal comma: normalising, padding, classifying,
 * rounding and grouping. They work on strings, so tables of input and expected text cover them,
 * and a failing row prints its input. Signs, blanks, empty text and missing digits get the most
 * rows, since the functions treat them differently.
 */
#include "utility/NumberText.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace xarc::util {
namespace {

struct TextCase {
    std::string input;
    std::string expected;
};

TEST(NumberTextTest, Normalisations) {
    // The functions share one signature, so one loop runs them through a pointer. Note the
    // differences: stripSign removes a single sign, so "--7" keeps "-7", and empty text becomes
    // "0" in some functions but stays empty in others.
    const struct {
        std::string (*function)(const std::string&);
        const char* name;
        std::vector<TextCase> cases;
    } groups[] = {
        {stripSign, "stripSign", {{" + 5 ", "5"}, {"-7", "7"}, {"--7", "-7"}, {"", ""}}},
        {unsignedDigits, "unsignedDigits", {{" -12 ", "12"}, {"+", "0"}, {"", "0"}}},
        {normalizeInteger, "normalizeInteger", {{"", "0"}, {" -12", "-12"}, {"+3", "3"}, {"-", "-0"}}},
        {normalizeDecimal,
         "normalizeDecimal",
         {{" +,5 ", "0,5"}, {"-", "-0"}, {"-,5", "-0,5"}, {"1,5", "1,5"}, {"  ", ""}}},
        {normalizeNumber,
         "normalizeNumber",
         {{"007", "7"}, {"000", "0"}, {"-00,5", "-0,5"}, {",5", ",5"}, {"", "0"}, {"120", "120"}}},
    };
    for (const auto& group : groups) {
        for (const auto& c : group.cases) {
            EXPECT_EQ(group.function(c.input), c.expected) << group.name << "(\"" << c.input << "\")";
        }
    }
}

TEST(NumberTextTest, ZeroPadding) {
    EXPECT_EQ(zeroPad("7", 2), "07");
    // The width counts digits without the sign: "-5" at width 3 has four characters.
    EXPECT_EQ(zeroPad("-5", 3), "-005");
    EXPECT_EQ(zeroPad("1234", 2), "1234");
    EXPECT_EQ(zeroPadUnsigned("-5", 3), "005");
    EXPECT_EQ(zeroPadUnsigned("", 2), "00");
}

TEST(NumberTextTest, NumberTests) {
    // A lone sign or comma passes as decimal though it has no digit, while empty text does not. A
    // second comma always fails here, and hasTwoDecimals wants exactly two digits after the comma.
    const struct {
        std::string text;
        bool decimal;
        bool integer;
        bool twoDecimals;
    } cases[] = {
        {"12", true, true, false},     {" -12,34 ", true, false, true}, {"1,2,3", false, false, false},
        {"-", true, false, false},     {",", true, false, false},       {"", false, false, false},
        {"12a", false, false, false},  {"+ 7", true, true, false},      {",50", true, false, true},
        {"1,234", true, false, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(isDecimalNumber(c.text), c.decimal) << c.text;
        EXPECT_EQ(isInteger(c.text), c.integer) << c.text;
        EXPECT_EQ(hasTwoDecimals(c.text), c.twoDecimals) << c.text;
    }
}

TEST(NumberTextTest, SumDigits) {
    // Letters are skipped: 1 + 2 + 3 + 9 = 15.
    EXPECT_EQ(sumDigits("a1b2c39"), 15);
    EXPECT_EQ(sumDigits(""), 0);
}

TEST(NumberTextTest, FormatDecimalUsesTheCommaAndIsBounded) {
    EXPECT_EQ(formatDecimal(3.14159, 2), "3,14");
    // The tie -0.5 rounds to the even neighbour zero, and the sign survives.
    EXPECT_EQ(formatDecimal(-0.5, 0), "-0");
    EXPECT_EQ(formatDecimal(2.0, 3), "2,000");
    // 1e300 needs 301 digits: cut to 255 characters, never beyond the buffer.
    const std::string huge = formatDecimal(1e300, 0);
    EXPECT_EQ(huge.size(), 255u);
    EXPECT_EQ(huge.substr(0, 2), "10");
    // "1", the comma and 400 zeros would be 402 characters; the same cut applies.
    EXPECT_EQ(formatDecimal(1.0, 400).size(), 255u);
}

TEST(NumberTextTest, GroupThousands) {
    // Points go into the part before the comma, counted from its right end; a sign is no digit, so
    // "-12" gets none.
    const TextCase cases[] = {
        {"12345,678", "12.345,678"}, {"12", "12"},
        {"-98765,4", "-98.765,4"},   {"123", "123"},
        {"1234", "1.234"},           {"1234567", "1.234.567"},
        {"+1234", "+1.234"},         {"-12", "-12"},
        {"123,4567", "123,4567"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(groupThousands(c.input), c.expected) << c.input;
    }
    EXPECT_THROW(groupThousands(""), std::out_of_range);
}

}  // namespace
}  // namespace xarc::util
