#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <boost/any.hpp>

#include "rules/base/ITableCache.h"
#include "rules/formats/FormatDefinitionString.h"
#include "tests/rules/FormatTestFakes.h"

using namespace sarvekrules_42_0;
using namespace formattest;

namespace {

const char* const AB_CODES[] = {"A", "B", nullptr};
const char* const JA_NEIN_TEXTE[] = {"Ja", "Nein", nullptr};
const char* const ZA_CODES[] = {"Z", "A", nullptr};

const FormatDefinitionString& zweiBisFuenf() {
    static const FormatDefinitionString format(StringFormatSatz{2, 5, 2, 5, "", "", false, false});
    return format;
}
const FormatDefinitionString& ohneMinimum() {
    static const FormatDefinitionString format(StringFormatSatz{-1, -1, -1, -1, "", "", false, false});
    return format;
}
const FormatDefinitionString& mitZeilenumbruch() {
    static const FormatDefinitionString format(StringFormatSatz{0, -1, 0, -1, nullptr, nullptr, true, true});
    return format;
}
const FormatDefinitionString& grossbuchstaben() {
    static const FormatDefinitionString format(
        StringFormatSatz{-1, 3, -1, 3, "[A-Z]+", "Wert $Feld.Wert$ in $Feld$ falsch", false, false});
    return format;
}
const FormatDefinitionString& musterOhneText() {
    static const FormatDefinitionString format(StringFormatSatz{-1, -1, -1, -1, "[0-9]+", "", false, false});
    return format;
}
// Backtracks without end on a value that ends in something else.
const FormatDefinitionString& rueckverfolgend() {
    static const FormatDefinitionString format(StringFormatSatz{-1, -1, -1, -1, "(a|a)+", "", false, false});
    return format;
}
const FormatDefinitionString& jaNeinListe() {
    static const FormatDefinitionString format(
        EnumerationFormatSatz{"", AB_CODES, JA_NEIN_TEXTE, nullptr, nullptr, ""});
    return format;
}
const FormatDefinitionString& mitEigenemText() {
    static const FormatDefinitionString format(
        EnumerationFormatSatz{"$Feld.Wert$ passt nicht", AB_CODES, nullptr, nullptr, nullptr, nullptr});
    return format;
}
const FormatDefinitionString& offeneListe() {
    static const FormatDefinitionString format(OffeneEnumerationFormatSatz{3, AB_CODES});
    return format;
}

struct Fall {
    const char* name;
    const FormatDefinitionString& (*format)();
    bool konvertiereEnumerationen;
    std::string wert;
    std::string key;
    std::string text;
};

const std::string ID_86 = "Das Feld '$/A[1]/B$' enthält einen ungültigen Wert.";

const Fall FAELLE[] = {
    {"ZuKurz", zweiBisFuenf, false, "a", "stringZuKurz",
     "Das Feld '$/A[1]/B$' muss mindestens 2 Zeichen enthalten."},
    {"ZuLang", zweiBisFuenf, false, "abcdef", "stringZuLang",
     "Das Feld '$/A[1]/B$' darf maximal 5 Zeichen enthalten."},
    {"UmlauteZaehlenAlsZeichen", zweiBisFuenf, false, "\xC3\xA4\xC3\xB6\xC3\xBC\xC3\xA4\xC3\xB6", "", ""},
    {"OhneMinimumLeer", ohneMinimum, false, "", "", ""},
    {"MinimumNullLeer", mitZeilenumbruch, false, "", "", ""},
    {"Wagenruecklauf", zweiBisFuenf, false, "a\rb", "stringMitNewline",
     "Das Feld '$/A[1]/B$' darf keine Zeilenumbrüche enthalten."},
    {"Zeilenvorschub", zweiBisFuenf, false, "a\nb", "stringMitNewline",
     "Das Feld '$/A[1]/B$' darf keine Zeilenumbrüche enthalten."},
    {"ZeilenumbruchErlaubt", mitZeilenumbruch, false, "a\r\nb", "", ""},
    {"MusterPasst", grossbuchstaben, false, "ABC", "", ""},
    {"MusterFalsch", grossbuchstaben, false, "abc", "stringFalschesMuster", "Wert abc in $/A[1]/B$ falsch"},
    {"MusterPasstLaengeNicht", grossbuchstaben, false, "ABCD", "stringZuLang",
     "Das Feld '$/A[1]/B$' darf maximal 3 Zeichen enthalten."},
    {"MusterOhneFehlertext", musterOhneText, false, "x", "stringFalschesMuster", ""},
    // The match limit ends the search: a finding, promptly.
    {"GrenzeErreicht", rueckverfolgend, false, std::string(99998, 'a') + "!", "stringFalschesMuster", ""},
    {"CodeOhneKonvertierung", jaNeinListe, false, "A", "", ""},
    {"AnzeigetextOhneKonvertierung", jaNeinListe, false, "Ja", "stringFalschesMuster", ID_86},
    {"AnzeigetextMitKonvertierung", jaNeinListe, true, "Ja", "", ""},
    {"CodeMitKonvertierung", jaNeinListe, true, "A", "stringFalschesMuster", ID_86},
    {"ListeOhneZeilenumbruch", jaNeinListe, false, "A\n", "stringFalschesMuster", ID_86},
    {"EigenerFehlertext", mitEigenemText, false, "C", "stringFalschesMuster", "C passt nicht"},
    {"OffeneListeNimmtAlles", offeneListe, false, "xyz", "", ""},
    {"OffeneListeZuLang", offeneListe, false, "abcd", "stringZuLang",
     "Das Feld '$/A[1]/B$' darf maximal 3 Zeichen enthalten."},
    {"OffeneListeOhneZeilenumbruch", offeneListe, false, "a\nb", "stringMitNewline",
     "Das Feld '$/A[1]/B$' darf keine Zeilenumbrüche enthalten."},
};

class FormatStringCheck : public ::testing::TestWithParam<Fall> {};

}  // namespace

