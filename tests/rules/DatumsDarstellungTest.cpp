#include <map>
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

#include "rules/base/DarstellungsInformation.h"
#include "rules/base/UngueltigeDarstellungsInformationException.h"
#include "rules/dates/DatumsDarstellung.h"
#include "rules/values/DarstellungsKonverter.h"
#include "tests/rules/TabellenDatei.h"

using namespace sarvekrules_42_0;

namespace {

DarstellungsInformation info(const std::map<std::string, std::string>& eintraege) {
    DarstellungsInformation ergebnis;
    for (const auto& e : eintraege) {
        ergebnis.putLeer(e.first, e.second);
    }
    return ergebnis;
}

DatumsDarstellung darstellung(const std::string& reihenfolge, const std::string& nullenOptional,
                              const std::string& trenner = "/") {
    return DatumsDarstellung(2021, info({{"DatumTrenner", trenner},
                                         {"DatumBereichTrenner", "-"},
                                         {"DatumReihenfolge", reihenfolge},
                                         {"DatumNullenOptional", nullenOptional}}));
}

std::string konstruktionsFehler(const std::map<std::string, std::string>& eintraege) {
    try {
        DatumsDarstellung(2021, info(eintraege));
    } catch (const UngueltigeDarstellungsInformationException& fehler) {
        return fehler.what();
    }
    return "";
}

const std::string KONSISTENZ =
    "Wenn fuer einen der Schluessel 'DatumTrenner', 'DatumBereichTrenner' oder "
    "'DatumReihenfolge' ein Wert spezifiziert wird, muss fuer die anderen Schluessel "
    "auch ein Wert spezifiziert werden.";

}  // namespace

TEST(DatumsDarstellungOrakel, RoundTripOverAllOrdersWithAndWithoutLeadingZeros) {
    const auto zeilen = leseTabelle("date_presentation.txt");
    ASSERT_GT(zeilen.size(), 400u);
    for (const auto& z : zeilen) {
        SCOPED_TRACE(z[0] + " " + z[1] + " " + z[2] + " " + z[3]);
        const DatumsDarstellung d = darstellung(z[1], z[2]);
        const bool teilbekannt = z[3] == "1";
        EXPECT_EQ(z[4], d.datumNachDarstellung(z[0], "dd.MM.yyyy", teilbekannt));
        EXPECT_EQ(z[0], d.datumNachIntern(z[4], "dd.MM.yyyy", teilbekannt));
        EXPECT_EQ(z[0], d.datumNachIntern(z[5], "dd.MM.yyyy", teilbekannt));
    }
}

TEST(DatumsDarstellung, RejectsUnusableSettingsInOrder) {
    const struct {
        std::map<std::string, std::string> eintraege;
        std::string fehler;
    } faelle[] = {
        {{}, ""},
        {{{"DatumTrenner", "/"}}, KONSISTENZ},
        {{{"DatumTrenner", "-"}, {"DatumBereichTrenner", "-"}, {"DatumReihenfolge", "TMJ"}},
         "DatumTrenner und DatumBereichTrenner muessen verschieden sein."},
        {{{"DatumTrenner", "//"}, {"DatumBereichTrenner", "-"}, {"DatumReihenfolge", "TMJ"}},
         "Datumstrenner darf nur ein Zeichen umfassen ('//')"},
        {{{"DatumTrenner", " "}, {"DatumBereichTrenner", "-"}, {"DatumReihenfolge", "TMJ"}},
         "Datumstrenner darf nicht das Leerzeichen sein"},
        {{{"DatumTrenner", "/"}, {"DatumBereichTrenner", "--"}, {"DatumReihenfolge", "TMJ"}},
         "DatumsBereichtrenner darf nur ein Zeichen umfassen"},
        {{{"DatumTrenner", "/"}, {"DatumBereichTrenner", "-"}, {"DatumReihenfolge", "jmt"}},
         "Ungueltige Reihenfolge 'jmt' fuer Datumsbestandteile."},
        {{{"DatumNullenOptional", "ja"}}, "Schluessel 'DatumNullenOptional' hat unzulaessigen Wert 'ja'"},
        {{{"DatumNullenOptional", "j"}},
         "DatumNullenOptional gewaehlt, aber keinen DatumTrenner spezifiziert."},
        {{{"DatumTrenner", ""},
          {"DatumBereichTrenner", "-"},
          {"DatumReihenfolge", "TMJ"},
          {"DatumNullenOptional", "j"}},
         "DatumNullenOptional gewaehlt, aber keinen DatumTrenner spezifiziert."},
        // The order is read before the other checks run.
        {{{"DatumReihenfolge", "XYZ"}, {"DatumNullenOptional", "ja"}},
         "Ungueltige Reihenfolge 'XYZ' fuer Datumsbestandteile."},
        {{{"DatumTrenner", "/"},
          {"DatumBereichTrenner", "-"},
          {"DatumReihenfolge", "TMJ"},
          {"DatumNullenOptional", "n"}},
         ""},
    };
    for (const auto& f : faelle) {
        EXPECT_EQ(f.fehler, konstruktionsFehler(f.eintraege));
    }
}

