#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <boost/date_time/posix_time/posix_time.hpp>

#include "rules/base/DatumsTeil.h"
#include "rules/dates/DatumGrenze.h"
#include "rules/dates/DatumParser.h"

using namespace sarvekrules_42_0;
using boost::posix_time::time_from_string;

namespace {

std::string nachJahr(std::string wert, std::string muster, int jahr) {
    DatumParser parser(std::move(wert), std::move(muster));
    parser.ergaenzeJahr(jahr);
    return parser.getWert() + " " + parser.getMuster();
}

std::string nachMonatUndTag(std::string wert, std::string muster, const DatumGrenze& grenze) {
    DatumParser parser(std::move(wert), std::move(muster));
    parser.ergaenzeMonatUndTag(grenze);
    return parser.getWert() + " " + parser.getMuster();
}

}  // namespace

TEST(DatumGrenze, StartAndEndOfAPeriod) {
    EXPECT_EQ(0, DatumGrenze::ANFANG.getWert());
    EXPECT_EQ(1, DatumGrenze::ENDE.getWert());
    EXPECT_EQ("01", DatumGrenze::ANFANG.getMonat());
    EXPECT_EQ("12", DatumGrenze::ENDE.getMonat());
    EXPECT_EQ(&DatumGrenze::ANFANG, &DatumGrenze::fromBool(true));
    EXPECT_EQ(&DatumGrenze::ENDE, &DatumGrenze::fromBool(false));
}

TEST(DatumParser, CompletesMissingParts) {
    EXPECT_EQ("31.12.2021 dd.MM.yyyy", nachJahr("31.12", "dd.MM", 2021));
    EXPECT_EQ("31.12.2021 dd.MM.yyyy", nachJahr("31.12.", "dd.MM.", 2021));
    EXPECT_EQ("31122021 ddMMyyyy", nachJahr("3112", "ddMM", 2021));
    EXPECT_EQ("05.03.2020 dd.MM.yyyy", nachJahr("05.03.2020", "dd.MM.yyyy", 2021));
    EXPECT_EQ("01.01 10 dd.MM HH", nachJahr("01.01 10", "dd.MM HH", 2021));

    EXPECT_EQ("31.03.2021 dd.MM.yyyy", nachMonatUndTag("03.2021", "MM.yyyy", DatumGrenze::ENDE));
    EXPECT_EQ("01.03.2021 dd.MM.yyyy", nachMonatUndTag("03.2021", "MM.yyyy", DatumGrenze::ANFANG));
    EXPECT_EQ("31122020 ddMMyyyy", nachMonatUndTag("2020", "yyyy", DatumGrenze::ENDE));
    EXPECT_EQ("29.02.2020 dd.MM.yyyy", nachMonatUndTag("02.2020", "MM.yyyy", DatumGrenze::ENDE));

    DatumParser trenner("24.12.", "dd.MM");
    trenner.angleichenEndTrenner();
    EXPECT_EQ("dd.MM.", trenner.getMuster());
    DatumParser wert("24.12", "dd.MM.");
    wert.angleichenEndTrenner();
    EXPECT_EQ("24.12.", wert.getWert());
}

TEST(DatumParser, ReadsAndWritesSingleParts) {
    DatumParser parser("15.06.2021", "dd.MM.yyyy");
    EXPECT_EQ("06", parser.getTeilWert(DatumsTeil::monat()));
    EXPECT_EQ("2021", parser.getTeilWert(DatumsTeil::jahr()));
    EXPECT_EQ("", parser.getTeilWert(DatumsTeil::stunde()));
    EXPECT_TRUE(parser.setzeTeilWert(DatumsTeil::tag(), "00"));
    EXPECT_FALSE(parser.setzeTeilWert(DatumsTeil::tag(), "00"));
    EXPECT_EQ("00.06.2021", parser.getWert());

    DatumParser ohneTrenner("15062021", "ddMMyyyy");
    EXPECT_EQ("06", ohneTrenner.getTeilWert(DatumsTeil::monat()));
    EXPECT_TRUE(ohneTrenner.setzeTeilWert(DatumsTeil::jahr(), "0000"));
    EXPECT_EQ("15060000", ohneTrenner.getWert());
    EXPECT_TRUE(ohneTrenner.isJahrUnbekannt());

    DatumParser monat("06.2021", "MM.yyyy");
    EXPECT_EQ("", monat.getTeilWert(DatumsTeil::tag()));
    try {
        monat.setzeTeilWert(DatumsTeil::tag(), "01");
        ADD_FAILURE();
    } catch (const std::runtime_error& fehler) {
        EXPECT_STREQ("Illegales TeilbekanntesDatum MM.yyyy, d", fehler.what());
    }
}

TEST(DatumParser, PartsOutsideTheTextReadEmptyAndWriteNothing) {
    DatumParser kurz("15", "dd.MM.yyyy");
    EXPECT_EQ("", kurz.getTeilWert(DatumsTeil::jahr()));
    EXPECT_FALSE(kurz.setzeTeilWert(DatumsTeil::jahr(), "2000"));
    EXPECT_EQ("15", kurz.getWert());

    DatumParser ohneTrenner("1506", "ddMMyyyy");
    EXPECT_EQ("", ohneTrenner.getTeilWert(DatumsTeil::jahr()));
    EXPECT_FALSE(ohneTrenner.setzeTeilWert(DatumsTeil::jahr(), "2000"));
    EXPECT_FALSE(ohneTrenner.setzeTeilWert(DatumsTeil::monat(), "123"));
    EXPECT_EQ("1506", ohneTrenner.getWert());

    DatumParser leer("", "dd.MM.yyyy");
    std::vector<DatumsTeil> ersetzt;
    leer.ersetzeUnbekannteTeile(ersetzt);
    EXPECT_TRUE(ersetzt.empty());
    EXPECT_EQ(0, leer.pruefeTeilbekannt(3));
}

