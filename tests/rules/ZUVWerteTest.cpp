/*
 * Checks the value classes for dates, texts and fractions on their own, without a rule context.
 * Each value carries flags beside its content, and the tests fix how these travel through max and
 * min, concatenation, arithmetic and rounding. Numbers are compared as short strings of fraction
 * and flags, so one expectation covers the whole state. The ordering tests matter for containers:
 * dates sort by content and flags, while numbers need an order apart from their operators because
 * of invalid fractions.
 */
#include <functional>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <boost/date_time/posix_time/posix_time.hpp>

#include "rules/values/ZUVDate.h"
#include "rules/values/ZUVRationalNumber.h"
#include "rules/values/ZUVString.h"

using namespace sarvekrules_42_0;
using boost::posix_time::not_a_date_time;
using boost::posix_time::ptime;
using boost::posix_time::time_from_string;

namespace {

// Expects the form "2021-05-01 00:00:00". The invalid flag stays false, so invalid dates come from
// the constant.
ZUVDate datum(const char* t, bool unvollstaendig = false) {
    return ZUVDate(time_from_string(t), unvollstaendig, false);
}

// Value as fraction text and the four flags as 0/1, e.g. "5 0110".
std::string zustand(const ZUVRationalNumber& z) {
    // From left to right the digits mean invalid, may be greater, may be smaller and without
    // value. "5 0110" is thus a 5 that may move either way, and UNVOLLSTAENDIG reads "0 0111".
    std::string flags;
    for (bool f : {z.isUngueltig(), z.getFlag2(), z.getFlag3(), !z.hasWert()}) {
        flags += f ? '1' : '0';
    }
    return z.getWert().toBruchString() + " " + flags;
}

ZUVRationalNumber zahl(int wert, bool groesser = false, bool kleiner = false) {
    return ZUVRationalNumber(wert, false, groesser, kleiner, false);
}

}  // namespace

TEST(ZUVDate, ConstantsAndStates) {
    EXPECT_TRUE(ZUVDate::UNGUELTIG.isUngueltig());
    EXPECT_FALSE(ZUVDate::UNGUELTIG.isUnvollstaendig());
    EXPECT_TRUE(ZUVDate::UNVOLLSTAENDIG.isUnvollstaendig());
    // OHNE_WERT is a state of its own: no date, yet neither invalid nor incomplete.
    EXPECT_FALSE(ZUVDate::OHNE_WERT.hasWert() || ZUVDate::OHNE_WERT.isUngueltig() ||
                 ZUVDate::OHNE_WERT.isUnvollstaendig());
    EXPECT_TRUE(datum("2021-05-01 00:00:00").hasWert());
    const ZUVDate offen = datum("2021-05-01 00:00:00").alsUnvollstaendig();
    EXPECT_TRUE(offen.isUnvollstaendig());
    EXPECT_FALSE(offen.isUngueltig());
}

TEST(ZUVDate, MaxAndMin) {
    const ZUVDate mai = datum("2021-05-01 00:00:00");
    const ZUVDate juni = datum("2021-06-01 00:00:00");
    EXPECT_EQ(juni, ZUVDate::max(mai, juni));
    EXPECT_EQ(mai, ZUVDate::min(mai, juni));
    // An invalid date wins in either position, for max as well as min.
    EXPECT_EQ(ZUVDate::UNGUELTIG, ZUVDate::max(ZUVDate::UNGUELTIG, mai));
    EXPECT_EQ(ZUVDate::UNGUELTIG, ZUVDate::min(mai, ZUVDate::UNGUELTIG));
    // The known date is kept, but the result stays incomplete, since the open date could still be
    // the later one.
    const ZUVDate offen = ZUVDate::max(ZUVDate::UNVOLLSTAENDIG, mai);
    EXPECT_EQ(mai.getDatum(), offen.getDatum());
    EXPECT_TRUE(offen.isUnvollstaendig());
    EXPECT_FALSE(ZUVDate::min(ZUVDate::OHNE_WERT, ZUVDate::OHNE_WERT).hasWert());
}