TEST(DatumsDarstellung, DisplayPatterns) {
    EXPECT_EQ("M/d/yyyy", darstellung("MTJ", "j").getDarstellungsMuster("dd.MM.yyyy"));
    EXPECT_EQ("yyyy/MM/dd", darstellung("JMT", "n").getDarstellungsMuster("dd.MM.yyyy"));
    EXPECT_EQ("MM/yyyy", darstellung("TMJ", "n").getDarstellungsMuster("MM.yyyy"));
    EXPECT_EQ("dd.MM.yyyy HH:mm", darstellung("JMT", "j").getDarstellungsMuster("dd.MM.yyyy HH:mm"));
    const DatumsDarstellung ohne(2021, DarstellungsInformation());
    EXPECT_EQ("dd.MM.yyyy", ohne.getDarstellungsMuster("dd.MM.yyyy"));
    EXPECT_EQ("24.12.2021", ohne.datumNachDarstellung("24.12.2021", "dd.MM.yyyy", false));
}

TEST(DatumsDarstellung, ConvertsSingleDates) {
    EXPECT_EQ("01.02.2021", darstellung("TMJ", "j").datumNachIntern("1/2/2021", "dd.MM.yyyy", false));
    // A day-month pattern takes the assessment year for reading and a
    // trailing separator is accepted.
    EXPECT_EQ("24.12", darstellung("TMJ", "n", ".").datumNachIntern("24.12.", "dd.MM", false));
    // A text that does not fit is an error, not a default date.
    EXPECT_THROW(darstellung("TMJ", "n").datumNachIntern("1/2", "dd.MM.yyyy", false), std::runtime_error);
}

TEST(DatumsDarstellung, ConvertsRangesAcrossTheYearEnd) {
    const DatumsDarstellung d = darstellung("TMJ", "n", ".");
    EXPECT_EQ("20.12~05.01", d.datumBereichNachIntern("20.12-05.01", "dd.MM", "~", 1));
    EXPECT_EQ("20.12-05.01", d.datumBereichNachDarstellung("20.12~05.01", "dd.MM", "~", 1));
    // The end moves into the following year, which makes 29 February
    // readable after a non-leap assessment year.
    const DatumsDarstellung vor2024(2023, info({{"DatumTrenner", "."},
                                                {"DatumBereichTrenner", "-"},
                                                {"DatumReihenfolge", "TMJ"},
                                                {"DatumNullenOptional", "n"}}));
    EXPECT_EQ("20.12~29.02", vor2024.datumBereichNachIntern("20.12-29.02", "dd.MM", "~", 1));
    EXPECT_THROW(vor2024.datumBereichNachIntern("20.12-29.02", "dd.MM", "~", 0), std::runtime_error);
    const DatumsDarstellung jmt = darstellung("JMT", "n");
    EXPECT_EQ("01.01.2021~31.12.2021",
              jmt.datumBereichNachIntern("2021/01/01-2021/12/31", "dd.MM.yyyy", "~", 0));
    EXPECT_EQ("2021/01/01-2021/12/31",
              jmt.datumBereichNachDarstellung("01.01.2021~31.12.2021", "dd.MM.yyyy", "~", 0));
    EXPECT_EQ("-", jmt.getDatumBereichTrenner("~"));
    EXPECT_EQ("~", DatumsDarstellung(2021, DarstellungsInformation()).getDatumBereichTrenner("~"));
}

TEST(DatumsDarstellung, ConvertibilityAndLengths) {
    for (const char* r : {"TMJ", "TJM", "JMT"}) {
        EXPECT_TRUE(darstellung(r, "n", ".").isDatumKonvertierbar("dd.MM")) << r;
    }
    for (const char* r : {"MTJ", "MJT", "JTM"}) {
        EXPECT_FALSE(darstellung(r, "n", ".").isDatumKonvertierbar("dd.MM")) << r;
    }
    EXPECT_FALSE(darstellung("TMJ", "n", ".").isDatumKonvertierbar("dd.MM.yyyy"));
    EXPECT_FALSE(darstellung("TMJ", "n", "/").isDatumKonvertierbar("dd.MM"));

    const DatumsDarstellung ohne(2021, DarstellungsInformation());
    EXPECT_EQ(10, ohne.getDatumsFormatKennung("dd.MM.yyyy"));
    EXPECT_EQ(21, ohne.getDatumsFormatKennung("dd.MM.yyyy", "-"));
    const DatumsDarstellung kurz = darstellung("TMJ", "j");
    EXPECT_EQ(10, kurz.getDatumsFormatKennung("dd.MM.yyyy"));
    EXPECT_EQ(8, kurz.getDatumBereichFormatKennung("dd.MM.yyyy"));
    EXPECT_EQ(17, kurz.getDatumBereichFormatKennung("dd.MM.yyyy", "~"));
    EXPECT_EQ(6, darstellung("TMJ", "n", ".").getDatumsFormatKennung("dd.MM"));
}

