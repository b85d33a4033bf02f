/*
 * Fixes the letter and zero text of the four date parts and how a part is compared, searched for
 * in a pattern and looked up by a letter.
 */
#include "rules/base/DatumsTeil.h"

#include <gtest/gtest.h>

#include "tests/rules/FehlerText.h"

namespace sarvekrules_42_0 {
namespace {

TEST(DatumsTeilTest, DieVierTeile) {
    EXPECT_EQ(DatumsTeil::jahr().getBuchstabe(), 'y');
    EXPECT_EQ(DatumsTeil::jahr().getNullText(), "0000");
    EXPECT_EQ(DatumsTeil::monat().getBuchstabe(), 'M');
    EXPECT_EQ(DatumsTeil::monat().getNullText(), "00");
    EXPECT_EQ(DatumsTeil::tag().getBuchstabe(), 'd');
    EXPECT_EQ(DatumsTeil::tag().getNullText(), "00");
    EXPECT_EQ(DatumsTeil::stunde().getBuchstabe(), 'H');
    EXPECT_EQ(DatumsTeil::stunde().getNullText(), "00");
}

TEST(DatumsTeilTest, NurDieBuchstabenWerdenVerglichen) {
    // The zero texts differ here, \"\" against \"0000\", and must not affect equality.
    EXPECT_TRUE(DatumsTeil::jahr() == DatumsTeil('y', ""));
    EXPECT_FALSE(DatumsTeil::jahr() == DatumsTeil::monat());
}

TEST(DatumsTeilTest, KommtVorIn) {
    const std::string muster = "dd.MM.yyyy";
    EXPECT_TRUE(DatumsTeil::jahr().kommtVorIn(muster));
    EXPECT_TRUE(DatumsTeil::monat().kommtVorIn(muster));
    EXPECT_TRUE(DatumsTeil::tag().kommtVorIn(muster));
    EXPECT_FALSE(DatumsTeil::stunde().kommtVorIn(muster));
    EXPECT_FALSE(DatumsTeil::jahr().kommtVorIn(""));
}

TEST(DatumsTeilTest, FromBuchstabeKenntNurJMT) {
    // Comparing addresses demands the shared objects themselves, not equal copies. The lookup
    // takes the letters J, M and T, which for year and day differ from the pattern letters y and
    // d; those are refused, as is the lower-case j.
    EXPECT_EQ(&DatumsTeil::fromBuchstabe('J'), &DatumsTeil::jahr());
    EXPECT_EQ(&DatumsTeil::fromBuchstabe('M'), &DatumsTeil::monat());
    EXPECT_EQ(&DatumsTeil::fromBuchstabe('T'), &DatumsTeil::tag());
    for (char falsch : {'d', 'y', 'H', 'j'}) {
        EXPECT_EQ(fehlerText([&] { DatumsTeil::fromBuchstabe(falsch); }),
                  std::string("Unerlaubte Eingabe ") + falsch);
    }
}

}  // namespace
}  // namespace sarvekrules_42_0