TEST(DatumParser, UnknownPartsAreReplacedAndWrittenBack) {
    DatumParser parser("00.00.0000", "dd.MM.yyyy");
    std::vector<DatumsTeil> ersetzt;
    parser.ersetzeUnbekannteTeile(ersetzt);
    EXPECT_EQ("01.01.2000", parser.getWert());
    ASSERT_EQ(3u, ersetzt.size());
    EXPECT_EQ(DatumsTeil::tag(), ersetzt[0]);
    EXPECT_EQ(DatumsTeil::monat(), ersetzt[1]);
    EXPECT_EQ(DatumsTeil::jahr(), ersetzt[2]);

    DatumParser konvertiert("15.06.2000", "dd.MM.yyyy");
    konvertiert.schreibeUnbekannteTeileZurueck(ersetzt);
    EXPECT_EQ("00.00.0000", konvertiert.getWert());

    DatumParser ende("00.00.2020", "dd.MM.yyyy");
    ende.setMonatUndErgaenzeTag(DatumGrenze::ENDE);
    EXPECT_EQ("31.12.2020", ende.getWert());
    DatumParser anfang("00.00.2020", "dd.MM.yyyy");
    anfang.setMonatUndErgaenzeTag(DatumGrenze::ANFANG);
    EXPECT_EQ("01.01.2020", anfang.getWert());
    DatumParser februar("00.02.2020", "dd.MM.yyyy");
    februar.setMonatUndErgaenzeTag(DatumGrenze::ENDE);
    EXPECT_EQ("29.02.2020", februar.getWert());
}

TEST(DatumParser, ComparisonPointOrdersUnknownPartsLast) {
    const struct {
        const char* wert;
        const char* muster;
        const char* zeitpunkt;
    } faelle[] = {
        {"00.06.2021", "dd.MM.yyyy", "2021-06-30 23:59:59.997"},
        {"00.00.2021", "dd.MM.yyyy", "2021-12-31 23:59:59.998"},
        {"00.00.0000", "dd.MM.yyyy", "4000-12-31 23:59:59.999"},
        {"15.06.2021", "dd.MM.yyyy", "2021-06-15 00:00:00"},
        {"06.2021", "MM.yyyy", "2021-06-30 23:59:59.997"},
        {"15.02", "dd.MM", "4000-02-15 23:59:59.997"},
        {"15.06.2021 10", "dd.MM.yyyy HH", "2021-06-15 10:00:00"},
    };
    for (const auto& f : faelle) {
        EXPECT_EQ(time_from_string(f.zeitpunkt), DatumParser(f.wert, f.muster).getVergleichsZeitpunkt())
            << f.wert;
    }
    EXPECT_EQ("30", DatumParser("15.06.2021", "dd.MM.yyyy").getLetztenTagText());
    EXPECT_EQ("29", DatumParser("15.02.2024", "dd.MM.yyyy").getLetztenTagText());
    EXPECT_THROW(DatumParser("00.13.2021", "dd.MM.yyyy").getVergleichsZeitpunkt(), std::out_of_range);
}

// Every combination of day, month and year texts under the three kinds
// that allow unknown parts; kind 0 never finds anything.
TEST(DatumParser, PartiallyKnownDateMatrix) {
    const struct {
        const char* wert;
        int tagOptional;
        int monatOptional;
        int jahrOptional;
    } faelle[] = {
        {"00.00.0000", 53, 55, 0},  {"00.00.2021", 53, 0, 0},   {"00.0.0000", 54, 59, 62},
        {"00.0.2021", 54, 59, 59},  {"00.06.0000", 55, 55, 58}, {"00.06.2021", 0, 0, 0},
        {"0.00.0000", 60, 61, 61},  {"0.00.2021", 60, 61, 61},  {"0.0.0000", 60, 60, 61},
        {"0.0.2021", 60, 60, 61},   {"0.06.0000", 60, 60, 58},  {"0.06.2021", 60, 60, 60},
        {"15.00.0000", 53, 56, 58}, {"15.00.2021", 53, 56, 56}, {"15.0.0000", 54, 57, 58},
        {"15.0.2021", 54, 57, 57},  {"15.06.0000", 55, 55, 58}, {"15.06.2021", 0, 0, 0},
    };
    for (const auto& f : faelle) {
        const DatumParser parser(f.wert, "d.M.yyyy");
        EXPECT_EQ(0, parser.pruefeTeilbekannt(Bekannt)) << f.wert;
        EXPECT_EQ(f.tagOptional, parser.pruefeTeilbekannt(TagOptional)) << f.wert;
        EXPECT_EQ(f.monatOptional, parser.pruefeTeilbekannt(MonatOptional)) << f.wert;
        EXPECT_EQ(f.jahrOptional, parser.pruefeTeilbekannt(JahrOptional)) << f.wert;
    }
    try {
        DatumParser("15.06.2021", "dd.MM.yyyy").pruefeTeilbekannt(4);
        ADD_FAILURE();
    } catch (const std::runtime_error& fehler) {
        EXPECT_STREQ("Unbekannte Art der Teilbekanntheit: '4", fehler.what());
    }
}
