#include <cstdio>
#include <map>
#include <set>
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>
#include <boost/date_time/posix_time/posix_time.hpp>

#include "rules/values/DatumsArithmetik.h"
#include "tests/rules/TabellenDatei.h"

using namespace sarvekrules_42_0;
using boost::posix_time::ptime;
using boost::posix_time::time_from_string;

namespace {

std::string text(const ptime& t) {
    char puffer[32];
    std::snprintf(puffer, sizeof puffer, "%04d-%02d-%02d %02d:%02d:%02d", static_cast<int>(t.date().year()),
                  static_cast<int>(t.date().month()), static_cast<int>(t.date().day()),
                  static_cast<int>(t.time_of_day().hours()), static_cast<int>(t.time_of_day().minutes()),
                  static_cast<int>(t.time_of_day().seconds()));
    return puffer;
}

int einheit(const std::string& name) {
    static const std::map<std::string, int> einheiten = {
        {"JAHR", DatumsEinheit::JAHR},     {"MONAT", DatumsEinheit::MONAT},
        {"TAG", DatumsEinheit::TAG},       {"STUNDE", DatumsEinheit::STUNDE},
        {"MINUTE", DatumsEinheit::MINUTE}, {"SEKUNDE", DatumsEinheit::SEKUNDE},
    };
    return einheiten.at(name);
}

ZUVDate datum(const std::string& t) {
    return ZUVDate(time_from_string(t), false, false);
}

ZUVRationalNumber menge(const std::string& text) {
    return ZUVRationalNumber(text);
}

std::string kurz(const ZUVRationalNumber& zahl) {
    return zahl.getWert().toBruchString();
}

// The text of the calendar's range error of the addition; "" when it did
// not throw.
std::string bereichsFehler(const std::string& start, const std::string& anzahl, int einheit) {
    try {
        addToDate(datum(start), menge(anzahl), einheit);
    } catch (const std::out_of_range& fehler) {
        return fehler.what();
    }
    return "";
}

const char* const JAHRESBEREICH = "Year is out of valid range: 1400..9999";

}  // namespace

TEST(DatumsArithmetikOrakel, AdditionAgreesWithTheCalendar) {
    const auto zeilen = leseTabelle("date_addition.txt");
    ASSERT_GT(zeilen.size(), 9000u);
    for (const auto& z : zeilen) {
        SCOPED_TRACE(z[0] + " + " + z[2] + " " + z[1]);
        const ZUVDate start = datum(z[0]);
        if (z[3] == "RANGE") {
            EXPECT_THROW(addToDate(start, menge(z[2]), einheit(z[1])), std::out_of_range);
        } else {
            const ZUVDate ergebnis = addToDate(start, menge(z[2]), einheit(z[1]));
            EXPECT_EQ(z[3], text(ergebnis.getDatum()));
            EXPECT_FALSE(ergebnis.isUngueltig() || ergebnis.isUnvollstaendig());
        }
    }
}

TEST(DatumsArithmetikOrakel, DifferencesAgreeWithTheCalendar) {
    const auto zeilen = leseTabelle("date_difference.txt");
    ASSERT_GT(zeilen.size(), 10000u);
    for (const auto& z : zeilen) {
        SCOPED_TRACE(z[0] + " -> " + z[1] + " " + z[2]);
        const ZUVRationalNumber d = dateDifference(datum(z[0]), datum(z[1]), einheit(z[2]));
        EXPECT_EQ(z[3], kurz(d));
    }
}

TEST(DatumsArithmetikOrakel, PartsAgreeWithTheCalendar) {
    const auto zeilen = leseTabelle("date_parts.txt");
    const char* const einheiten[] = {"JAHR", "MONAT", "TAG", "STUNDE", "MINUTE", "SEKUNDE"};
    for (const auto& z : zeilen) {
        SCOPED_TRACE(z[0]);
        for (int i = 0; i < 6; ++i) {
            EXPECT_EQ(z[i + 1], kurz(datePart(datum(z[0]), einheit(einheiten[i])))) << einheiten[i];
        }
    }
}