TEST(ZUVDate, OrderIsStrictAndWeakWithDatesWithoutValue) {
    // Seven values that must all stay distinct, among them the same day once complete and once
    // incomplete. The years 1400 and 9999 are the ends of the range the date library supports and
    // must not fall together with the values without a date.
    const ZUVDate werte[] = {ZUVDate::UNGUELTIG,
                             ZUVDate::UNVOLLSTAENDIG,
                             ZUVDate::OHNE_WERT,
                             datum("2021-05-01 00:00:00"),
                             datum("2021-05-01 00:00:00", true),
                             datum("1400-01-01 00:00:00"),
                             datum("9999-12-31 23:59:59")};
    for (const ZUVDate& a : werte) {
        EXPECT_FALSE(a < a);
        for (const ZUVDate& b : werte) {
            EXPECT_FALSE(a < b && b < a);
            // Incomparable means equal: the set below relies on it.
            EXPECT_EQ(!(a < b) && !(b < a), a == b);
            for (const ZUVDate& c : werte) {
                // Transitivity over all triples. A gap here would let a std::set lose or repeat
                // entries.
                if (a < b && b < c) {
                    EXPECT_TRUE(a < c);
                }
            }
        }
    }
    std::set<ZUVDate> menge(std::begin(werte), std::end(werte));
    // Both insertions repeat a value already present, so the size must stay at 7.
    menge.insert(ZUVDate::OHNE_WERT);
    menge.insert(datum("2021-05-01 00:00:00"));
    EXPECT_EQ(7u, menge.size());
    // A date built from not_a_date_time without flags finds OHNE_WERT, so equality rests on
    // content and not on the constant itself.
    EXPECT_EQ(1u, menge.count(ZUVDate(not_a_date_time, false, false)));
    EXPECT_TRUE(datum("2021-05-01 00:00:00") < datum("2021-05-02 00:00:00"));
}

TEST(ZUVString, TextsAndFlags) {
    EXPECT_TRUE(ZUVString::UNVOLLSTAENDIG.isUnvollstaendig());
    EXPECT_TRUE(ZUVString::UNGUELTIG.isUngueltig());
    EXPECT_FALSE(ZUVString::UNGUELTIG.hasWert());
    const ZUVString ab("ab", false, false);
    EXPECT_TRUE(ZUVString("a", false, false) < ab);
    // Equality ignores both flags. A test that cares about them has to ask for them separately.
    EXPECT_TRUE(ab == ZUVString("ab", true, true));

    const ZUVString beide = ZUVString::UNVOLLSTAENDIG.concat(ZUVString::UNVOLLSTAENDIG);
    EXPECT_TRUE(beide.isUnvollstaendig());
    // Text from one side is enough to lift the incomplete state, whereas two incomplete parts stay
    // incomplete. An invalid part, as tested below, makes the whole invalid.
    const ZUVString eines = ZUVString::UNVOLLSTAENDIG.concat(ab);
    EXPECT_FALSE(eines.isUnvollstaendig());
    EXPECT_EQ("ab", eines.getWert());
    EXPECT_TRUE(ab.concat(ZUVString::UNGUELTIG).isUngueltig());
    EXPECT_TRUE(ZUVString::UNVOLLSTAENDIG.concat(std::string()).isUnvollstaendig());
    EXPECT_FALSE(ZUVString::UNVOLLSTAENDIG.concat(std::string("x")).isUnvollstaendig());
}

TEST(ZUVRationalNumber, Constants) {
    EXPECT_EQ("0 0111", zustand(ZUVRationalNumber::UNVOLLSTAENDIG));
    EXPECT_EQ("0 1000", zustand(ZUVRationalNumber::UNGUELTIG));
    // There are two kinds of invalid: UNGUELTIG sets the flag and keeps the fraction 0, while
    // UNGUELTIGER_WERT has an unusable fraction and no flag set. Asking for one does not reveal
    // the other.
    EXPECT_FALSE(ZUVRationalNumber::UNGUELTIGER_WERT.isUngueltig());
    EXPECT_TRUE(ZUVRationalNumber::UNGUELTIGER_WERT.isWertUngueltig());
    EXPECT_EQ("25/2 0000", zustand(ZUVRationalNumber("12,50")));
    EXPECT_TRUE(ZUVRationalNumber::UNVOLLSTAENDIG.isUnvollstaendig());
}

