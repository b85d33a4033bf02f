/*
 * Checks the conversion of integers to plain decimal text and the removal of trailing zeros after
 * the decimal separator.
 */
#include "rules/base/ZahlText.h"

#include <climits>
#include <locale>

#include <gtest/gtest.h>

namespace sarvekrules_42_0 {
namespace {

TEST(ZahlTextTest, DezimalTextOhneGruppierung) {
    EXPECT_EQ(toString(-42), "-42");
    EXPECT_EQ(toString(1234567), "1234567");
    EXPECT_EQ(toString(INT_MIN), "-2147483648");
    EXPECT_EQ(toString(LONG_MAX), "9223372036854775807");
    EXPECT_EQ(toString(0L), "0");
}

TEST(ZahlTextTest, NachkommaNullen) {
    // stellen is the least number of places kept: 12,3400 becomes 12,34 for 0 to 2, but 12,340 for
    // 3. Missing places are not added, and a separator left without digits goes as well.
    const struct {
        const char* text;
        int stellen;
        const char* ergebnis;
    } faelle[] = {
        {"12,3400", 0, "12,34"}, {"12,3400", 1, "12,34"}, {"12,3400", 2, "12,34"}, {"12,3400", 3, "12,340"},
        {"5,0000", 0, "5"},      {"5,0000", 2, "5,00"},   {"0,500", 0, "0,5"},     {"7.", 0, "7"},
        {"100", 0, "100"},       {"1.2500", 6, "1.2500"}, {"-3,000", 0, "-3"},
    };
    for (const auto& fall : faelle) {
        EXPECT_EQ(entferneNachkommaNullen(fall.text, fall.stellen), fall.ergebnis)
            << fall.text << " " << fall.stellen;
    }
}

}  // namespace
}  // namespace sarvekrules_42_0
