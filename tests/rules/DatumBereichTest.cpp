/*
 * Checks date ranges whose two bounds both belong to the range: overlap, validity, the refusal of
 * missing bounds, and the search for an overlap in a list. The helper bereich builds the ranges
 * from day texts, with midnight for both bounds.
 */
#include "rules/functions/DatumBereich.h"

#include <vector>

#include <gtest/gtest.h>
#include <boost/date_time/posix_time/posix_time.hpp>

#include "tests/rules/FehlerText.h"

namespace sarvekrules_42_0 {
namespace {

using boost::posix_time::not_a_date_time;
using boost::posix_time::ptime;
using boost::posix_time::time_from_string;

// Shared by the ranges below and alive for the whole run, so no range can outlast it.
const ValidationLogger LOGGER(nullptr);

// Equal times of day on both bounds let the comparisons depend on the days alone.
DatumBereich bereich(const char* beginn, const char* ende) {
    return DatumBereich(time_from_string(std::string(beginn) + " 00:00:00"),
                        time_from_string(std::string(ende) + " 00:00:00"), LOGGER);
}

TEST(DatumBereichTest, GrenzenZaehlenMit) {
    const DatumBereich maerz = bereich("2024-03-01", "2024-03-31");
    // March is held against neighbours one day apart: a range starting on 31 March shares that
    // day, one starting on 1 April shares none. The same holds at the front with 1 March and 29
    // February.
    const struct {
        DatumBereich anderer;
        bool ueberschneidet;
    } faelle[] = {
        {bereich("2024-03-31", "2024-04-05"), true},  // one day shared
        {bereich("2024-02-20", "2024-03-01"), true},
        {bereich("2024-03-10", "2024-03-10"), true},
        {bereich("2024-02-01", "2024-04-30"), true},
        {bereich("2024-04-01", "2024-04-05"), false},
        {bereich("2024-02-01", "2024-02-29"), false},
        // A range whose end precedes its begin overlaps nothing.
        {bereich("2024-03-20", "2024-03-10"), false},
    };
    for (const auto& fall : faelle) {
        EXPECT_EQ(maerz.ueberschneidet(fall.anderer), fall.ueberschneidet);
        // Overlap has to be symmetric, so each pair is also asked the other way round.
        EXPECT_EQ(fall.anderer.ueberschneidet(maerz), fall.ueberschneidet);
    }
}

TEST(DatumBereichTest, GueltigWennDerBeginnNichtNachDemEndeLiegt) {
    EXPECT_TRUE(bereich("2024-03-01", "2024-03-31").isGueltig());
    EXPECT_TRUE(bereich("2024-03-01", "2024-03-01").isGueltig());
    const DatumBereich verkehrt = bereich("2024-03-31", "2024-03-01");
    EXPECT_FALSE(verkehrt.isGueltig());
    // Being reversed, the range does not even overlap itself.
    EXPECT_FALSE(verkehrt.ueberschneidet(verkehrt));
}

TEST(DatumBereichTest, OhneZeitpunktWirftDerKonstruktor) {
    const ptime tag = time_from_string("2024-03-01 00:00:00");
    const ptime ohne(not_a_date_time);
    const std::string meldung =
        "Der Konstruktor DatumBereich darf nicht mit einem invaliden Datum aufgerufen werden.";
    // Each bound is left out in turn, since a check of just one would let the other through; the
    // message is the same.
    EXPECT_EQ(fehlerText([&] { DatumBereich(ohne, tag, LOGGER); }), meldung);
    EXPECT_EQ(fehlerText([&] { DatumBereich(tag, ohne, LOGGER); }), meldung);
}

TEST(DatumBereichTest, UeberschneidetEinenDerListe) {
    const DatumBereich maerz = bereich("2024-03-01", "2024-03-31");
    const std::vector<DatumBereich> ohneTreffer = {bereich("2024-01-01", "2024-02-29"),
                                                   bereich("2024-04-01", "2024-04-30")};
    // The hit stands last, so a search that stopped after the first misses would fail.
    std::vector<DatumBereich> letzterTrifft = ohneTreffer;
    letzterTrifft.push_back(bereich("2024-03-31", "2024-03-31"));
    EXPECT_FALSE(ueberschneidetEinen(maerz, {}));
    EXPECT_FALSE(ueberschneidetEinen(maerz, ohneTreffer));
    EXPECT_TRUE(ueberschneidetEinen(maerz, letzterTrifft));
}

}  // namespace
}  // namespace sarvekrules_42_0