TEST_P(FormatStringCheck, ReportsTheFirstFinding) {
    const Fall& fall = GetParam();
    FormatPruefung pruefung;
    pruefung.setzeDarstellung({{"KonvertiereEnumerationen", fall.konvertiereEnumerationen ? "j" : "n"}});
    pruefung.erwarte(fall.format(), fall.wert, fall.key, fall.text);
}

INSTANTIATE_TEST_SUITE_P(Faelle, FormatStringCheck, ::testing::ValuesIn(FAELLE), NachName());

TEST(FormatString, PamoSelectsTheTextOfAnInvalidValueFromItsLookup) {
    FormatPruefung pruefung;
    EXPECT_EQ(pruefung.pruefe(jaNeinListe(), "C", false, true), 1);
    EXPECT_EQ(pruefung.text(), ID_86);
    EXPECT_EQ(jaNeinListe().getFehlertext(true), "Das Feld '$Feld$' enthält einen ungültigen Wert.");
    EXPECT_EQ(mitEigenemText().getFehlertext(false), "$Feld.Wert$ passt nicht");
}

TEST(FormatString, AFaultyPatternSurfacesAtCheckTime) {
    const FormatDefinitionString format(StringFormatSatz{-1, -1, -1, -1, "(", "", false, false});
    FormatPruefung pruefung;
    try {
        pruefung.pruefe(format, "x");
        FAIL() << "no exception";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "Pattern ( nicht valide");
    }
}

