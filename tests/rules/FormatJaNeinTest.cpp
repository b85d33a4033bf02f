#include <string>

#include <gtest/gtest.h>
#include <boost/any.hpp>

#include "rules/formats/FormatDefinitionJa.h"
#include "rules/formats/FormatDefinitionJaNein.h"
#include "tests/rules/FormatTestFakes.h"

using namespace sarvekrules_42_0;
using namespace formattest;

namespace {

struct Fall {
    const char* name;
    bool jaNein;
    const char* wertWahr;    // display setting, "null" for none
    const char* wertFalsch;  // display setting, "null" for none
    const char* wert;
    std::string key;
    std::string text;
};

const std::string NUR_X = "'$/A[1]/B$': Unzulässiges Zeichen: Es darf nur 'X' (für Ja) eingetragen werden.";
const std::string NUR_JA = "'$/A[1]/B$': Unzulässiges Zeichen: Es darf nur 'ja' (für Ja) eingetragen werden.";

const Fall FAELLE[] = {
    {"JaEigenerText", false, "null", "null", "X", "", ""},
    {"JaKleinbuchstabe", false, "null", "null", "x", "feldJaFalsch", NUR_X},
    {"JaLeer", false, "null", "null", "", "feldJaFalsch", NUR_X},
    {"JaAnzeigetext", false, "ja", "null", "ja", "", ""},
    {"JaEigenerTextBeiAnzeigetext", false, "ja", "null", "X", "feldJaFalsch", NUR_JA},
    {"JaNeinWahr", true, "null", "null", "true", "", ""},
    {"JaNeinFalsch", true, "null", "null", "false", "", ""},
    {"JaNeinAnderes", true, "null", "null", "yes", "feldJaNeinFalsch",
     "'$/A[1]/B$': Unzulässiges Zeichen: Es darf nur 'true' (für Ja) oder 'false' (für Nein) eingetragen "
     "werden."},
    {"JaNeinNurFalschKonfiguriert", true, "null", "nein", "true", "", ""},
    {"JaNeinKonfiguriertesFalsch", true, "null", "nein", "nein", "", ""},
    {"JaNeinEigenesFalschBeiKonfiguration", true, "null", "nein", "false", "feldJaNeinFalsch",
     "'$/A[1]/B$': Unzulässiges Zeichen: Es darf nur 'true' (für Ja) oder 'nein' (für Nein) eingetragen "
     "werden."},
};

class FormatJaNeinCheck : public ::testing::TestWithParam<Fall> {};

const FormatDefinitionJa JA(JaFormatSatz{"X"});
const FormatDefinitionJaNein JA_NEIN(JaNeinFormatSatz{"true", "false"});

void setzeTexte(FormatPruefung& pruefung, const char* wahr, const char* falsch) {
    DarstellungsInformation info;
    if (std::string(wahr) != "null") {
        info.putLeer("WertWahr", wahr);
    }
    if (std::string(falsch) != "null") {
        info.putLeer("WertFalsch", falsch);
    }
    pruefung.setzeDarstellung(info);
}

}  // namespace

TEST_P(FormatJaNeinCheck, ReportsAValueOtherThanTheDisplayTexts) {
    const Fall& fall = GetParam();
    FormatPruefung pruefung;
    setzeTexte(pruefung, fall.wertWahr, fall.wertFalsch);
    const IFormatDefinition& format = fall.jaNein ? static_cast<const IFormatDefinition&>(JA_NEIN) : JA;
    pruefung.erwarte(format, fall.wert, fall.key, fall.text);
}

INSTANTIATE_TEST_SUITE_P(Faelle, FormatJaNeinCheck, ::testing::ValuesIn(FAELLE), NachName());

TEST(FormatJaNein, PamoTexts) {
    FormatPruefung pruefung;
    pruefung.pruefe(JA, "x", false, true);
    EXPECT_EQ(pruefung.text(), "Der im Feld '$/A[1]/B$' enthaltene Wert darf nur 'X' (für Ja) sein.");
    pruefung.pruefe(JA_NEIN, "x", false, true);
    EXPECT_EQ(
        pruefung.text(),
        "Der im Feld '$/A[1]/B$' enthaltene Wert darf nur 'true' (für Ja) oder 'false' (für Nein) sein.");
}

