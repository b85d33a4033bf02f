/*
 * Tests the three-valued oder and und on ValidationResult, whose values 0, 1 and 2 run from true
 * to false. The second operand selects the rule and must be valid; the first is not checked and
 * may come through unchanged. DREI, a value outside the three, makes this visible.
 */
#include "rules/functions/ValidationResult.h"

#include <stdexcept>

#include <gtest/gtest.h>

#include "tests/rules/FehlerText.h"
#include "tests/rules/ValidationResultDruck.h"

namespace sarvekrules_42_0 {
namespace {

static_assert(WAHR.getWert() == 0 && NICHT_AUSWERTBAR.getWert() == 1 && FALSCH.getWert() == 2,
              "the constants are the generated code's values, known at compile time");

const ValidationResult DREI{3};

// Every first operand, the invalid 3 among them, against every valid second.
TEST(ValidationResultTest, UndUndOderEntscheidenAmZweitenOperanden) {
    // With WAHR second, und returns the first operand, and with FALSCH second, oder does; this is
    // how DREI gets through. With NICHT_AUSWERTBAR second, only WAHR for oder or FALSCH for und
    // prevails, so DREI gives NICHT_AUSWERTBAR.
    const struct {
        ValidationResult a;
        ValidationResult b;
        ValidationResult oder;
        ValidationResult und;
    } faelle[] = {
        {WAHR, WAHR, WAHR, WAHR},
        {NICHT_AUSWERTBAR, WAHR, WAHR, NICHT_AUSWERTBAR},
        {FALSCH, WAHR, WAHR, FALSCH},
        {DREI, WAHR, WAHR, DREI},
        {WAHR, NICHT_AUSWERTBAR, WAHR, NICHT_AUSWERTBAR},
        {NICHT_AUSWERTBAR, NICHT_AUSWERTBAR, NICHT_AUSWERTBAR, NICHT_AUSWERTBAR},
        {FALSCH, NICHT_AUSWERTBAR, NICHT_AUSWERTBAR, FALSCH},
        {DREI, NICHT_AUSWERTBAR, NICHT_AUSWERTBAR, NICHT_AUSWERTBAR},
        {WAHR, FALSCH, WAHR, FALSCH},
        {NICHT_AUSWERTBAR, FALSCH, NICHT_AUSWERTBAR, FALSCH},
        {FALSCH, FALSCH, FALSCH, FALSCH},
        {DREI, FALSCH, DREI, FALSCH},
    };
    for (const auto& fall : faelle) {
        EXPECT_EQ(oder(fall.a, fall.b), fall.oder) << fall.a.getWert() << " oder " << fall.b.getWert();
        EXPECT_EQ(und(fall.a, fall.b), fall.und) << fall.a.getWert() << " und " << fall.b.getWert();
    }
}

TEST(ValidationResultTest, UngueltigerZweiterOperandWirft) {
    for (const ValidationResult& a : {WAHR, NICHT_AUSWERTBAR, FALSCH, DREI}) {
        // Thrown even where the first operand would settle the result, as with WAHR in oder: there
        // is no short cut.
        for (const ValidationResult& b : {DREI, ValidationResult(0xFFFFFFFFu)}) {
            EXPECT_EQ(fehlerTextVon<std::invalid_argument>([&] { oder(a, b); }),
                      "Invalid validation result type.");
            EXPECT_EQ(fehlerTextVon<std::invalid_argument>([&] { und(a, b); }),
                      "Invalid validation result type.");
        }
    }
}

// The result is a value of its own, even where it is the first operand.
TEST(ValidationResultTest, ErgebnisEinesTemporaerenOperandenBleibtGueltig) {
    // Both calls yield their first operand, a temporary that is gone after this line. Returned by
    // value, the result lives as long as the reference; a returned reference would dangle.
    const auto& oderErgebnis = oder(ValidationResult(NICHT_AUSWERTBAR), FALSCH);
    const auto& undErgebnis = und(ValidationResult(NICHT_AUSWERTBAR), WAHR);
    EXPECT_EQ(oderErgebnis, NICHT_AUSWERTBAR);
    EXPECT_EQ(undErgebnis, NICHT_AUSWERTBAR);
}

}  // namespace
}  // namespace sarvekrules_42_0