TEST(FormatString, PropertiesOfATextField) {
    EXPECT_EQ(ohneMinimum().getTypeId(), 1);
    EXPECT_EQ(boost::any_cast<std::string>(ohneMinimum().getProperty("Feldtyp")), "String");
    EXPECT_EQ(boost::any_cast<int>(ohneMinimum().getProperty("MinLaenge")), 1);
    EXPECT_EQ(boost::any_cast<int>(zweiBisFuenf().getProperty("MinLaenge")), 2);
    EXPECT_EQ(boost::any_cast<int>(zweiBisFuenf().getProperty("MaxLaenge")), 5);
    EXPECT_TRUE(ohneMinimum().getProperty("Muster").empty());
    EXPECT_TRUE(ohneMinimum().getProperty("Fehlertext").empty());
    EXPECT_EQ(boost::any_cast<std::string>(grossbuchstaben().getProperty("Muster")), "[A-Z]+");
    EXPECT_TRUE(boost::any_cast<bool>(mitZeilenumbruch().getProperty("Zeilenumbruch")));
    EXPECT_TRUE(boost::any_cast<bool>(mitZeilenumbruch().getProperty("NoValueValidation")));
    EXPECT_TRUE(mitZeilenumbruch().isOhneKonvertierung());
    EXPECT_TRUE(ohneMinimum().getProperty("EnumerationWerte").empty());
    EXPECT_TRUE(ohneMinimum().getProperty("Unbekannt").empty());
    EXPECT_EQ(ohneMinimum().getFormatText(nullptr, DarstellungsInformation()), "");
}

TEST(FormatString, PropertiesOfEnumerations) {
    EXPECT_EQ(boost::any_cast<std::string>(jaNeinListe().getProperty("Feldtyp")), "Enumeration");
    EXPECT_EQ(boost::any_cast<std::vector<std::string>>(jaNeinListe().getProperty("EnumerationWerte")),
              (std::vector<std::string>{"A", "B"}));
    EXPECT_EQ(
        boost::any_cast<std::vector<std::string>>(jaNeinListe().getProperty("EnumerationOberflaechenwerte")),
        (std::vector<std::string>{"Ja", "Nein"}));
    EXPECT_EQ(boost::any_cast<int>(jaNeinListe().getProperty("MinLaenge")), 1);
    EXPECT_TRUE(jaNeinListe().getProperty("Zeilenumbruch").empty());
    EXPECT_TRUE(jaNeinListe().getProperty("SValue").empty());
    EXPECT_EQ(jaNeinListe().getMinLaenge(), -1);
    EXPECT_EQ(jaNeinListe().getMaxLaenge(), -1);
    EXPECT_EQ(boost::any_cast<std::string>(offeneListe().getProperty("Feldtyp")),
              "NichtAbgeschlosseneEnumeration");
    EXPECT_EQ(offeneListe().getMaxLaenge(), 3);
    EXPECT_EQ(boost::any_cast<int>(offeneListe().getProperty("MaxLaenge")), 3);

    const FormatDefinitionString mitSValue(
        EnumerationFormatSatz{"", AB_CODES, nullptr, nullptr, nullptr, "B"});
    EXPECT_EQ(boost::any_cast<std::string>(mitSValue.getProperty("SValue")), "B");
    EXPECT_TRUE(mitSValue.getProperty("EnumerationOberflaechenwerte").empty());
}

TEST(FormatString, CategoryCellsAreDistributedByCodeAndCategory) {
    const char* const kategorien[] = {"Farbe", "Form", nullptr};
    const char* const zellen[] = {"rot", "rund", "blau", "eckig", nullptr};
    const FormatDefinitionString format(EnumerationFormatSatz{"", AB_CODES, nullptr, kategorien, zellen, ""});
    EXPECT_EQ(format.getEnumerationTabellenWert("B", "Farbe"), "blau");
    EXPECT_EQ(format.getEnumerationTabellenWert("A", "Form"), "rund");
    EXPECT_EQ(format.getEnumerationTabellenWert("A", "Groesse"), "");
    EXPECT_EQ(format.getEnumerationTabellenWert("C", "Farbe"), "");
    const auto werte = boost::any_cast<std::map<std::string, std::map<std::string, std::string>>>(
        format.getProperty("EnumerationCategoryValues"));
    EXPECT_EQ(werte.at("A").at("Farbe"), "rot");

    const char* const zuWenige[] = {"rot", "rund", "blau", nullptr};
    EXPECT_THROW(
        FormatDefinitionString(EnumerationFormatSatz{"", AB_CODES, nullptr, kategorien, zuWenige, ""}),
        std::out_of_range);
}

