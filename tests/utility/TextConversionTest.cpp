/*
 * Checks the conversions between text and values in both directions, with three ways of treating
 * bad text: fromString() and the parse functions throw, the wrappers with a second argument return
 * that default, and the "OrZero" functions read what they can and otherwise give zero. Numbers are
 * written with a decimal comma whatever the global locale is. The last tests install a global
 * locale with comma and digit grouping to show that neither leaks into the results.
 */
#include "utility/TextConversion.h"

#include <gtest/gtest.h>

#include <boost/lexical_cast/bad_lexical_cast.hpp>
#include <cmath>
#include <limits>
#include <locale>

#include "utility/StringUtil.h"

namespace xarc::util {
namespace {

TEST(TextConversionTest, IntegersToText) {
    EXPECT_EQ(toString(-5), "-5");
    // The casts select the overload for the narrow type; a bare literal would go to the int
    // version.
    EXPECT_EQ(toString(static_cast<short>(-32768)), "-32768");
    EXPECT_EQ(toString(static_cast<unsigned short>(65535)), "65535");
    EXPECT_EQ(toString(4294967295u), "4294967295");
    EXPECT_EQ(toString(-2147483648L), "-2147483648");
    EXPECT_EQ(toString(18446744073709551615UL), "18446744073709551615");
    // The minimum has no literal of its own, because 9223372036854775808 without its sign does not
    // fit a long long.
    EXPECT_EQ(toString(std::numeric_limits<long long>::min()), "-9223372036854775808");
    EXPECT_EQ(toString(12345678901234ULL), "12345678901234");
}

TEST(TextConversionTest, OtherValuesToText) {
    EXPECT_EQ(toString(true), "true");
    EXPECT_EQ(toString(false), "false");
    EXPECT_EQ(toString(2.5f), "2,5");
    // A float is written with four significant digits: 3.14159 becomes 3,142, and 56789 has five
    // digits before the point and changes to exponent form.
    EXPECT_EQ(toString(3.14159f), "3,142");
    EXPECT_EQ(toString(56789.0f), "5,679e+04");
    EXPECT_EQ(toString(0.1), "0,1");
    EXPECT_EQ(toString(1.0 / 3.0), "0,3333333333333");
    // Pointers are padded to 16 upper-case digits with no prefix, and null is written like any
    // other address.
    EXPECT_EQ(toString(static_cast<const void*>(nullptr)), "0000000000000000");
    EXPECT_EQ(toString(reinterpret_cast<const void*>(0xABCDEF12ul)), "00000000ABCDEF12");
}

TEST(TextConversionTest, HexHasTwoDigitsPerByte) {
    EXPECT_EQ(toHex(static_cast<unsigned char>(0x0A), true), "0A");
    EXPECT_EQ(toHex(static_cast<unsigned short>(0x00AB), false), "00ab");
    EXPECT_EQ(toHex(0xBEEFu, true), "0000BEEF");
    // The width follows the size of the type, and unsigned long differs between platforms: 8 bytes
    // give 12 zeros in front of "beef", 4 bytes give 4.
    EXPECT_EQ(toHex(0xBEEFul, false), std::string(2 * sizeof(unsigned long) - 4, '0') + "beef");
    EXPECT_EQ(toHex(0xFFFFFFFFFFFFFFFFull, true), "FFFFFFFFFFFFFFFF");
}

TEST(TextConversionTest, StrictFloatingPointReading) {
    double d = 0;
    // The value is returned and also stored in the second argument.
    EXPECT_DOUBLE_EQ(fromString("1.5e2", d), 150.0);
    EXPECT_DOUBLE_EQ(d, 150.0);
    float f = 0;
    EXPECT_FLOAT_EQ(fromString("-0.25", f), -0.25f);
    // Unlike parseDouble() this reading allows no blank, no comma and no missing digit before the
    // point, and a value too large for a double is an error, not infinity.
    for (const char* bad : {"", " 1", ".5", "1.5x", "1e", "1e+", "nan", "inf", "1,5", "1e999"}) {
        EXPECT_THROW(fromString(bad, d), boost::bad_lexical_cast) << bad;
    }
    // 1e40 fits a double but exceeds the float limit of about 3.4e38, so the range check must
    // belong to the target type.
    EXPECT_THROW(fromString("1e40", f), boost::bad_lexical_cast);
}

TEST(TextConversionTest, ParseBool) {
    // Upper and lower case do not matter, but the text is not trimmed: " ja" is refused below.
    for (const char* yes : {"true", "YES", "JA", "Ok", "1"}) {
        EXPECT_TRUE(parseBool(yes)) << yes;
    }
    for (const char* no : {"false", "No", "Nein", "0"}) {
        EXPECT_FALSE(parseBool(no)) << no;
    }
    for (const char* bad : {"", " ja", "2", "vielleicht"}) {
        EXPECT_THROW(parseBool(bad), std::bad_cast) << bad;
    }
}

TEST(TextConversionTest, ParseDoubleReadsTheCommaAndThePoint) {
    // Blanks around the number are dropped and either separator is accepted, but just one of them.
    // A lone sign reads as 0 while an empty text throws.
    const struct {
        const char* text;
        double value;
    } cases[] = {{" -1,5 ", -1.5}, {",25", 0.25}, {"1.5", 1.5}, {"+3", 3.0}, {"1,5e3", 1500.0}, {"-", 0.0}};
    for (const auto& c : cases) {
        EXPECT_DOUBLE_EQ(parseDouble(c.text), c.value) << c.text;
        EXPECT_FLOAT_EQ(parseFloat(c.text), static_cast<float>(c.value)) << c.text;
    }
    for (const char* bad : {"", "1e", "1e-", "1,5,5", "abc", "inf", "-nan", "1 5"}) {
        EXPECT_THROW(parseDouble(bad), boost::bad_lexical_cast) << bad;
    }
}

TEST(TextConversionTest, WrappersReturnTheDefault) {
    EXPECT_TRUE(toBool("vielleicht", true));
    EXPECT_FALSE(toBool("nein", true));
    EXPECT_DOUBLE_EQ(toDouble(" -1,5 ", 0), -1.5);
    EXPECT_DOUBLE_EQ(toDouble(",25", 0), 0.25);
    EXPECT_DOUBLE_EQ(toDouble("1.5", 9), 1.5);
    // The default is 9 so that it cannot be mistaken for a partly read 1.
    EXPECT_DOUBLE_EQ(toDouble("1e", 9), 9.0);
    EXPECT_FLOAT_EQ(toFloat("2,5", 0), 2.5f);
    EXPECT_FLOAT_EQ(toFloat("x", 7), 7.0f);
}

TEST(TextConversionTest, IntegerWrappersTakeTheTextUnchanged) {
    // The value 7 marks the rows where the text is refused. Nothing is trimmed or cut off here: a
    // blank, a comma or one step beyond the int range leads to the default.
    const struct {
        const char* text;
        int value;
    } cases[] = {
        {"42", 42}, {"+42", 42}, {"-42", -42},      {" 42", 7},
        {"4,2", 7}, {"", 7},     {"2147483648", 7}, {"-2147483648", std::numeric_limits<int>::min()}};
    for (const auto& c : cases) {
        EXPECT_EQ(toInt(c.text, 7), c.value) << c.text;
        EXPECT_EQ(toLong(c.text, 7), c.value) << c.text;
    }
    EXPECT_EQ(toLong("4294967296", 7), 7);  // 32-bit range on every platform
    EXPECT_EQ(toUInt("4294967295", 7), 4294967295u);
    EXPECT_EQ(toUInt("4294967296", 7), 7u);
    // A minus sign is accepted for the unsigned type and wraps around, so "-1" gives 2^32 - 1 and
    // not the default.
    EXPECT_EQ(toUInt("-1", 7), 4294967295u);
    EXPECT_EQ(toInt64("-9223372036854775808", 7), std::numeric_limits<int64_t>::min());
    EXPECT_EQ(toInt64("9223372036854775808", 7), 7);
    EXPECT_EQ(toUInt64("18446744073709551615", 7), std::numeric_limits<uint64_t>::max());
    EXPECT_EQ(toUInt64("x", 7), 7u);
}

TEST(TextConversionTest, LenientConversions) {
    EXPECT_TRUE(isTrueText("OK"));
    EXPECT_TRUE(isTrueText("Ja"));
    EXPECT_TRUE(isTrueText("1"));
    EXPECT_FALSE(isTrueText("2"));
    EXPECT_FALSE(isTrueText(" 1"));
    EXPECT_FALSE(isTrueText("nein"));

    EXPECT_DOUBLE_EQ(toDoubleOrZero("abc"), 0.0);
    EXPECT_DOUBLE_EQ(toDoubleOrZero(" -1,25 "), -1.25);
    EXPECT_DOUBLE_EQ(toDoubleOrZero(",5"), 0.5);
    EXPECT_DOUBLE_EQ(toDoubleOrZero("1.5"), 0.0);  // the point is no decimal separator here
    EXPECT_FLOAT_EQ(toFloatOrZero("2,5"), 2.5f);
    // 1 followed by 50 zeros is beyond the float range. The lenient reading answers with infinity
    // of the right sign where the strict one throws.
    EXPECT_EQ(toFloatOrZero("1" + std::string(50, '0')), std::numeric_limits<float>::infinity());
    EXPECT_EQ(toFloatOrZero("-1" + std::string(50, '0')), -std::numeric_limits<float>::infinity());

    // Digits behind the comma are cut off towards zero, so "-7,9" gives -7 and not -8. Numbers
    // beyond 64 bits stop at the nearest limit instead of wrapping.
    const struct {
        std::string text;
        int64_t value;
    } cases[] = {{"12,99", 12},
                 {"-7,9", -7},
                 {" +15 ", 15},
                 {",5", 0},
                 {"abc", 0},
                 {"", 0},
                 {"99999999999999999999", std::numeric_limits<int64_t>::max()},
                 {"-99999999999999999999,5", std::numeric_limits<int64_t>::min()}};
    for (const auto& c : cases) {
        EXPECT_EQ(toInt64OrZero(c.text), c.value) << c.text;
    }
}

// A global locale with the German decimal comma and digit grouping, restored after the test.
class GermanGlobalLocaleTest : public ::testing::Test {
protected:
    struct GermanPunct : std::numpunct<char> {
        char do_decimal_point() const override { return ','; }
        char do_thousands_sep() const override { return '.'; }
        // The string holds the byte value 3, a group size, and not the digit '3'. Streams under
        // this locale write 1234567 as 1.234.567.
        std::string do_grouping() const override { return "\3"; }
    };