TEST(ZUVRationalNumber, ArithmeticCarriesTheDirections) {
    const ZUVRationalNumber fuenf = zahl(5);
    // The 5 supplies a value, so the "without value" digit drops to 0, and both directions of the
    // open operand remain.
    EXPECT_EQ("5 0110", zustand(fuenf - ZUVRationalNumber::UNVOLLSTAENDIG));
    EXPECT_EQ("5 0110", zustand(fuenf + ZUVRationalNumber::UNVOLLSTAENDIG));
    // Subtraction turns the direction round: if the 2 may be smaller, the 3 may be greater.
    EXPECT_EQ("3 0100", zustand(fuenf - zahl(2, false, true)));
    // A negative factor turns it too. If the 3 grows to 4, the product falls from -6 to -8.
    EXPECT_EQ("-6 0010", zustand(zahl(-2) * zahl(3, true, false)));
    EXPECT_EQ("6 0100", zustand(zahl(2) * zahl(3, true, false)));
    EXPECT_EQ("6 0100", zustand(zahl(2, true, false) * zahl(3, true, false)));
    // Dividing by a value that may be greater makes the quotient possibly smaller.
    EXPECT_EQ("3 0010", zustand(zahl(6) / zahl(2, true, false)));
    EXPECT_EQ("Ungueltiger Wert 0000", zustand(fuenf / zahl(0)));
    EXPECT_EQ("Ungueltiger Wert 0000", zustand(ZUVRationalNumber::UNGUELTIGER_WERT + fuenf));
    EXPECT_EQ("Ungueltiger Wert 0000", zustand(fuenf * ZUVRationalNumber::UNGUELTIGER_WERT));
    // The invalid flag is carried along while the fractions are still added, 5 + 0 = 5. An invalid
    // fraction, in contrast, replaces the result.
    EXPECT_EQ("5 1000", zustand(fuenf + ZUVRationalNumber::UNGUELTIG));
    EXPECT_EQ("0 0111", zustand(ZUVRationalNumber::UNVOLLSTAENDIG + ZUVRationalNumber::UNVOLLSTAENDIG));
}

TEST(ZUVRationalNumber, MaxMinAbsAndReciprocal) {
    // With equal fractions the outcome depends on the order of the arguments: this order keeps
    // both directions, the next one only "may be greater". Swapping the operands is therefore not
    // neutral.
    EXPECT_EQ("2 0110", zustand(ZUVRationalNumber::max(zahl(2, true, false), zahl(2, false, true))));
    EXPECT_EQ("2 0100", zustand(ZUVRationalNumber::max(zahl(2, false, true), zahl(2, true, false))));
    EXPECT_EQ("3 0000", zustand(ZUVRationalNumber::max(zahl(3), zahl(2, false, false))));
    // The 2 may drop below 1, so the minimum may be smaller. That it may also grow has no effect
    // on the result.
    EXPECT_EQ("1 0010", zustand(ZUVRationalNumber::min(zahl(1), zahl(2, true, true))));
    // |x| of a negative value that may be greater may also be smaller.
    EXPECT_EQ("3 0110", zustand(zahl(-3, true, false).abs()));
    EXPECT_EQ("3 0100", zustand(zahl(-3, false, true).abs()));
    // The sign has to end up in the numerator; the last check of this test makes sure that -1/2
    // then sorts below 0.
    EXPECT_EQ("-1/2 0000", zustand(zahl(-2).kehrwert()));
    EXPECT_EQ("1/2 0010", zustand(zahl(2, true, false).kehrwert()));
    EXPECT_TRUE(zahl(-2).kehrwert() < zahl(0));
}