TEST(FormatJa, ConvertsEveryValueToTheConfiguredText) {
    FormatPruefung mit;
    setzeTexte(mit, "ja", "null");
    FormatPruefung ohne;
    EXPECT_EQ(JA.convertValue("ja", mit.getKonverter(), false, nullptr), "X");
    EXPECT_EQ(JA.convertValue("irgendwas", mit.getKonverter(), false, nullptr), "X");
    EXPECT_EQ(JA.convertValue("X", mit.getKonverter(), true, nullptr), "ja");
    EXPECT_EQ(JA.convertValue("", mit.getKonverter(), true, nullptr), "");
    EXPECT_EQ(JA.convertValue("irgendwas", ohne.getKonverter(), false, nullptr), "irgendwas");
}

TEST(FormatJaNein, ConvertsOnlyTheKnownTexts) {
    FormatPruefung beide;
    setzeTexte(beide, "ja", "nein");
    FormatPruefung nurFalsch;
    setzeTexte(nurFalsch, "null", "nein");
    EXPECT_EQ(JA_NEIN.convertValue("true", beide.getKonverter(), true, nullptr), "ja");
    EXPECT_EQ(JA_NEIN.convertValue("false", beide.getKonverter(), true, nullptr), "nein");
    EXPECT_EQ(JA_NEIN.convertValue("vielleicht", beide.getKonverter(), true, nullptr), "vielleicht");
    EXPECT_EQ(JA_NEIN.convertValue("ja", beide.getKonverter(), false, nullptr), "true");
    EXPECT_EQ(JA_NEIN.convertValue("nein", beide.getKonverter(), false, nullptr), "false");
    EXPECT_EQ(JA_NEIN.convertValue("true", nurFalsch.getKonverter(), true, nullptr), "true");
    EXPECT_EQ(JA_NEIN.convertValue("false", nurFalsch.getKonverter(), true, nullptr), "nein");
    EXPECT_EQ(JA_NEIN.convertValue("nein", nurFalsch.getKonverter(), false, nullptr), "false");
}

TEST(FormatJaNein, TrueSortsFirst) {
    EXPECT_EQ(JA_NEIN.compareValues("true", "false"), -1);
    EXPECT_EQ(JA_NEIN.compareValues("true", "x"), -1);
    EXPECT_EQ(JA_NEIN.compareValues("false", "true"), 1);
    EXPECT_EQ(JA_NEIN.compareValues("false", "x"), 0);
    EXPECT_EQ(JA_NEIN.compareValues("true", "true"), 0);
    EXPECT_EQ(JA.compareValues("X", ""), 0);
}

TEST(FormatJaNein, Properties) {
    EXPECT_EQ(JA.getTypeId(), 4);
    EXPECT_EQ(boost::any_cast<std::string>(JA.getProperty("Feldtyp")), "Ja");
    EXPECT_EQ(boost::any_cast<std::string>(JA.getProperty("WertWahr")), "X");
    EXPECT_TRUE(JA.getProperty("WertFalsch").empty());
    EXPECT_EQ(boost::any_cast<int>(JA.getProperty("MinLaenge")), 1);
    EXPECT_EQ(boost::any_cast<int>(JA.getProperty("MaxLaenge")), 1);

    const FormatDefinitionJaNein format(JaNeinFormatSatz{"1", "00"});
    EXPECT_EQ(format.getTypeId(), 5);
    EXPECT_EQ(boost::any_cast<std::string>(format.getProperty("Feldtyp")), "JaNein");
    EXPECT_EQ(boost::any_cast<std::string>(format.getProperty("WertFalsch")), "00");
    EXPECT_EQ(boost::any_cast<int>(format.getProperty("MinLaenge")), 1);
    EXPECT_EQ(boost::any_cast<int>(format.getProperty("MaxLaenge")), 2);
    EXPECT_TRUE(format.getProperty("Unbekannt").empty());
    EXPECT_EQ(format.getFormatText(nullptr, DarstellungsInformation()), "");
}
