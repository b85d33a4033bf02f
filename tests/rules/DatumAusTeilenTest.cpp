/*
 * Checks how dates and times of day are put together from rational numbers, joined, and split
 * again. Tables hold the number parts and the expected outcome, and pruefe compares the date and
 * both flags of a result with it. A time of day is carried as a point on 1970-01-01, which is why
 * the joining and splitting tests use that day.
 */
#include "rules/functions/DatumAusTeilen.h"

#include <string>

#include <gtest/gtest.h>
#include <boost/date_time/posix_time/posix_time.hpp>

#include "tests/rules/ZahlWerte.h"

namespace sarvekrules_42_0 {
namespace {

using boost::posix_time::not_a_date_time;
using boost::posix_time::ptime;
using boost::posix_time::time_from_string;

using namespace zahlwerte;

ptime zeit(const char* text) {
    return time_from_string(text);
}

struct Erwartung {
    ptime datum;
    bool unvollstaendig;
    bool ungueltig;
};
// Three outcomes without a date have to be told apart: invalid input, complete input that names no
// calendar day or time, and the latter with an incomplete part. Only the flags differ.
const Erwartung UNGUELTIG{not_a_date_time, false, true};
const Erwartung KEIN_DATUM{not_a_date_time, false, false};
const Erwartung KEIN_DATUM_OFFEN{not_a_date_time, true, false};

// The date and the flags are compared separately, so a failure shows which of them is off; fall
// names the table row in the message.
void pruefe(const ZUVDate& ergebnis, const Erwartung& erwartet, const std::string& fall) {
    EXPECT_EQ(ergebnis.getDatum(), erwartet.datum) << fall;
    EXPECT_EQ(ergebnis.isUnvollstaendig(), erwartet.unvollstaendig) << fall;
    EXPECT_EQ(ergebnis.isUngueltig(), erwartet.ungueltig) << fall;
}

TEST(DatumAusTeilenTest, TagMonatJahr) {
    // Fractions are cut off, so 31,9 is day 31 while 0,5 becomes day 0 and gives no date. An
    // incomplete part still yields a date if the numbers name one, with the flag set. An invalid
    // part outranks an incomplete one and clears that flag. Day 4294967297 is 2^32 + 1 and would
    // turn into day 1 if cut to 32 bits.
    const struct {
        ZUVRationalNumber tag, monat, jahr;
        Erwartung erwartet;
    } faelle[] = {
        {zahl("29"), zahl("2"), zahl("2024"), {zeit("2024-02-29 00:00:00"), false, false}},
        {zahl("31,9"), zahl("12"), zahl("9999"), {zeit("9999-12-31 00:00:00"), false, false}},
        {zahl("31"), zahl("2"), zahl("2024"), KEIN_DATUM},
        {zahl("31"), zahl("2"), groesser("2024"), KEIN_DATUM_OFFEN},
        {zahl("1"), groesser("1"), zahl("2024"), {zeit("2024-01-01 00:00:00"), true, false}},
        {zahl("0"), zahl("1"), zahl("2024"), KEIN_DATUM},
        {zahl("0,5"), zahl("1"), zahl("2024"), KEIN_DATUM},
        {zahl("1"), zahl("13"), zahl("2024"), KEIN_DATUM},
        {zahl("1"), zahl("1"), zahl("1399"), KEIN_DATUM},
        {zahl("-1"), zahl("1"), zahl("2024"), KEIN_DATUM},
        // A year outside int is out of range, not wrapped to 2000.
        {zahl("1"), zahl("1"), zahl("4294969296"), KEIN_DATUM},
        {zahl("1"), zahl("1"), zahl("-4294965296"), KEIN_DATUM},
        {zahl("4294967297"), zahl("1"), zahl("2024"), KEIN_DATUM},
        {ungueltig("1"), zahl("1"), zahl("2024"), UNGUELTIG},
        {zahl("1"), zahl("1"), BRUCH_UNGUELTIG, UNGUELTIG},
        {BRUCH_UNGUELTIG, groesser("1"), zahl("2024"), UNGUELTIG},
    };
    for (const auto& fall : faelle) {
        pruefe(datumAusTeilen(fall.tag, fall.monat, fall.jahr), fall.erwartet,
               fall.tag.getWert().toBruchString() + "." + fall.monat.getWert().toBruchString() + "." +
                   fall.jahr.getWert().toBruchString());
    }
}

TEST(DatumAusTeilenTest, MitJahrhundert) {
    // The year is century * 100 + year, so 19 and 99 give 1999, while 0 and 20 give year 20,
    // before the calendar begins. The product can overflow although the factors fit an int:
    // 21474837 * 100 is 2147483700, 53 above the largest 32-bit value. A year part of 2^32 would
    // vanish if wrapped and leave a valid 2000.
    const struct {
        ZUVRationalNumber jahrhundert, jahr;
        Erwartung erwartet;
    } faelle[] = {
        {zahl("20"), zahl("0"), {zeit("2000-03-15 00:00:00"), false, false}},
        {zahl("19"), zahl("99"), {zeit("1999-03-15 00:00:00"), false, false}},
        {zahl("0"), zahl("20"), KEIN_DATUM},
        {zahl("20"), groesser("0"), KEIN_DATUM_OFFEN},
        {groesser("20"), zahl("24"), {zeit("2024-03-15 00:00:00"), true, false}},
        {zahl("100"), zahl("0"), KEIN_DATUM},
        {zahl("42949673"), zahl("0"), KEIN_DATUM},
        {zahl("21474837"), zahl("0"), KEIN_DATUM},
        {zahl("20"), zahl("4294967296"), KEIN_DATUM},
        {zahl("20"), ungueltig("0"), UNGUELTIG},
        {BRUCH_UNGUELTIG, zahl("0"), UNGUELTIG},
    };
    for (const auto& fall : faelle) {
        // Day and month stay fixed at 15 March, so the outcome depends on century and year alone.
        pruefe(datumAusTeilen(zahl("15"), zahl("3"), fall.jahrhundert, fall.jahr), fall.erwartet,
               fall.jahrhundert.getWert().toBruchString() + " " + fall.jahr.getWert().toBruchString());
    }
}

TEST(UhrzeitAusTeilenTest, NurVollstaendigeTeile) {
    // Stricter than the date tables: an incomplete second gives no time at all, just the flag,
    // even though 12:00:05 would be valid. The hour 4294967308 is 2^32 + 12 and must not pass as
    // 12.
    const struct {
        ZUVRationalNumber stunde, minute, sekunde;
        Erwartung erwartet;
    } faelle[] = {
        {zahl("23"), zahl("59"), zahl("59"), {zeit("1970-01-01 23:59:59"), false, false}},
        {zahl("0"), zahl("0"), zahl("0"), {zeit("1970-01-01 00:00:00"), false, false}},
        {zahl("24"), zahl("0"), zahl("0"), KEIN_DATUM},
        {zahl("12"), zahl("60"), zahl("0"), KEIN_DATUM},
        {zahl("-1"), zahl("0"), zahl("0"), KEIN_DATUM},
        {zahl("12"), zahl("0"), groesser("5"), KEIN_DATUM_OFFEN},
        {zahl("4294967308"), zahl("0"), zahl("0"), KEIN_DATUM},
        {zahl("12"), ungueltig("0"), zahl("0"), UNGUELTIG},
        {zahl("12"), zahl("0"), BRUCH_UNGUELTIG, UNGUELTIG},
    };
    for (const auto& fall : faelle) {
        pruefe(uhrzeitAusTeilen(fall.stunde, fall.minute, fall.sekunde), fall.erwartet,
               fall.stunde.getWert().toBruchString() + ":" + fall.minute.getWert().toBruchString() + ":" +
                   fall.sekunde.getWert().toBruchString());
    }
}

TEST(KombiniereDatumUndUhrzeitTest, TagDesErstenZeitDesZweiten) {
    // The first value carries a time and the second a day that must both disappear from the
    // result; 01:02:03 or 1970 in it would mean the wrong half was taken.
    const ZUVDate tag(zeit("2024-05-06 01:02:03"), false, false);
    const ZUVDate uhr(zeit("1970-01-01 17:30:00"), false, false);
    pruefe(kombiniereDatumUndUhrzeit(tag, uhr), {zeit("2024-05-06 17:30:00"), false, false}, "beide");
    pruefe(kombiniereDatumUndUhrzeit(tag, uhr.alsUnvollstaendig()),
           {zeit("2024-05-06 17:30:00"), true, false}, "Zeit offen");
    pruefe(kombiniereDatumUndUhrzeit(tag, ZUVDate::OHNE_WERT), KEIN_DATUM, "ohne Zeit");
    // An invalid side wins over an incomplete one, so the result is flagged invalid and not
    // incomplete.
    pruefe(kombiniereDatumUndUhrzeit(ZUVDate::UNGUELTIG, uhr.alsUnvollstaendig()), UNGUELTIG, "ungueltig");
    pruefe(kombiniereDatumUndUhrzeit(tag, ZUVDate::UNGUELTIG), UNGUELTIG, "Zeit ungueltig");
}

TEST(DatumOhneUhrzeitTest, TagUndUhrzeitGetrenntMitDenFlags) {
    // The incomplete flag must survive in both halves, since neither half is more certain than the
    // whole.
    const ZUVDate offen(zeit("2024-05-06 17:30:59"), true, false);
    pruefe(datumOhneUhrzeit(offen), {zeit("2024-05-06 00:00:00"), true, false}, "Tag");
    pruefe(uhrzeitVon(offen), {zeit("1970-01-01 17:30:59"), true, false}, "Uhrzeit");
    // Values without a date have nothing to split and come back equal, flags included.
    for (const ZUVDate& ohne : {ZUVDate::OHNE_WERT, ZUVDate::UNGUELTIG, ZUVDate::UNVOLLSTAENDIG}) {
        EXPECT_EQ(datumOhneUhrzeit(ohne), ohne);
        EXPECT_EQ(uhrzeitVon(ohne), ohne);
    }
}

}  // namespace
}  // namespace sarvekrules_42_0
