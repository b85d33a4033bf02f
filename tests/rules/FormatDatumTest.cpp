/*
 * Exercises the formats for a single date and for a date range through a shared test helper that
 * supplies meta-data, logger and display settings. Two tables list values with the first finding
 * expected for them, and the tests further down cover completion of a missing year, display
 * patterns, properties and ordering. The constants for the texts stand first because the tables
 * copy them.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <boost/any.hpp>

#include "rules/dates/DatumParser.h"
#include "rules/formats/FormatDefinitionDatum.h"
#include "rules/formats/FormatDefinitionDatumBereich.h"
#include "tests/rules/FormatTestFakes.h"

using namespace sarvekrules_42_0;
using namespace formattest;

namespace {

// Spells out TT.MM.JJJJ, so it fits only rows whose pattern yields that text. This includes
// "d.M.yyyy", because a single letter is shown as two.
const std::string NICHT_GUELTIG =
    "Das Datum im Feld '$/A[1]/B$' ist nicht gültig. (Erforderliches Format: TT.MM.JJJJ).";
const std::string VOR_1900 =
    "Das Datum im Feld '$/A[1]/B$' darf nicht vor dem Jahr 1900 liegen. (Erforderliches Format: TT.MM.JJJJ).";

// One row: the format's settings, the value and the finding it must give. The settings are the
// pattern, whether years before 1900 are refused, and which parts of the date may be unknown.
struct DatumFall {
    const char* name;
    DatumFormatSatz satz;
    const char* wert;
    // An empty key together with an empty text stands for a value that is accepted.
    std::string key;
    std::string text;
};

// The rows with zeros show how the last setting works. "00.05.2021" is refused for Bekannt and
// accepted for TagOptional; "00.00.0000" needs JahrOptional. An unknown month demands an unknown
// day, so "15.00.2021" fails even with MonatOptional, and a day written as "0" instead of "00" is
// refused as well.
const DatumFall DATUM_FAELLE[] = {
    {"Gueltig", {"dd.MM.yyyy", false, Bekannt}, "31.12.1999", "", ""},
    {"KeinTag", {"dd.MM.yyyy", false, Bekannt}, "31.02.1999", "datumFormatFalsch", NICHT_GUELTIG},
    {"EinstelligerTag", {"dd.MM.yyyy", false, Bekannt}, "1.1.2020", "datumFormatFalsch", NICHT_GUELTIG},
    {"Text", {"dd.MM.yyyy", false, Bekannt}, "heute", "datumFormatFalsch", NICHT_GUELTIG},
    {"KurzesMuster", {"d.M.yyyy", false, Bekannt}, "xx", "datumFormatFalsch", NICHT_GUELTIG},
    {"Vor1900", {"dd.MM.yyyy", true, Bekannt}, "01.01.1899", "datumFalsch", VOR_1900},
    {"Vor1900Erlaubt", {"dd.MM.yyyy", false, Bekannt}, "01.01.1899", "", ""},
    {"Ab1900", {"dd.MM.yyyy", true, Bekannt}, "01.01.1900", "", ""},
    {"NullenBeiBekannt", {"dd.MM.yyyy", false, Bekannt}, "00.05.2021", "datumFormatFalsch", NICHT_GUELTIG},
    {"TagUnbekannt", {"dd.MM.yyyy", false, TagOptional}, "00.05.2021", "", ""},
    {"MonatNullBeiTagOptional",
     {"dd.MM.yyyy", false, TagOptional},
     "00.00.2021",
     "datumFalsch",
     "'$/A[1]/B$': Es wurde '00' für den Monat spezifiziert, obwohl eine Monatsangabe erfolgen muss."},
    {"TagEinzelneNull",
     {"d.M.yyyy", false, MonatOptional},
     "0.3.2021",
     "datumFalsch",
     "'$/A[1]/B$': Es wurde '0' für den Tag spezifiziert, obwohl eine genaue Tagesangabe oder die Angabe "
     "'00' "
     "erfolgen muss."},
    {"MonatOhneTag",
     {"dd.MM.yyyy", false, MonatOptional},
     "15.00.2021",
     "datumFalsch",
     "'$/A[1]/B$': Es wurde '00' für den Monat spezifiziert, daher muss '00' für den Tag spezifiziert "
     "werden."},
    {"AllesUnbekannt", {"dd.MM.yyyy", false, JahrOptional}, "00.00.0000", "", ""},
    {"TeilbekanntNichtZerlegbar",
     {"dd.MM.yyyy", false, JahrOptional},
     "abc",
     "datumFormatFalsch",
     NICHT_GUELTIG},
    {"TeilbekanntUngueltig",
     {"dd.MM.yyyy", false, TagOptional},
     "00.13.2021",
     "datumFormatFalsch",
     NICHT_GUELTIG},
    {"JahrErgaenzt", {"dd.MM", false, Bekannt}, "29.02", "", ""},
};

class FormatDatumCheck : public ::testing::TestWithParam<DatumFall> {};

struct BereichFall {
    const char* name;
    DatumBereichFormatSatz satz;
    const char* wert;
    std::string key;
    // Number of the expected text, 63 to 65, or 0 for an accepted range.
    int fehlerId;
};

// The last number decides about ranges without a year: with 1, "01.12-31.01" may run into the next
// year; with 0 the same value counts as ending before it starts.
const DatumBereichFormatSatz BEREICH{"dd.MM.yyyy", false, "-", 0};
const DatumBereichFormatSatz BEREICH_AB_1900{"dd.MM.yyyy", true, "-", 0};

// The rows also fix the order of the checks: separator, then both dates, then start against end,
// then the year 1900. "01.01.2020-01.01.1899" breaks the last two rules and must give 64, not 65.
// A range of a single day is valid.
const BereichFall BEREICH_FAELLE[] = {
    {"Gueltig", BEREICH, "01.01.2020-31.12.2020", "", 0},
    {"EinTag", BEREICH, "01.01.2020-01.01.2020", "", 0},
    {"OhneTrenner", BEREICH, "01.01.2020", "datumBereichTrennerFehlt", 63},
    {"OhneEnde", BEREICH, "01.01.2020-", "datumBereichFormatFalsch", 63},
    {"OhneAnfang", BEREICH, "-01.01.2020", "datumBereichFormatFalsch", 63},
    {"UngueltigesDatum", BEREICH, "32.01.2020-01.02.2020", "datumBereichFormatFalsch", 63},
    {"EndeVorAnfang", BEREICH, "31.12.2020-01.01.2020", "datumBereichNichtGueltig", 64},
    {"AnfangVor1900", BEREICH_AB_1900, "01.01.1899-01.01.2020", "datumBereichDatumFalsch", 65},
    {"EndeVor1900", BEREICH_AB_1900, "01.01.2020-01.01.1899", "datumBereichNichtGueltig", 64},
    {"UeberJahreswechsel", {"dd.MM", false, "-", 1}, "01.12-31.01", "", 0},
    {"OhneJahreswechsel", {"dd.MM", false, "-", 0}, "01.12-31.01", "datumBereichNichtGueltig", 64},
};

// The position is the number of the finding minus 63, so the order must not change.
const char* const BEREICH_TEXTE[] = {
    "Der Datumsbereich im Feld '$/A[1]/B$' ist nicht gültig. (Erforderliches Format: <f>).",
    "Der Datumsbereich im Feld '$/A[1]/B$' beschreibt kein gültiges Datumsintervall, da das Ende des "
    "Datumsbereiches vor dem Anfang des Datumsbereiches liegt. (Erforderliches Format: <f>).",
    "Datumsangaben für das Feld '$/A[1]/B$' dürfen nicht vor dem Jahr 1900 liegen. (Erforderliches Format: "
    "<f>).",
};

// The text of id 63 to 65 for the format text; "" for 0, no finding.
std::string bereichText(int fehlerId, const std::string& format) {
    if (fehlerId == 0) {
        return "";
    }
    // For 64 this takes element 1, the text about the end before the start. Each of the three
    // texts contains <f>; without it find would return npos and replace would throw.
    std::string text = BEREICH_TEXTE[fehlerId - 63];
    return text.replace(text.find("<f>"), 3, format);
}

class FormatDatumBereichCheck : public ::testing::TestWithParam<BereichFall> {};

}  // namespace

TEST_P(FormatDatumCheck, ReportsTheFirstFinding) {
    const DatumFall& fall = GetParam();
    FormatPruefung pruefung;
    // Needed by the row "JahrErgaenzt": 2020 is a leap year, so "29.02" becomes a real date.
    pruefung.meta.vzFuerDatumsErgaenzung = 2020;
    const FormatDefinitionDatum format(fall.satz);
    pruefung.erwarte(format, fall.wert, fall.key, fall.text);
}

INSTANTIATE_TEST_SUITE_P(Faelle, FormatDatumCheck, ::testing::ValuesIn(DATUM_FAELLE), NachName());

TEST(FormatDatum, TheCompletionYearComesFromTheMetaData) {
    const FormatDefinitionDatum format(DatumFormatSatz{"dd.MM", false, Bekannt});
    FormatPruefung pruefung;
    pruefung.meta.vzFuerDatumsErgaenzung = 2021;
    EXPECT_EQ(pruefung.pruefe(format, "29.02"), 1);
    EXPECT_EQ(pruefung.key(), "datumFormatFalsch");
    pruefung.meta.vzFuerDatumsErgaenzung = 2020;
    EXPECT_EQ(pruefung.pruefe(format, "29.02"), 0);
}

TEST(FormatDatum, WritesTheDebugLineOnlyWhenDebugIsOn) {
    const FormatDefinitionDatum format(DatumFormatSatz{"dd.MM.yyyy", false, Bekannt});
    FormatPruefung pruefung;
    pruefung.pruefe(format, "01.01.2020");
    EXPECT_TRUE(pruefung.logger.zeilen.empty());
    pruefung.logger.debugAn = true;
    pruefung.pruefe(format, "01.01.2020");
    // The line shows <###> in place of the date, so the entered value does not get into the log.
    EXPECT_EQ(pruefung.logger.zeilen, std::vector<std::string>{"Validiere Datum <###> ."});
}

TEST(FormatDatum, ChecksInTheDisplayPattern) {
    const FormatDefinitionDatum format(DatumFormatSatz{"dd.MM.yyyy", false, Bekannt});
    FormatPruefung pruefung;
    // The settings turn dd.MM.yyyy into year, month, day with slashes. From then on the check
    // accepts only this form, and the stored form "31.12.2020" is refused with a text that names
    // the display pattern.
    pruefung.setzeDarstellung(
        {{"DatumTrenner", "/"}, {"DatumBereichTrenner", "_"}, {"DatumReihenfolge", "JMT"}});
    EXPECT_EQ(pruefung.pruefe(format, "2020/12/31"), 0);
    EXPECT_EQ(pruefung.pruefe(format, "31.12.2020"), 1);
    EXPECT_EQ(pruefung.text(),
              "Das Datum im Feld '$/A[1]/B$' ist nicht gültig. (Erforderliches Format: JJJJ/MM/TT).");
    // The true converts from the stored form to the display form, false goes back. An empty value
    // stays empty.
    EXPECT_EQ(format.convertValue("31.12.2020", pruefung.getKonverter(), true, nullptr), "2020/12/31");
    EXPECT_EQ(format.convertValue("2020/12/31", pruefung.getKonverter(), false, nullptr), "31.12.2020");
    EXPECT_EQ(format.convertValue("", pruefung.getKonverter(), true, nullptr), "");
    // Without display settings the conversion returns the value as it came.
    FormatPruefung ohne;
    EXPECT_EQ(format.convertValue("31.12.2020", ohne.getKonverter(), true, nullptr), "31.12.2020");
}

// Case matters: MM is the month and stays, mm are minutes and stay too. A single d or M is written
// as two letters, and the a becomes AM/PM.
TEST(FormatDatum, FormatTextOfPatterns) {
    const struct {
        const char* muster;
        const char* text;
    } faelle[] = {{"dd.MM.yyyy", "TT.MM.JJJJ"},
                  {"d.M.yyyy", "TT.MM.JJJJ"},
                  {"MM.yy", "MM.JJ"},
                  {"hh:mm a", "hh:mm AM/PM"},
                  {"yyyy-MM-dd", "JJJJ-MM-TT"}};
    for (const auto& fall : faelle) {
        EXPECT_EQ(FormatDefinitionDatum::getFormatTextFuerMuster(fall.muster), fall.text) << fall.muster;
    }
}

TEST(FormatDatum, Properties) {
    const FormatDefinitionDatum format(DatumFormatSatz{"dd.MM.yyyy", false, MonatOptional});
    EXPECT_EQ(format.getTypeId(), 2);
    EXPECT_EQ(boost::any_cast<std::string>(format.getProperty("Feldtyp")), "Datum");
    EXPECT_EQ(boost::any_cast<std::string>(format.getProperty("Format")), "TT.MM.JJJJ");
    EXPECT_EQ(boost::any_cast<int>(format.getProperty("MinLaenge")), 10);
    EXPECT_EQ(boost::any_cast<int>(format.getProperty("MaxLaenge")), 10);
    EXPECT_EQ(boost::any_cast<std::string>(format.getProperty("TeilBekanntArt")), "MonatOptional");
    // An unknown property name gives an empty any, so callers must test for that before they cast.
    EXPECT_TRUE(format.getProperty("Unbekannt").empty());
    EXPECT_TRUE(format.isTeilbekanntErlaubt());
    EXPECT_EQ(format.getDateFormat(), "dd.MM.yyyy");
    EXPECT_STREQ(format.getFormatPlaceholder(), "<dateFormat>");
    EXPECT_EQ(format.getFormatText(nullptr, DarstellungsInformation()), "");

    // The quotes around the T belong to the pattern and not to the value, so the length is 10 + 1
    // + 5 = 16. The 7 is none of the known settings for unknown parts, hence the empty property.
    const FormatDefinitionDatum zeit(DatumFormatSatz{"yyyy-MM-dd'T'HH:mm", false, 7});
    EXPECT_EQ(boost::any_cast<int>(zeit.getProperty("MinLaenge")), 16);
    EXPECT_TRUE(zeit.getProperty("TeilBekanntArt").empty());
}

// As text "02.01.2020" would also come after "01.12.2020"; the comparison has to go by the date.
// The results are exactly -1, 0 and 1.
TEST(FormatDatum, ComparesPointsInTime) {
    const FormatDefinitionDatum format(DatumFormatSatz{"dd.MM.yyyy", false, TagOptional});
    EXPECT_EQ(format.compareValues("01.01.2020", "02.01.2020"), -1);
    EXPECT_EQ(format.compareValues("02.01.2020", "01.01.2020"), 1);
    EXPECT_EQ(format.compareValues("01.01.2020", "01.01.2020"), 0);
    // A partially known date orders after the known dates of its period.
    EXPECT_EQ(format.compareValues("00.06.2021", "30.06.2021"), 1);
    EXPECT_EQ(format.compareValues("00.06.2021", "01.07.2021"), -1);
}

TEST_P(FormatDatumBereichCheck, ReportsTheFirstFinding) {
    const BereichFall& fall = GetParam();
    FormatPruefung pruefung;
    pruefung.meta.vzFuerDatumsErgaenzung = 2021;
    const FormatDefinitionDatumBereich format(fall.satz);
    // The expected text names the pattern twice, for example TT.MM.JJJJ-TT.MM.JJJJ. The fixed "-"
    // fits because the rows of the table all use it as separator.
    const std::string muster = FormatDefinitionDatum::getFormatTextFuerMuster(fall.satz.muster);
    pruefung.erwarte(format, fall.wert, fall.key, bereichText(fall.fehlerId, muster + "-" + muster));
}

INSTANTIATE_TEST_SUITE_P(Faelle, FormatDatumBereichCheck, ::testing::ValuesIn(BEREICH_FAELLE), NachName());

TEST(FormatDatumBereich, ChecksWithTheDisplaySeparator) {
    const FormatDefinitionDatumBereich format(BEREICH);
    FormatPruefung pruefung;
    pruefung.setzeDarstellung(
        {{"DatumTrenner", "/"}, {"DatumBereichTrenner", "_"}, {"DatumReihenfolge", "JMT"}});
    EXPECT_EQ(pruefung.pruefe(format, "2020/01/01_2020/12/31"), 0);
    // The stored form contains no "_", so it already fails at the separator and the dates are not
    // looked at.
    EXPECT_EQ(pruefung.pruefe(format, "01.01.2020-31.12.2020"), 1);
    EXPECT_EQ(pruefung.key(), "datumBereichTrennerFehlt");
    EXPECT_EQ(pruefung.text(), bereichText(63, "JJJJ/MM/TT_JJJJ/MM/TT"));
    EXPECT_EQ(format.convertValue("01.01.2020-31.12.2020", pruefung.getKonverter(), true, nullptr),
              "2020/01/01_2020/12/31");
    EXPECT_EQ(format.convertValue("2020/01/01_2020/12/31", pruefung.getKonverter(), false, nullptr),
              "01.01.2020-31.12.2020");
}

TEST(FormatDatumBereich, Properties) {
    const FormatDefinitionDatumBereich format(DatumBereichFormatSatz{"dd.MM.yyyy", false, "-", 2});
    EXPECT_EQ(format.getTypeId(), 3);
    EXPECT_EQ(boost::any_cast<std::string>(format.getProperty("Feldtyp")), "DatumBereich");
    EXPECT_EQ(boost::any_cast<std::string>(format.getProperty("Format")), "TT.MM.JJJJ-TT.MM.JJJJ");
    // Twice the ten characters of a date plus one for the separator.
    EXPECT_EQ(boost::any_cast<int>(format.getProperty("MinLaenge")), 21);
    EXPECT_EQ(boost::any_cast<int>(format.getProperty("MaxLaenge")), 21);
    EXPECT_TRUE(format.getProperty("TeilBekanntArt").empty());
    EXPECT_FALSE(format.isTeilbekanntErlaubt());
    EXPECT_EQ(format.getBereichParameterText(), "-");
    EXPECT_EQ(format.getBereichParameterZahl(), 2);
    EXPECT_EQ(format.getDateFormat(), "dd.MM.yyyy");
    EXPECT_STREQ(format.getFormatPlaceholder(), "<timeIntervalFormat>");
}

// The first pair has different ends and still compares as equal, so a result of 0 does not mean
// that two ranges are the same.
TEST(FormatDatumBereich, OrdersByTheStartDatesAlone) {
    const FormatDefinitionDatumBereich format(BEREICH);
    EXPECT_EQ(format.compareValues("01.01.2020-31.01.2020", "01.01.2020-31.12.2020"), 0);
    EXPECT_EQ(format.compareValues("01.01.2020-31.12.2020", "02.01.2020-03.01.2020"), -1);
    EXPECT_EQ(format.compareValues("02.01.2020-03.01.2020", "01.01.2020-31.12.2020"), 1);
}