struct AdditionsFall {
    const char* start;
    const char* menge;
    int einheit;
    const char* ergebnis;
};

TEST(DatumsArithmetik, AddsWholeUnitsWithTheCalendarsMonthRules) {
    const AdditionsFall faelle[] = {
        {"2021-01-31 00:00:00", "1", DatumsEinheit::MONAT, "2021-02-28 00:00:00"},
        {"2021-02-28 00:00:00", "1", DatumsEinheit::MONAT, "2021-03-28 00:00:00"},
        {"2021-04-30 00:00:00", "1", DatumsEinheit::MONAT, "2021-05-30 00:00:00"},
        {"2019-02-28 00:00:00", "1", DatumsEinheit::JAHR, "2020-02-29 00:00:00"},
        {"2020-02-29 00:00:00", "1", DatumsEinheit::JAHR, "2021-02-28 00:00:00"},
        {"2021-03-01 10:00:00", "2.9", DatumsEinheit::TAG, "2021-03-03 10:00:00"},
        {"2021-03-01 10:00:00", "-1.5", DatumsEinheit::STUNDE, "2021-03-01 09:00:00"},
        {"2021-03-01 10:00:00", "90", DatumsEinheit::MINUTE, "2021-03-01 11:30:00"},
        {"2021-03-01 10:00:00", "61", 99, "2021-03-01 10:01:01"},
    };
    for (const AdditionsFall& f : faelle) {
        EXPECT_EQ(f.ergebnis, text(addToDate(datum(f.start), menge(f.menge), f.einheit).getDatum()))
            << f.start << " + " << f.menge;
    }
}

TEST(DatumsArithmetik, AdditionCarriesTheInputStates) {
    const ZUVDate start = datum("2021-05-01 00:00:00");
    EXPECT_EQ(ZUVDate::UNGUELTIG, addToDate(ZUVDate::UNGUELTIG, menge("1"), DatumsEinheit::TAG));
    EXPECT_EQ(ZUVDate::UNGUELTIG, addToDate(start, ZUVRationalNumber::UNGUELTIG, DatumsEinheit::TAG));
    // A division by zero leaves a fraction without value but no invalid
    // flag; it must not pass for "no amount".
    const ZUVRationalNumber durchNull = menge("1") / menge("0");
    ASSERT_FALSE(durchNull.isUngueltig());
    EXPECT_EQ(ZUVDate::UNGUELTIG, addToDate(start, durchNull, DatumsEinheit::TAG));

    const ZUVDate fehlend = addToDate(start, ZUVRationalNumber::UNVOLLSTAENDIG, DatumsEinheit::TAG);
    EXPECT_EQ(start.getDatum(), fehlend.getDatum());
    EXPECT_TRUE(fehlend.isUnvollstaendig());
    EXPECT_FALSE(fehlend.isUngueltig());

    const ZUVDate ohneDatum = addToDate(ZUVDate::UNVOLLSTAENDIG, menge("3"), DatumsEinheit::JAHR);
    EXPECT_FALSE(ohneDatum.hasWert());
    EXPECT_TRUE(ohneDatum.isUnvollstaendig());
}

TEST(DatumsArithmetik, AmountsBeyondThirtyTwoBitsAreOutOfTheCalendar) {
    for (const char* n : {"2147483648", "-2147483649", "4294967296", "1000000000000"}) {
        for (int e : {int(DatumsEinheit::JAHR), int(DatumsEinheit::MONAT), int(DatumsEinheit::TAG),
                      int(DatumsEinheit::SEKUNDE)}) {
            EXPECT_EQ(JAHRESBEREICH, bereichsFehler("2021-05-01 00:00:00", n, e)) << n << " unit " << e;
        }
    }
}