    void SetUp() override {
        // The locale takes ownership of the new facet and deletes it with its last copy, so no
        // delete is needed here. global() returns the locale it replaces, which is kept for
        // TearDown().
        previous_ = std::locale::global(std::locale(std::locale::classic(), new GermanPunct));
    }
    // Runs even after a failed assertion, so later tests in the same program do not inherit the
    // decimal comma.
    void TearDown() override { std::locale::global(previous_); }

private:
    std::locale previous_;
};

TEST_F(GermanGlobalLocaleTest, TextsDoNotDependOnTheGlobalLocale) {
    // A conversion through a stream with the global locale would insert grouping points here.
    EXPECT_EQ(toString(1234567), "1234567");
    EXPECT_EQ(toString(2.5), "2,5");
    EXPECT_EQ(toString(1234.0f), "1234");
    EXPECT_DOUBLE_EQ(parseDouble("1,25"), 1.25);
    EXPECT_DOUBLE_EQ(toDouble("1.5", 0), 1.5);
    EXPECT_EQ(toInt("1234", 0), 1234);
}

TEST_F(GermanGlobalLocaleTest, LenientReadingUsesTheGlobalDecimalPoint) {
    EXPECT_EQ(localeDecimalPoint(), ",");
    // The comma must be read the same way as under the classic locale, although the locale's own
    // decimal point has changed.
    EXPECT_DOUBLE_EQ(toDoubleOrZero("-1,25"), -1.25);
    EXPECT_EQ(toInt64OrZero("12,99"), 12);
}

}  // namespace
}  // namespace xarc::util