TEST(DarstellungsKonverter, DefaultsWithoutSettings) {
    const DarstellungsKonverter k(',', DarstellungsInformation(), 2021);
    EXPECT_EQ(',', k.getDezimalTrenner());
    EXPECT_FALSE(k.isDezimalTrennerGesetzt());
    EXPECT_EQ(1, k.getDezimalTrennerArt());
    EXPECT_EQ("null", k.getWertWahr());
    EXPECT_EQ("null", k.getWertFalsch());
    EXPECT_FALSE(k.isKonvertiereSteuernummer());
    EXPECT_FALSE(k.isKonvertiereEnumerationen());
    // Without any setting even a text that no pattern fits passes unchanged.
    EXPECT_EQ("kein Datum", k.datumNachIntern("kein Datum", "dd.MM.yyyy", false));
    EXPECT_EQ("kein Datum", k.datumNachDarstellung("kein Datum", "dd.MM.yyyy", false));
    EXPECT_EQ("a-b", k.datumBereichNachIntern("a-b", "dd.MM.yyyy", "-", 0));
    EXPECT_EQ("a-b", k.datumBereichNachDarstellung("a-b", "dd.MM.yyyy", "-", 0));
    EXPECT_EQ("dd.MM.yyyy", k.getDarstellungsMuster("dd.MM.yyyy"));
    // A stored "null" is an entry: dates are then read.
    const DarstellungsKonverter mitNull(',', info({{"WertWahr", "null"}}), 2021);
    EXPECT_EQ("null", mitNull.getWertWahr());
    EXPECT_THROW(mitNull.datumNachDarstellung("kein Datum", "dd.MM.yyyy", false), std::runtime_error);
}

TEST(DarstellungsKonverter, ReadsSeparatorsTextsAndSwitches) {
    const DarstellungsKonverter k(',',
                                  info({{"DezimalTrenner", "."},
                                        {"WertWahr", "Ja"},
                                        {"KonvertiereEnumerationen", "J"},
                                        {"KonvertiereSteuernummer", "j"}}),
                                  2021);
    EXPECT_EQ('.', k.getDezimalTrenner());
    EXPECT_EQ(',', k.getInternerDezimalTrenner());
    EXPECT_TRUE(k.isDezimalTrennerGesetzt());
    EXPECT_EQ(0, k.getDezimalTrennerArt());
    EXPECT_EQ("\\.", DarstellungsKonverter::getDezimalTrennerMuster(0));
    EXPECT_EQ(",", DarstellungsKonverter::getDezimalTrennerMuster(1));
    EXPECT_EQ("Ja", k.getWertWahr());
    EXPECT_EQ("Ja", k.getDarstellungsWert("WertWahr"));
    EXPECT_FALSE(k.isKonvertiereEnumerationen());
    EXPECT_TRUE(k.isKonvertiereSteuernummer());
    // Only the decimal separator is given: dates are still read and written.
    EXPECT_EQ("24.12.2021", k.datumNachDarstellung("24.12.2021", "dd.MM.yyyy", false));
}

TEST(DarstellungsKonverter, RejectsDecimalSeparators) {
    for (const char* trenner : {";", "null", "", ".,"}) {
        try {
            DarstellungsKonverter(',', info({{"DezimalTrenner", trenner}}), 2021);
            ADD_FAILURE() << trenner;
        } catch (const UngueltigeDarstellungsInformationException& fehler) {
            EXPECT_EQ(std::string("Ungueltiger Dezimaltrenner '") + trenner + "' in Darstellungsinformation.",
                      fehler.what());
        }
    }
    // The date settings are checked first.
    try {
        DarstellungsKonverter(',', info({{"DezimalTrenner", ";"}, {"DatumTrenner", "/"}}), 2021);
        ADD_FAILURE();
    } catch (const UngueltigeDarstellungsInformationException& fehler) {
        EXPECT_EQ(KONSISTENZ, fehler.what());
    }
}