TEST(FormatString, ComparesEnumerationsByListPositionAndTextsCaseBlind) {
    const FormatDefinitionString format(EnumerationFormatSatz{"", ZA_CODES, nullptr, nullptr, nullptr, ""});
    struct Vergleich {
        const IFormatDefinition& format;
        const char* a;
        const char* b;
        int erwartet;
    } const faelle[] = {
        {format, "Z", "A", -1},
        {format, "A", "Z", 1},
        {format, "A", "A", 0},
        {format, "X", "Y", 0},
        {format, "A", "X", -1},
        {ohneMinimum(), "abc", "ABD", -1},
        {ohneMinimum(), "abc", "ABC", 0},
        {ohneMinimum(), "ab", "abc", -1},
        {ohneMinimum(), "b", "A", 1},
        {offeneListe(), "B", "A", 1},
    };
    for (const Vergleich& fall : faelle) {
        EXPECT_EQ(fall.format.compareValues(fall.a, fall.b), fall.erwartet) << fall.a << " " << fall.b;
    }
}

TEST(FormatString, ConvertsCodesOnlyWhenTheDisplayAsksForIt) {
    FormatPruefung mit;
    mit.setzeDarstellung({{"KonvertiereEnumerationen", "j"}});
    FormatPruefung ohne;
    EXPECT_EQ(jaNeinListe().convertValue("A", mit.getKonverter(), true, nullptr), "Ja");
    EXPECT_EQ(jaNeinListe().convertValue("Nein", mit.getKonverter(), false, nullptr), "B");
    EXPECT_EQ(jaNeinListe().convertValue("C", mit.getKonverter(), true, nullptr), "C");
    EXPECT_EQ(jaNeinListe().convertValue("A", ohne.getKonverter(), true, nullptr), "A");
    EXPECT_EQ(mitEigenemText().convertValue("A", mit.getKonverter(), true, nullptr), "A");
}

// Display-table enumerations read their codes from the table cache.
class FormatStringTabelle : public ::testing::Test {
protected:
    void SetUp() override {
        quelle.add("Farben",
                   "Code;Code_Display;Code.Farbe;Gruppe\n"
                   "A;Alpha;rot;g1\n"
                   "B;Beta;blau;g2\n"
                   "C;Gamma;gruen;g1\n"
                   "A;Alpha2;lila;g1\n");
        quelle.add("Ohne", "K\n \nx\n");
        quelle.add("KurzeAnzeige", "Code;Code_Display;Code\n1;eins;2\n");
        quelle.add("LangeAnzeige", "Code;Code_Display;Code_Display\n1;eins;uno\n");
        cache = std::make_unique<ITableCache>(quelle.get());
    }

    FormatDefinitionString format(const char* tabelle, const char* spalte = "Code") const {
        return FormatDefinitionString(TabellenEnumerationFormatSatz{"", tabelle, spalte, GRUPPE}, *cache);
    }

    static constexpr const char* GRUPPE[] = {"Gruppe", nullptr};
    TabellenQuelle quelle;
    std::unique_ptr<ITableCache> cache;
};

