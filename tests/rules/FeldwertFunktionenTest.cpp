/*
 * Runs the text, number and date functions on field values in three states: filled, present but
 * empty, and absent. The fixture fills three fields with these rows before each test. Filled rows
 * check the computed value, the others check how the missing value shows in the flags of the
 * result.
 */
#include <string>

#include <gtest/gtest.h>
#include <boost/date_time/posix_time/posix_time.hpp>

#include "rules/functions/DatumAusText.h"
#include "rules/functions/TextFunktionen.h"
#include "rules/functions/ZahlFunktionen.h"
#include "tests/rules/RegelZeilen.h"

namespace sarvekrules_42_0 {
namespace {

using boost::posix_time::time_from_string;

// The text, number and date functions over the value of an occurrence:
// row 1 filled, row 2 present without value, row 3 absent.
class FeldwertFunktionenTest : public RegelZeilen {
protected:
    void SetUp() override {
        // The literal is split because a hex escape takes in all following hex digits, and the "e"
        // would otherwise join "\x9F".
        fuelle("ZText", {"Stra\xC3\x9F"
                         "e",
                         LEER, FEHLT});
        fuelle("ZBetrag", {"-2,345", LEER, FEHLT});
        fuelle("ZMonat", {"00.02.2024", LEER, FEHLT});
    }
};

TEST_F(FeldwertFunktionenTest, TextFunktionen) {
    // Characters are counted, not bytes: the word has seven bytes in UTF-8 but six characters.
    EXPECT_EQ(laenge(ctx, zeile("ZText", 1)).getWert(), RationalNumber(6));
    EXPECT_EQ(laenge(ctx, kontext, einzeln("ZText", 1)).getWert(), RationalNumber(6));
    // Positions start at 0 and the end is exclusive, so 4 to 6 covers the fifth and sixth
    // character.
    EXPECT_EQ(teilText(ctx, zeile("ZText", 1), 4, 6).getWert(),
              "\xC3\x9F"
              "e");
    // An empty field and an absent one must stay distinguishable: the first sets a flag, the
    // second makes the result invalid.
    EXPECT_TRUE(laenge(ctx, zeile("ZText", 2)).getFlag2());
    EXPECT_TRUE(laenge(ctx, zeile("ZText", 3)).isUngueltig());
    EXPECT_TRUE(teilText(ctx, zeile("ZText", 2), 0, 0).isUnvollstaendig());
    EXPECT_TRUE(teilZahl(ctx, zeile("ZText", 3), 0, 0).isUngueltig());
    // Adds a fourth row for this test; positions 2 to 6 of "AB1234" are the digits 1234.
    umgebung.setze(zeile("ZText", 4), "AB1234");
    EXPECT_EQ(teilZahl(ctx, zeile("ZText", 4), 2, 6).getWert(), RationalNumber(1234));
}

TEST_F(FeldwertFunktionenTest, RundenDesZahlwerts) {
    // Rounding takes the half away from zero, giving -2,35, whereas rounding up goes towards the
    // larger number and gives -2,34.
    EXPECT_EQ(runden(ctx, zeile("ZBetrag", 1), 2).getWert(), RationalNumber(std::string("-2,35")));
    EXPECT_EQ(aufrunden(ctx, zeile("ZBetrag", 1), 2).getWert(), RationalNumber(std::string("-2,34")));
    const ZUVRationalNumber wert(std::string("2,345"));
    EXPECT_EQ(runden(ctx, wert, 1).getWert(), RationalNumber(std::string("2,3")));
    EXPECT_EQ(aufrunden(ctx, wert, 0).getWert(), RationalNumber(3));
    // An empty number field keeps its missing value's directions.
    const ZUVRationalNumber leer = runden(ctx, zeile("ZBetrag", 2), 2);
    EXPECT_TRUE(leer.getFlag2() && leer.getFlag3());
    EXPECT_TRUE(aufrunden(ctx, zeile("ZBetrag", 3), 2).isUngueltig());
}

TEST_F(FeldwertFunktionenTest, DatumMitMusterDesFeldwerts) {
    // Day 00 leaves the day open. The flag picks the end of the month used: true gives 1 February,
    // false the last day, the 29th in the leap year 2024.
    EXPECT_EQ(datumMitMuster(ctx, zeile("ZMonat", 1), "dd.MM.yyyy", true).getDatum(),
              time_from_string("2024-02-01 00:00:00"));
    EXPECT_EQ(datumMitMuster(ctx, zeile("ZMonat", 1), "dd.MM.yyyy", false).getDatum(),
              time_from_string("2024-02-29 00:00:00"));
    const ZUVDate leer = datumMitMuster(ctx, zeile("ZMonat", 2), "dd.MM.yyyy", true);
    EXPECT_TRUE(leer.isUnvollstaendig() && !leer.hasWert());
    EXPECT_TRUE(datumMitMuster(ctx, zeile("ZMonat", 3), "dd.MM.yyyy", true).isUngueltig());
}

}  // namespace
}  // namespace sarvekrules_42_0
