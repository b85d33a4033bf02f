/*
 * Checks date arithmetic with units from years to seconds: adding an amount, taking a difference,
 * and reading single parts including the quarter. Functions of the same signature are called
 * through pointers from a table, so one loop serves them all and a row pairs a function with its
 * expected value. Further tests cover results outside the range and how flags travel between dates
 * and numbers.
 */
#include "rules/functions/DatumFunktionen.h"

#include <string>

#include <gtest/gtest.h>
#include <boost/date_time/posix_time/posix_time.hpp>

namespace sarvekrules_42_0 {
namespace {

using boost::posix_time::not_a_date_time;
using boost::posix_time::time_from_string;

// Neither incomplete nor invalid, so a flag in a result must come from the function under test.
ZUVDate datum(const char* text) {
    return ZUVDate(time_from_string(text), false, false);
}
// Has all four flags cleared, for the same reason as datum.
ZUVRationalNumber zahl(long long wert) {
    return ZUVRationalNumber(RationalNumber(wert), false, false, false, false);
}

using Plus = ZUVDate (*)(const ZUVDate&, const ZUVRationalNumber&);

// The name exists for failure messages, as a function pointer prints nothing useful.
struct PlusFall {
    Plus funktion;
    const char* name;
    long long anzahl;
    const char* erwartet;
};

TEST(DatumPlusTest, JedeFunktionMitIhrerEinheit) {
    // All rows start from 2024-02-29 10:20:30. Adding a year lands on 28 February 2025, because
    // the day is cut to the length of the target month. 14 hours and 40 minutes are chosen to
    // carry into the next day and hour, and -31 seconds to borrow a minute.
    const PlusFall faelle[] = {
        {datumPlusJahre, "Jahre", 1, "2025-02-28 10:20:30"},
        {datumPlusMonate, "Monate", -2, "2023-12-29 10:20:30"},
        {datumPlusTage, "Tage", 1, "2024-03-01 10:20:30"},
        {datumPlusStunden, "Stunden", 14, "2024-03-01 00:20:30"},
        {datumPlusMinuten, "Minuten", 40, "2024-02-29 11:00:30"},
        {datumPlusSekunden, "Sekunden", -31, "2024-02-29 10:19:59"},
    };
    for (const PlusFall& fall : faelle) {
        const ZUVDate ergebnis = fall.funktion(datum("2024-02-29 10:20:30"), zahl(fall.anzahl));
        EXPECT_EQ(ergebnis.getDatum(), time_from_string(fall.erwartet)) << fall.name;
        EXPECT_FALSE(ergebnis.isUngueltig() || ergebnis.isUnvollstaendig()) << fall.name;
    }
}

TEST(DatumPlusTest, AusserhalbDesKalendersIstUngueltigesDatum) {
    // The calendar runs from 1400 to 9999, so 2024 - 700 = 1324 falls out at the front. Five
    // billion seconds are about 158 years and would end inside the calendar; that row is about a
    // count too large for 32 bits. The last rows pass an invalid amount or date.
    const struct {
        Plus funktion;
        ZUVDate datum;
        ZUVRationalNumber anzahl;
    } faelle[] = {
        {datumPlusJahre, datum("9999-06-01 00:00:00"), zahl(1)},
        {datumPlusJahre, datum("2024-06-01 00:00:00"), zahl(-700)},
        {datumPlusMonate, datum("9999-12-01 00:00:00"), zahl(1)},
        {datumPlusTage, datum("9999-12-31 12:00:00"), zahl(1)},
        {datumPlusSekunden, datum("2024-06-01 00:00:00"), zahl(5000000000LL)},
        {datumPlusTage, datum("2024-06-01 00:00:00"), ZUVRationalNumber::UNGUELTIGER_WERT},
        {datumPlusTage, datum("2024-06-01 00:00:00"), ZUVRationalNumber::UNGUELTIG},
        {datumPlusTage, ZUVDate::UNGUELTIG, zahl(1)},
    };
    for (const auto& fall : faelle) {
        const ZUVDate ergebnis = fall.funktion(fall.datum, fall.anzahl);
        EXPECT_TRUE(ergebnis.isUngueltig()) << fall.datum.getDatum();
        EXPECT_TRUE(ergebnis.getDatum().is_not_a_date_time());
    }
}

TEST(DatumPlusTest, UnsichereMengeMachtUnvollstaendig) {
    // The second flag marks the amount as uncertain. The sum is still worked out with 3, and the
    // doubt shows up as an incomplete date.
    const ZUVRationalNumber vielleichtMehr(RationalNumber(3), false, true, false, false);
    const ZUVDate ergebnis = datumPlusTage(datum("2024-01-01 00:00:00"), vielleichtMehr);
    EXPECT_EQ(ergebnis.getDatum(), time_from_string("2024-01-04 00:00:00"));
    EXPECT_TRUE(ergebnis.isUnvollstaendig());
}

using Zahl = ZUVRationalNumber (*)(const ZUVDate&, const ZUVDate&);

TEST(DatumDifferenzTest, JedeFunktionMitIhrerEinheit) {
    // From a to b is 13 full months, as the 14th would end on 31 March. The days are 365 to
    // 2024-01-31 plus 33 to 4 March, 398 in all. Then 398 * 24 = 9552 hours, * 60 + 1 = 573121
    // minutes, * 60 + 1 = 34387261 seconds.
    const struct {
        Zahl funktion;
        const char* name;
        long long erwartet;
    } faelle[] = {
        {datumDifferenzJahre, "Jahre", 1},          {datumDifferenzMonate, "Monate", 13},
        {datumDifferenzTage, "Tage", 398},          {datumDifferenzStunden, "Stunden", 9552},
        {datumDifferenzMinuten, "Minuten", 573121}, {datumDifferenzSekunden, "Sekunden", 34387261},
    };
    const ZUVDate a = datum("2023-01-31 00:00:00");
    const ZUVDate b = datum("2024-03-04 00:01:01");
    for (const auto& fall : faelle) {
        EXPECT_EQ(fall.funktion(a, b).getWert(), RationalNumber(fall.erwartet)) << fall.name;
        // Swapping the dates must just flip the sign. Partial units are cut towards zero: rounding
        // down would give -399 days because of the extra 61 seconds.
        EXPECT_EQ(fall.funktion(b, a).getWert(), RationalNumber(-fall.erwartet)) << fall.name;
    }
    EXPECT_TRUE(datumDifferenzTage(a, ZUVDate::UNGUELTIG).isUngueltig());
}

using Teil = ZUVRationalNumber (*)(const ZUVDate&);

TEST(DatumsTeileTest, JedeFunktionMitIhremTeil) {
    // The seven expected values all differ, so a function returning the wrong part cannot pass by
    // chance.
    const struct {
        Teil funktion;
        const char* name;
        long long erwartet;
    } faelle[] = {
        {jahrVon, "Jahr", 2024},    {monatVon, "Monat", 11},   {tagVon, "Tag", 7},
        {stundeVon, "Stunde", 23},  {minuteVon, "Minute", 59}, {sekundeVon, "Sekunde", 58},
        {quartalVon, "Quartal", 4},
    };
    for (const auto& fall : faelle) {
        EXPECT_EQ(fall.funktion(datum("2024-11-07 23:59:58")).getWert(), RationalNumber(fall.erwartet))
            << fall.name;
    }
}

TEST(QuartalVonTest, MonateUndFlags) {
    // The dates lie on both sides of quarter limits, such as 31 March and 1 April.
    const struct {
        const char* datum;
        long long quartal;
    } faelle[] = {{"2024-01-01 00:00:00", 1}, {"2024-03-31 00:00:00", 1}, {"2024-04-01 00:00:00", 2},
                  {"2024-09-30 00:00:00", 3}, {"2024-10-01 00:00:00", 4}, {"2024-12-31 00:00:00", 4}};
    for (const auto& fall : faelle) {
        EXPECT_EQ(quartalVon(datum(fall.datum)).getWert(), RationalNumber(fall.quartal)) << fall.datum;
    }
    // A missing date counts as quarter 0, a regular number without error flags, so callers cannot
    // detect it through hasWert.
    const ZUVRationalNumber ohneDatum = quartalVon(ZUVDate::OHNE_WERT);
    EXPECT_EQ(ohneDatum.getWert(), RationalNumber(0));
    EXPECT_FALSE(ohneDatum.isUngueltig() || ohneDatum.isUnvollstaendig() || !ohneDatum.hasWert());

    // An incomplete date still gives its quarter, with the second and third flags of the number
    // set to mark it as uncertain.
    const ZUVRationalNumber offen = quartalVon(ZUVDate(time_from_string("2024-05-01 00:00:00"), true, false));
    EXPECT_EQ(offen.getWert(), RationalNumber(2));
    EXPECT_TRUE(offen.getFlag2() && offen.getFlag3());
    EXPECT_TRUE(offen.hasWert());

    EXPECT_TRUE(quartalVon(ZUVDate::UNGUELTIG).isUngueltig());
}

}  // namespace
}  // namespace sarvekrules_42_0