TEST(DatumsArithmetik, ResultsOutsideTheCalendarThrowTheYearRangeError) {
    const struct {
        const char* start;
        const char* menge;
        int einheit;
    } faelle[] = {
        {"9999-12-31 23:59:59", "1", DatumsEinheit::SEKUNDE},
        {"9999-12-31 00:00:00", "1", DatumsEinheit::TAG},
        {"1400-01-01 00:00:00", "-1", DatumsEinheit::MINUTE},
        {"9999-12-01 00:00:00", "1", DatumsEinheit::MONAT},
        {"1400-06-01 00:00:00", "-1", DatumsEinheit::JAHR},
    };
    for (const auto& f : faelle) {
        EXPECT_EQ(JAHRESBEREICH, bereichsFehler(f.start, f.menge, f.einheit)) << f.start;
    }
}

TEST(DatumsArithmetik, DifferencesInWholeUnits) {
    const struct {
        const char* von;
        const char* bis;
        int einheit;
        const char* ergebnis;
    } faelle[] = {
        {"2019-02-28 00:00:00", "2020-02-28 00:00:00", DatumsEinheit::JAHR, "0"},
        {"2020-02-29 00:00:00", "2021-02-28 00:00:00", DatumsEinheit::JAHR, "1"},
        {"2021-01-31 00:00:00", "2021-02-28 00:00:00", DatumsEinheit::MONAT, "1"},
        {"2021-03-15 00:00:00", "2021-01-20 00:00:00", DatumsEinheit::MONAT, "-1"},
        // Across a year end and at the calendar's end.
        {"2020-12-15 00:00:00", "2021-01-10 00:00:00", DatumsEinheit::MONAT, "0"},
        {"2020-12-15 00:00:00", "2021-01-15 00:00:00", DatumsEinheit::MONAT, "1"},
        {"9999-12-01 00:00:00", "9999-12-31 00:00:00", DatumsEinheit::MONAT, "0"},
        {"9999-12-31 00:00:00", "9999-11-30 00:00:00", DatumsEinheit::MONAT, "-1"},
        {"2021-01-02 00:00:00", "2021-01-01 12:00:00", DatumsEinheit::TAG, "0"},
        {"2021-01-01 00:00:00", "2021-01-01 01:30:59", DatumsEinheit::MINUTE, "90"},
    };
    for (const auto& f : faelle) {
        EXPECT_EQ(f.ergebnis, kurz(dateDifference(datum(f.von), datum(f.bis), f.einheit)))
            << f.von << " " << f.bis;
    }
}

TEST(DatumsArithmetik, InfinitiesAreNeitherMovedNorMeasured) {
    const ZUVDate unendlich(ptime(boost::posix_time::pos_infin), false, false);
    EXPECT_TRUE(addToDate(unendlich, menge("1"), DatumsEinheit::TAG).getDatum().is_pos_infinity());
    EXPECT_TRUE(
        dateDifference(datum("2021-01-01 00:00:00"), unendlich, DatumsEinheit::TAG).isWertUngueltig());
}

TEST(DatumsArithmetik, DifferencesAndPartsCarryTheInputStates) {
    const ZUVDate tag = datum("2021-05-01 00:00:00");
    const ZUVRationalNumber ungueltig = dateDifference(tag, ZUVDate::UNGUELTIG, DatumsEinheit::TAG);
    EXPECT_TRUE(ungueltig.isUngueltig());

    const ZUVRationalNumber offen = dateDifference(tag, ZUVDate::UNVOLLSTAENDIG, DatumsEinheit::TAG);
    EXPECT_EQ("0", kurz(offen));
    EXPECT_TRUE(offen.getFlag2() && offen.getFlag3() && offen.hasWert());
    EXPECT_FALSE(offen.isUngueltig());

    EXPECT_TRUE(datePart(ZUVDate::UNGUELTIG, DatumsEinheit::JAHR).isUngueltig());
    const ZUVRationalNumber teil = datePart(ZUVDate::UNVOLLSTAENDIG, DatumsEinheit::JAHR);
    EXPECT_EQ("0", kurz(teil));
    EXPECT_TRUE(teil.getFlag2() && teil.getFlag3() && teil.hasWert());
}
