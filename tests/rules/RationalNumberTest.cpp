/*
 * Checks RationalNumber, a fraction of 64-bit numbers that turns invalid where a result has no
 * valid value, such as a zero denominator or an overflow. Two reference tables supply operands and
 * expected texts for arithmetic, comparison, rounding and formatting, and hand-written cases cover
 * the limits. Results are mostly compared through toBruchString, which shows numerator and
 * denominator, because == treats 0/100 and 0 as equal. Invalid values pass through arithmetic
 * quietly, while toInt and a wrong number of decimal places throw.
 */
#include "rules/base/RationalNumber.h"

#include <climits>
#include <string>

#include <gtest/gtest.h>

#include "tests/rules/FehlerText.h"
#include "tests/rules/TabellenDatei.h"

namespace sarvekrules_42_0 {
namespace {

// z/n built the way the reference tables assume.
RationalNumber bruch(long z, long n) {
    // Divides two whole numbers instead of using the constructor with two arguments. A denominator
    // of 0 gives an invalid value and no exception.
    return RationalNumber(z) / RationalNumber(n);
}

// Construction with denominator 0 does not throw; the object just carries the invalid mark.
RationalNumber ungueltig() {
    return RationalNumber(1, 0);
}

TEST(RationalNumberTest, RechnenUndVergleichenWieDieReferenztabelle) {
    const auto zeilen = leseTabelle("rational_arith.tsv");
    // Guards against a missing or shortened table, with which the loop would pass without checking
    // much.
    ASSERT_GT(zeilen.size(), 500u);
    for (const auto& z : zeilen) {
        // Has to be fatal, since the columns are read by index below. They hold the two operands,
        // four results, the flags for < and ==, then negation, absolute value and reciprocal.
        ASSERT_EQ(z.size(), 13u);
        const RationalNumber a = bruch(std::stol(z[0]), std::stol(z[1]));
        const RationalNumber b = bruch(std::stol(z[2]), std::stol(z[3]));
        const std::string fall = z[0] + "/" + z[1] + " und " + z[2] + "/" + z[3];
        EXPECT_EQ((a + b).toBruchString(), z[4]) << fall;
        EXPECT_EQ((a - b).toBruchString(), z[5]) << fall;
        EXPECT_EQ((a * b).toBruchString(), z[6]) << fall;
        EXPECT_EQ((a / b).toBruchString(), z[7]) << fall;
        const bool kleiner = z[8] == "1";
        const bool gleich = z[9] == "1";
        // The table gives < and == alone; the other four comparisons are derived from them. They
        // need this flag because an invalid operand makes each comparison false, != included, so
        // none is simply the negation of another.
        const bool beideGueltig = !a.isWertUngueltig() && !b.isWertUngueltig();
        EXPECT_EQ(a < b, kleiner) << fall;
        EXPECT_EQ(a == b, gleich) << fall;
        EXPECT_EQ(a != b, beideGueltig && !gleich) << fall;
        EXPECT_EQ(a <= b, beideGueltig && (kleiner || gleich)) << fall;
        EXPECT_EQ(a > b, beideGueltig && !kleiner && !gleich) << fall;
        EXPECT_EQ(a >= b, beideGueltig && !kleiner) << fall;
        EXPECT_EQ(a.negate().toBruchString(), z[10]) << fall;
        EXPECT_EQ(a.abs().toBruchString(), z[11]) << fall;
        EXPECT_EQ(a.kehrwert().toBruchString(), z[12]) << fall;
    }
}

TEST(RationalNumberTest, RundenUndTextWieDieReferenztabelle) {
    const auto zeilen = leseTabelle("rational_runde.tsv");
    ASSERT_GT(zeilen.size(), 3000u);
    for (const auto& z : zeilen) {
        ASSERT_EQ(z.size(), 5u);
        const std::string::size_type strich = z[0].find('/');
        // A value with a slash is built as a fraction, since some, like 1/3, have no finite
        // decimal text; the others go through the text constructor.
        const RationalNumber wert = strich == std::string::npos ? RationalNumber(z[0])
                                                                : bruch(std::stol(z[0].substr(0, strich)),
                                                                        std::stol(z[0].substr(strich + 1)));
        const int stellen = std::stoi(z[1]);
        const int modus = std::stoi(z[2]);
        const std::string fall = z[0] + " auf " + z[1] + " Stellen, Modus " + z[2];
        EXPECT_EQ(wert.runde(stellen, modus).toBruchString(), z[3]) << fall;
        // toString rounds on its own, so it gets the unrounded value and is checked apart from
        // runde.
        EXPECT_EQ(wert.toString(stellen, modus), z[4]) << fall;
    }
}

TEST(RationalNumberTest, TextWirdZiffernweiseGelesen) {
    // The first comma or point starts the decimals and later ones are skipped: "1.5,5" reads as
    // 1.55, which is 31/20. A minus counts even between digits, other characters are dropped, and
    // text without digits gives 0. Results are reduced, but a zero keeps its denominator, as in
    // 0/100. Nineteen decimals fail because 10^19 exceeds a signed 64-bit number.
    const std::pair<const char*, const char*> faelle[] = {
        {"12,50", "25/2"},
        {"-0.5", "-1/2"},
        {"1.5,5", "31/20"},
        {"0,00", "0/100"},
        {"-", "0"},
        {"abc", "0"},
        {"1,2,3", "123/100"},
        {"1-2", "-12"},
        {"1 000,5", "2001/2"},
        {"9223372036854775807", "9223372036854775807"},
        {"-9223372036854775808", "-9223372036854775808"},
        {"0.000000000000000001", "1/1000000000000000000"},
        // Beyond 64 bits: invalid, not wrapped.
        {"9223372036854775808", "Ungueltiger Wert"},
        {"-9223372036854775809", "Ungueltiger Wert"},
        {"12345678901234567890", "Ungueltiger Wert"},
        {"0.0000000000000000001", "Ungueltiger Wert"},
    };
    for (const auto& fall : faelle) {
        EXPECT_EQ(RationalNumber(std::string(fall.first)).toBruchString(), fall.second) << fall.first;
    }
    // Equal in value although the two texts differ, 0/100 and 0.
    EXPECT_TRUE(RationalNumber(std::string("0,00")) == RationalNumber());
}

TEST(RationalNumberTest, Konstruktoren) {
    EXPECT_EQ(RationalNumber().toBruchString(), "0");
    // The sign moves to the numerator and the fraction is reduced.
    EXPECT_EQ(RationalNumber(3, -6).toBruchString(), "-1/2");
    // The result 2147483648 does not fit into int, so the sign change has to happen in the wider
    // type.
    EXPECT_EQ(RationalNumber(INT_MIN, -1).toBruchString(), "2147483648");
    EXPECT_TRUE(RationalNumber(1, 0).isWertUngueltig());
    EXPECT_EQ(RationalNumber(4000000000u).toBruchString(), "4000000000");
    EXPECT_EQ(RationalNumber(static_cast<unsigned long>(LONG_MAX)).toBruchString(), "9223372036854775807");
    // One above the largest long becomes invalid instead of wrapping to a negative number. The
    // expected texts assume a long of 64 bits.
    EXPECT_TRUE(RationalNumber(static_cast<unsigned long>(LONG_MAX) + 1).isWertUngueltig());
    EXPECT_EQ(RationalNumber(-7L).toBruchString(), "-7");
}

TEST(RationalNumberTest, UngueltigeWerteVergleichenSichMitNichts) {
    const RationalNumber u = ungueltig();
    const RationalNumber eins(1);
    // Runs twice, so that the invalid value stands once on the left and once on the right.
    for (const RationalNumber* links : {&u, &eins}) {
        const RationalNumber& rechts = links == &u ? eins : u;
        EXPECT_FALSE(*links < rechts);
        EXPECT_FALSE(*links <= rechts);
        EXPECT_FALSE(*links > rechts);
        EXPECT_FALSE(*links >= rechts);
        EXPECT_FALSE(*links == rechts);
        EXPECT_FALSE(*links != rechts);
    }
    // An invalid value does not even equal itself, and != is false too. Code has to ask
    // isWertUngueltig to recognise one.
    EXPECT_FALSE(u == u);
    EXPECT_FALSE(u != u);
    // Invalidity spreads through a calculation, so checking the end result is enough to notice it
    // here.
    EXPECT_TRUE((u + 1).isWertUngueltig());
    EXPECT_TRUE((eins - u).isWertUngueltig());
    EXPECT_EQ(u.toString(2, 0), "Ungueltiger Wert");
}

TEST(RationalNumberTest, KleineRechnungenMitGanzzahlRechts) {
    // 2/6 + 1/6 = 3/6, reduced to 1/2.
    EXPECT_EQ((RationalNumber(1, 3) + RationalNumber(1, 6)).toBruchString(), "1/2");
    EXPECT_TRUE((RationalNumber(1, 2) / 0).isWertUngueltig());
    EXPECT_EQ((RationalNumber(1, 2) * 4).toBruchString(), "2");
    EXPECT_EQ((RationalNumber(1, 2) - 1).toBruchString(), "-1/2");
    EXPECT_TRUE(RationalNumber(5, 2) > 2);
    EXPECT_TRUE(RationalNumber(4, 2) == 2);
    // Overflow makes the result invalid; it does not wrap.
    EXPECT_TRUE((RationalNumber(LONG_MAX) * 2).isWertUngueltig());
    RationalNumber summe(LONG_MAX);
    // The compound operator changes summe itself and has to notice the overflow as well.
    summe += 1;
    EXPECT_TRUE(summe.isWertUngueltig());
}

TEST(RationalNumberTest, KehrwertTraegtDasVorzeichenImZaehler) {
    const RationalNumber k = RationalNumber(-2, 3).kehrwert();
    EXPECT_EQ(k.toBruchString(), "-3/2");
    // Turning -2/3 over gives 3/-2. A negative denominator would reverse comparisons made by
    // cross-multiplying, so the sign has to move up to the numerator.
    EXPECT_TRUE(k < 0);
    EXPECT_TRUE(k < RationalNumber(-1));
    EXPECT_EQ((RationalNumber(1) / k).toBruchString(), "-2/3");
    EXPECT_TRUE(RationalNumber().kehrwert().isWertUngueltig());
    // The reciprocal would need the denominator 2^63, one more than a long can hold.
    EXPECT_TRUE(RationalNumber(LONG_MIN).kehrwert().isWertUngueltig());
}

TEST(RationalNumberTest, RundungsBeispiele) {
    const RationalNumber w(std::string("2.345"));
    // Mode 0 rounds halves away from zero, so 2.345 and -2.345 give 2,35 and -2,35. Mode 1 rounds
    // up towards positive infinity, which takes -2.345 to -2,34 and 2.341 to 2,35. Mode 2 rounds
    // down, which takes 5/2 to 2 and -2.345 to -2,35.
    EXPECT_EQ(w.runde(2, 0).toString(2, 0), "2,35");
    EXPECT_EQ(w.negate().toString(2, 0), "-2,35");
    EXPECT_EQ(w.negate().toString(2, 1), "-2,34");
    EXPECT_EQ(w.negate().toString(2, 2), "-2,35");
    EXPECT_EQ(RationalNumber(std::string("2.341")).toString(2, 1), "2,35");
    EXPECT_EQ(RationalNumber(5, 2).runde(0, 0).toBruchString(), "3");
    EXPECT_EQ(RationalNumber(-5, 2).runde(0, 0).toBruchString(), "-3");
    EXPECT_EQ(RationalNumber(-5, 2).runde(0, 1).toBruchString(), "-2");
    EXPECT_EQ(RationalNumber(5, 2).runde(0, 2).toBruchString(), "2");
    EXPECT_EQ(RationalNumber(5, 2).runde(0, 7).toBruchString(), "3");  // unknown mode: half up
    // The fraction is stored reduced as 25/2, and the text is still filled up to the two places
    // asked for.
    EXPECT_EQ(RationalNumber(25, 2).toString(2, 0), "12,50");
    EXPECT_EQ(RationalNumber().toString(0, 0), "0");
    EXPECT_EQ(RationalNumber(1, 3).toString(2, 0), "0,33");
    // A negative value that rounds to zero loses its minus sign.
    EXPECT_EQ(RationalNumber(std::string("-0.004")).toString(2, 0), "0,00");
    EXPECT_EQ(RationalNumber(std::string("-0.004")).runde(2, 0).toBruchString(), "0/100");
}

TEST(RationalNumberTest, FalscheStellenzahlIstMissbrauch) {
    const RationalNumber w(1, 3);
    const std::string toStringNegativ =
        "Fehlerhafter Aufruf: die Methode RationalNumber::toString darf nicht mit einem "
        "negativen Wert fuer 'kommastellen' aufgerufen werden.";
    // The message names the method that was called, so runde and toString are checked with
    // separate texts.
    EXPECT_EQ(fehlerText([&] { w.runde(-1, 0); }),
              "Fehlerhafter Aufruf: die Methode RationalNumber::runde darf nicht mit einem negativen "
              "Wert fuer 'kommastellen' aufgerufen werden.");
    EXPECT_EQ(fehlerText([&] { w.toString(-1, 0); }), toStringNegativ);
    // Checked before validity.
    EXPECT_EQ(fehlerText([&] { ungueltig().toString(-1, 0); }), toStringNegativ);
    // 18 places are the most allowed: 10^18 fits into a signed 64-bit number, 10^19 does not.
    EXPECT_THROW(w.runde(19, 0), std::runtime_error);
    EXPECT_THROW(w.toString(19, 0), std::runtime_error);
    EXPECT_NO_THROW(w.toString(18, 0));
}

TEST(RationalNumberTest, ToIntSchneidetAbUndWirftBeiUngueltigemWert) {
    EXPECT_EQ(RationalNumber(7, 2).toInt(), 3);
    // Cuts towards zero: -3.5 becomes -3, where rounding mode 2 would give -4.
    EXPECT_EQ(RationalNumber(-7, 2).toInt(), -3);
    // Written as try and catch because the message is checked along with the type; FAIL reports
    // the case where nothing is thrown.
    try {
        ungueltig().toInt();
        FAIL() << "kein Fehler";
    } catch (const DivisionByZero& fehler) {
        EXPECT_STREQ(fehler.what(),
                     "In Class RationalNumber. [Zaehler=1, Nenner=0, Gekuerzt=1, WertUngueltig=1]");
    }
}

TEST(RationalNumberTest, GgTUndZehnerpotenzen) {
    // Signs are ignored, and the result is unsigned.
    EXPECT_EQ(RationalNumber::ggT(12, -18), 6u);
    // A zero argument gives 0 and not 5, so a caller must check the result before dividing by it.
    EXPECT_EQ(RationalNumber::ggT(0, 5), 0u);
    // The result 2^63 is too large for a long, hence the unsigned return type.
    EXPECT_EQ(RationalNumber::ggT(LONG_MIN, LONG_MIN), 9223372036854775808u);
    EXPECT_EQ(RationalNumber::ggT(LONG_MIN, 6), 2u);
    EXPECT_EQ(RationalNumber::zehnerPotenz(0), 1u);
    // 10^19 still fits into an unsigned 64-bit number but no longer into a signed one; 10^20 fits
    // into neither.
    EXPECT_EQ(RationalNumber::zehnerPotenz(19), 10000000000000000000u);
}

}  // namespace
}  // namespace sarvekrules_42_0
