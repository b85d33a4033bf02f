// Number texts must not follow the process's global locale.
#include <locale>
#include <string>

#include <gtest/gtest.h>

#include "rules/base/DefaultFehlerLookup.h"
#include "rules/base/RationalNumber.h"
#include "rules/base/TextHelper.h"
#include "rules/base/ZahlText.h"
#include "tests/rules/FehlerText.h"

namespace sarvekrules_42_0 {
namespace {

// Groups thousands with '.' and writes ',' as the decimal point.
class GruppierendeZahlen : public std::numpunct<char> {
protected:
    char do_thousands_sep() const override { return '.'; }
    char do_decimal_point() const override { return ','; }
    std::string do_grouping() const override { return "\3"; }
};

class KlassischeLocaleTest : public ::testing::Test {
protected:
    void SetUp() override {
        vorher = std::locale::global(std::locale(std::locale::classic(), new GruppierendeZahlen));
    }
    void TearDown() override { std::locale::global(vorher); }
    std::locale vorher;
};

TEST_F(KlassischeLocaleTest, ZahlTexteBleibenUngruppiert) {
    EXPECT_EQ(toString(1234567), "1234567");
    EXPECT_EQ(toString(-1234567L), "-1234567");
    EXPECT_EQ(RationalNumber(1234567).toString(2, 0), "1234567,00");
    EXPECT_EQ(RationalNumber(1234567, 1000).toBruchString(), "1234567/1000");
    EXPECT_EQ(toLowerCopy("ABC"), "abc");
    EXPECT_EQ(fehlerText([] { getDefaultFehlerLookup().getFormalenFehlertext(1000); }),
              "Unbekannte fehlerId '1000'\n");
}

}  // namespace
}  // namespace sarvekrules_42_0