TEST_F(FormatStringTabelle, CodesAndDisplayTextsComeFromTheTable) {
    const FormatDefinitionString farben = format("Farben");
    EXPECT_EQ(boost::any_cast<std::vector<std::string>>(farben.getProperty("EnumerationWerte")),
              (std::vector<std::string>{"A", "B", "C"}));
    EXPECT_EQ(boost::any_cast<std::vector<std::string>>(farben.getProperty("EnumerationOberflaechenwerte")),
              (std::vector<std::string>{"Alpha", "Beta", "Gamma", "Alpha2"}));
    FormatPruefung pruefung;
    pruefung.setzeDarstellung({{"KonvertiereEnumerationen", "j"}});
    // The first pair of a repeated code stays.
    EXPECT_EQ(farben.convertValue("A", pruefung.getKonverter(), true, nullptr), "Alpha");
    EXPECT_EQ(farben.convertValue("Alpha2", pruefung.getKonverter(), false, nullptr), "A");
    EXPECT_EQ(pruefung.pruefe(farben, "Beta"), 0);
    EXPECT_EQ(pruefung.pruefe(farben, "B"), 1);
    EXPECT_EQ(pruefung.key(), "stringFalschesMuster");
    EXPECT_EQ(boost::any_cast<std::string>(farben.getProperty("Fehlertext")), "");
    EXPECT_EQ(boost::any_cast<std::string>(farben.getProperty("Muster")), "");
    EXPECT_EQ(boost::any_cast<int>(farben.getProperty("MinLaenge")), 1);
}

TEST_F(FormatStringTabelle, AttributeCellsAndRowsByCategory) {
    const FormatDefinitionString farben = format("Farben");
    EXPECT_EQ(farben.getSchluesselSpalte(), "Code");
    EXPECT_EQ(farben.getKategorieSpalten(), std::vector<std::string>{"Gruppe"});
    EXPECT_EQ(farben.getEnumerationTabellenWert("B", "Farbe"), "blau");
    EXPECT_EQ(farben.getEnumerationTabellenWert("A", "Farbe"), "rot");
    EXPECT_EQ(farben.getEnumerationTabellenWert("X", "Farbe"), "");
    EXPECT_EQ(farben.getEnumerationTabellenWert("A", "Fehlt"), "");

    const auto& zeilen = farben.getZeilenFuerKategorien({"g1"});
    ASSERT_EQ(zeilen.size(), 3u);
    EXPECT_EQ(zeilen[1], (FormatDefinitionString::Zeile{
                             {"Code", "C"}, {"Code.Farbe", "gruen"}, {"Code_Display", "Gamma"}}));
    EXPECT_TRUE(farben.getZeilenFuerKategorien({"g9"}).empty());
    std::set<std::string> werte;
    farben.getWerteFuerKategorien(werte, {"g1"});
    EXPECT_EQ(werte, (std::set<std::string>{"A", "C"}));
}

TEST_F(FormatStringTabelle, AnEmptyCodeMakesTheEmptyValueTooShort) {
    const FormatDefinitionString ohne(TabellenEnumerationFormatSatz{"", "Ohne", "K", nullptr}, *cache);
    FormatPruefung pruefung;
    EXPECT_EQ(pruefung.pruefe(ohne, ""), 1);
    EXPECT_EQ(pruefung.key(), "stringZuKurz");
    EXPECT_EQ(pruefung.text(), "Das Feld '$/A[1]/B$' muss mindestens 1 Zeichen enthalten.");
    EXPECT_EQ(pruefung.pruefe(ohne, "x"), 0);
}

TEST_F(FormatStringTabelle, FaultyTableDataThrowFromTheConstructor) {
    try {
        format("Fehlt");
        FAIL() << "no exception";
    } catch (const std::out_of_range& e) {
        EXPECT_STREQ(e.what(), "invalid map<K, T> key");
    }
    EXPECT_THROW(format("Farben", "Nix"), std::out_of_range);
    EXPECT_THROW(format("Ohne", "K"), std::out_of_range);  // no column "Gruppe"
    EXPECT_THROW(
        FormatDefinitionString(TabellenEnumerationFormatSatz{"", "KurzeAnzeige", "Code", nullptr}, *cache),
        std::out_of_range);
    try {
        FormatDefinitionString(TabellenEnumerationFormatSatz{"", "LangeAnzeige", "Code", nullptr}, *cache);
        FAIL() << "no exception";
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "Inconsistent table for columns Code and Code_Display");
    }
}