TEST(ZUVRationalNumber, RoundingKeepsTheDirectionsAndGivesAValue) {
    // The result keeps the scale as denominator, 100 for two places, and is not reduced. Rounding
    // also clears "without value" but leaves the directions.
    EXPECT_EQ("0/100 0110", zustand(ZUVRationalNumber::UNVOLLSTAENDIG.runden(2)));
    const ZUVRationalNumber wert("-2.5");
    // The three ways differ on a negative tie: runden goes away from zero to -3, aufrunden up to
    // -2 and abrunden down to -3. Further down, toInt simply cuts the places, so -2.9 gives -2.
    EXPECT_EQ("-3 0000", zustand(wert.runden(0)));
    EXPECT_EQ("-2 0000", zustand(wert.aufrunden(0)));
    EXPECT_EQ("-3 0000", zustand(wert.abrunden(0)));
    EXPECT_EQ("Ungueltiger Wert 0000", zustand(ZUVRationalNumber::UNGUELTIGER_WERT.runden(0)));
    EXPECT_EQ(-2, ZUVRationalNumber("-2.9").toInt());
    EXPECT_THROW(ZUVRationalNumber::UNGUELTIGER_WERT.toInt(), DivisionByZero);
}

TEST(ZUVRationalNumber, ComparisonsLookAtTheFractionsOnly) {
    EXPECT_TRUE(zahl(2, true, false) == zahl(2));
    EXPECT_TRUE(zahl(1) < zahl(2, false, true));
    EXPECT_FALSE(ZUVRationalNumber::UNGUELTIGER_WERT == ZUVRationalNumber::UNGUELTIGER_WERT);
    // For an invalid fraction != is not the opposite of ==, as both are false. Do not replace one
    // by the negation of the other.
    EXPECT_FALSE(ZUVRationalNumber::UNGUELTIGER_WERT != zahl(1));
    EXPECT_TRUE(zahl(-1).isNegativ());
    EXPECT_TRUE(zahl(1).isPositiv());
    EXPECT_FALSE(zahl(0).isPositiv() || zahl(0).isNegativ());
}

// The six operators are false for every invalid fraction; sets order all
// invalid fractions as one class before the valid values.
TEST(ZUVRationalNumber, SetsOrdnenUngueltigeBrueche) {
    const ZUVRationalNumber nullDurchNull = ZUVRationalNumber::UNGUELTIGER_WERT;
    const ZUVRationalNumber einsDurchNull(RationalNumber(1, 0), false, false, false, false);
    const ZUVRationalNumber kleinste(RationalNumber(std::string("-9223372036854775807")), false, false, false,
                                     false);
    // Differs from operator<. With that operator 0/0 would be equivalent to 1 and to 3, although 1
    // and 3 are not equivalent to each other, which a std::set does not allow.
    const std::less<ZUVRationalNumber> vor;
    const struct {
        ZUVRationalNumber a;
        // Neither before the other means one class. This holds for 0/0 and 1/0, for 2 with and
        // without a direction, and for UNGUELTIG and 0, because only the fraction counts.
        ZUVRationalNumber b;
        bool aVorB;
        bool bVorA;
    } faelle[] = {
        {nullDurchNull, einsDurchNull, false, false},
        {nullDurchNull, nullDurchNull, false, false},
        {nullDurchNull, kleinste, true, false},
        {einsDurchNull, zahl(0), true, false},
        {zahl(1), zahl(2), true, false},
        {zahl(2, true, false), zahl(2), false, false},
        {ZUVRationalNumber::UNGUELTIG, zahl(0), false, false},
    };
    for (const auto& fall : faelle) {
        EXPECT_EQ(vor(fall.a, fall.b), fall.aVorB) << zustand(fall.a) << " vor " << zustand(fall.b);
        EXPECT_EQ(vor(fall.b, fall.a), fall.bVorA) << zustand(fall.b) << " vor " << zustand(fall.a);
    }

    // Seven entries shrink to five: 1/0 joins 0/0, and the 3 that may be greater joins the plain
    // 3.
    const std::set<ZUVRationalNumber> zahlen = {zahl(3), nullDurchNull,        zahl(-5), einsDurchNull,
                                                zahl(1), zahl(3, true, false), kleinste};
    std::vector<std::string> folge;
    for (const ZUVRationalNumber& z : zahlen) {
        folge.push_back(z.isWertUngueltig() ? "ungueltig" : z.getWert().toBruchString());
    }
    EXPECT_EQ(folge, (std::vector<std::string>{"ungueltig", "-9223372036854775807", "-5", "1", "3"}));
}
