#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "rules/base/DarstellungsInformation.h"
#include "rules/formats/FormatDefinitionFactory.h"
#include "rules/formats/FormatDefinitionString.h"
#include "rules/formats/FormatDefinitionZahl.h"
#include "rules/interfaces/IMetaFeld.h"
#include "rules/interfaces/IMetaRegel.h"
#include "rules/interfaces/IXMLReader.h"
#include "rules/interfaces/MetaEigenschaftsTypen.h"
#include "rules/meta/IdentifierListe.h"
#include "rules/meta/MetaDatenartVZApp.h"
#include "rules/meta/MetaFeld.h"
#include "rules/meta/MetaFunktionen.h"
#include "tests/rules/FehlerText.h"
#include "tests/support/KleineDatenartSaetze.h"
#include "tests/support/TestDatenart.h"

using namespace sarvekrules_42_0;

namespace {

using testsupport::zahlFeld;

const char* const KEINE_WERTE[] = {nullptr};
const EnumerationFormatSatz LEER{"", KEINE_WERTE, nullptr, nullptr, nullptr, ""};

// The records of a small Datenart, changed by each case before it is built.
struct Aufbau {
    DatenartDeskriptor datenart = testsupport::kleinerDatenartSatz();
    std::vector<ContainerDeskriptor> container{{"/V", 2, nullptr, -1, ""}};
    std::vector<FeldDeskriptor> felder{zahlFeld(1, "F", "/V/F")};
    std::vector<RegelDeskriptor> regeln;

    std::unique_ptr<MetaDatenartVZApp> baue() {
        container.push_back({nullptr, 0, nullptr, 0, nullptr});
        felder.push_back(testsupport::FELD_ENDE);
        regeln.push_back(testsupport::REGEL_ENDE);
        const FeldDeskriptor* const feldGruppen[] = {felder.data(), nullptr};
        const RegelDeskriptor* const regelGruppen[] = {regeln.data(), nullptr};
        return std::make_unique<MetaDatenartVZApp>(&datenart, feldGruppen, regelGruppen, container.data(),
                                                   nullptr);
    }
};

std::string codeerzeugung(const std::function<void()>& aufruf) {
    const std::string text = fehlerText(aufruf);
    const std::string anfang = "Fehlerhafte Codeerzeugung: ";
    return text.rfind(anfang, 0) == 0 ? "ja" : text;
}

RegelFeldReferenz referenz(int32_t nummer, const RegelFeldReferenz* andere) {
    return RegelFeldReferenz{nummer, "1", -2, nullptr, andere};
}

// A format that claims a date type without being a date format.
class FalschesDatum : public IFormatDefinition {
public:
    explicit FalschesDatum(std::string typ) : typ(std::move(typ)) {}
    int checkValue(const FormatCheckContext&, const IMetaDataValidierung*) const override { return 0; }
    const boost::any& getProperty(const std::string& key) const override {
        static const boost::any leer;
        return key == "Feldtyp" ? typ : leer;
    }
    int getTypeId() const override { return FORMAT_DATUM; }
    int compareValues(const std::string&, const std::string&) const override { return 0; }

private:
    boost::any typ;
};

}  // namespace

TEST(MetaDatenartAufbau, NameUndEigenschaftenNachDemSatz) {
    Aufbau vzBasiert;
    EXPECT_EQ(vzBasiert.baue()->getName(), "A_D_2021_1");
    Aufbau mitAppVersion;
    mitAppVersion.datenart.vzBasiert = false;
    EXPECT_EQ(mitAppVersion.baue()->getName(), "A_D_3.2_1");
    Aufbau fuenfStellen;
    fuenfStellen.datenart.vz = 12345;
    EXPECT_EQ(fuenfStellen.baue()->getName(), "A_D_12345_1");

    Aufbau ohne;
    ohne.datenart.vz = 0;
    ohne.datenart.appVersion = nullptr;
    const auto datenart = ohne.baue();
    for (const char* leer : {"VZ", "BaseYear", "MaxAnzahlUSB", "AppVersion"}) {
        EXPECT_TRUE(datenart->getWert(leer).empty()) << leer;
    }
    EXPECT_EQ(datenart->getSchluessel().size(), 41u);
    EXPECT_FALSE(liesEigenschaft<bool>(*datenart, "IndexFields"));
    EXPECT_EQ(
        fehlerText([&] { datenart->getTableCache(); }),
        "MetaDatenartVZApp::getTableCache() has been called although the generated code has not provided "
        "any ITableCache. This should not happen.");

    Aufbau ziel;
    ziel.datenart.istZieldatenart = true;
    EXPECT_EQ(ziel.baue()->getSchluessel().size(), 44u);

    Aufbau jahr1399;
    jahr1399.datenart.jahr = 1399;
    EXPECT_THROW(jahr1399.baue(), std::out_of_range);
}

TEST(MetaDatenartAufbau, DoppeltePfadeBleibenImBesitz) {
    int geloescht = 0;
    Aufbau doppelt;
    doppelt.container.push_back({"/V", 3, nullptr, -1, ""});
    doppelt.felder.push_back(zahlFeld(2, "F", "/V/F", 4));
    const RegelFeldReferenz erstes[] = {referenz(1, nullptr)};
    doppelt.regeln.push_back({"R", "/V/R", "1", "t", "a", 1, erstes, "F"});
    doppelt.regeln.push_back({"R", "/V/R", "2", "t", "a", 1, erstes, "F"});
    {
        const auto datenart = doppelt.baue();
        datenart->setXMLReader(new testsupport::ZaehlenderXMLReader(geloescht));
        datenart->setXMLWriter(new testsupport::ZaehlenderXMLWriter(geloescht));
        // The index names the later object; the first stays where it is
        // listed.
        const IMetaFeld* feld = datenart->getMetaFeld("/V/F");
        EXPECT_EQ(liesEigenschaft<MetaFeldTypen::MaxZeile>(*feld, "MaxZeile"), 4L);
        EXPECT_EQ(datenart->getMetaFeldNachValidierung(1)->getName(), "F");
        EXPECT_NE(datenart->getMetaFeldNachValidierung(1), feld);
        EXPECT_EQ(
            liesEigenschaft<MetaContainerTypen::MaxIndex>(*datenart->getMetaContainer("/V"), "MaxIndex"), 3L);
        EXPECT_EQ(liesEigenschaft<MetaDatenartVZAppTypen::ContainerListe>(*datenart, "ContainerListe").size(),
                  2u);
        EXPECT_EQ(liesEigenschaft<std::string>(*datenart->getMetaRegel("R"), "Fehlercode"), "2");
    }
    EXPECT_EQ(geloescht, 2);
}

TEST(MetaDatenartAufbau, VordruckOhneUsbText) {
    Aufbau aufbau;
    aufbau.container[0].usbIndexFeld = nullptr;
    const auto datenart = aufbau.baue();
    EXPECT_TRUE(datenart->getMetaDataValidierung()->getUsbIndexFelder().empty());
    EXPECT_EQ(
        liesEigenschaft<MetaContainerTypen::USBIndexFeld>(*datenart->getMetaContainer("/V"), "USBIndexFeld"),
        nullptr);
}

TEST(MetaDatenartAufbau, FehlerhafteCodeerzeugung) {
    const RegelFeldReferenz unbekannt = referenz(99, nullptr);
    const RegelFeldReferenz aufUnbekannt[] = {referenz(1, &unbekannt)};
    RegelFeldReferenz kreis = referenz(1, nullptr);
    kreis.semantischeReferenz = &kreis;
    const SbKzEintrag eintrag[] = {{{1, 1, 1, 1, 1}, "a", "b"}};
    const SbKzEintrag ohneText[] = {{{1, 1, 1, 1, 1}, nullptr, "b"}};
    const struct {
        const char* name;
        std::function<void(Aufbau&)> aendere;
    } faelle[] = {
        {"Feld ohne Elterncontainer", [](Aufbau& a) { a.felder.push_back(zahlFeld(2, "G", "/V/X/G")); }},
        {"Feld ohne Vordruck", [](Aufbau& a) { a.felder.push_back(zahlFeld(2, "G", "/Q/G")); }},
        {"Feld ohne fuehrenden Schraegstrich",
         [](Aufbau& a) { a.felder.push_back(zahlFeld(2, "G", "V/G")); }},
        {"Container ohne Eltern",
         [](Aufbau& a) {
             a.container.push_back({"/Z/G", 1, nullptr, -1, nullptr});
         }},
        {"Container ohne Schraegstrich",
         [](Aufbau& a) {
             a.container.push_back({"Z", 1, nullptr, -1, ""});
         }},
        {"Regel ohne Container",
         [](Aufbau& a) {
             a.regeln.push_back({"R", "/V/X/R", "1", "t", "a", 0, nullptr, "F"});
         }},
        {"sechste SbKz-Ebene",
         [&eintrag](Aufbau& a) {
             a.container = {{"/A", 2, nullptr, -1, ""},
                            {"/A/B", 2, nullptr, -1, nullptr},
                            {"/A/B/C", 2, nullptr, -1, nullptr},
                            {"/A/B/C/D", 2, nullptr, -1, nullptr},
                            {"/A/B/C/D/E", 2, nullptr, -1, nullptr}};
             FeldDeskriptor f = zahlFeld(1, "F", "/A/B/C/D/E/F", 2);
             f.anzahlSbKz = 1;
             f.sbKz = eintrag;
             a.felder = {f};
         }},
        {"Enumeration ohne Werte",
         [](Aufbau& a) {
             a.felder[0].formatArt = FORMAT_ART_ENUMERATION;
             a.felder[0].formatSatz = &LEER;
         }},
        {"Referenz auf unbekanntes Feld",
         [&aufUnbekannt](Aufbau& a) {
             a.regeln.push_back({"R", "/V/R", "1", "t", "a", 1, aufUnbekannt, "F"});
         }},
        {"Referenz im Kreis",
         [&kreis](Aufbau& a) {
             a.regeln.push_back({"R", "/V/R", "1", "t", "a", 1, &kreis, "F"});
         }},
        {"Feld ohne UniqueName", [](Aufbau& a) { a.felder[0].uniqueName = nullptr; }},
        {"Feld ohne Drucktext", [](Aufbau& a) { a.felder[0].druckText = nullptr; }},
        {"Pflichtfeldliste fehlt", [](Aufbau& a) { a.felder[0].anzahlPflichtfeld = 2; }},
        {"SbKz-Tabelle fehlt", [](Aufbau& a) { a.felder[0].anzahlSbKz = 1; }},
        {"SbKz-Text fehlt",
         [&ohneText](Aufbau& a) {
             a.felder[0].anzahlSbKz = 1;
             a.felder[0].sbKz = ohneText;
         }},
        {"Regel ohne Fehlerfeld",
         [](Aufbau& a) {
             a.regeln.push_back({"R", "/V/R", "1", "t", "a", 0, nullptr, nullptr});
         }},
        {"Datenart ohne LangName", [](Aufbau& a) { a.datenart.langName = nullptr; }},
        {"Datenart ohne Bedingungen", [](Aufbau& a) { a.datenart.applikationsBedingungen = nullptr; }},
    };
    for (const auto& fall : faelle) {
        Aufbau aufbau;
        fall.aendere(aufbau);
        // Enumeration lengths are computed on request.
        EXPECT_EQ(codeerzeugung([&] { aufbau.baue()->getMetaFeld("F")->getWert("MaxLaenge"); }), "ja")
            << fall.name;
    }
}

TEST(MetaDatenartAufbau, IndexFeldUnterhalbDesSbKzSchluessels) {
    // The index field lies two levels deeper than the field, so the place
    // it selects is outside the field's key.
    const char* const werte[] = {"A", nullptr};
    const EnumerationFormatSatz art{"", werte, nullptr, nullptr, nullptr, ""};
    const SbKzEintrag eintrag[] = {{{1, 0, 0, 0, 0}, "a", "b"}};
    Aufbau aufbau;
    aufbau.container.push_back({"/V/G", 2, nullptr, -1, nullptr});
    aufbau.container.push_back({"/V/G/H", 2, nullptr, -1, nullptr});
    FeldDeskriptor index = zahlFeld(2, "Art", "/V/G/H/Art");
    index.formatArt = FORMAT_ART_ENUMERATION;
    index.formatSatz = &art;
    aufbau.felder.push_back(index);
    aufbau.felder[0].indexFieldRequired4SbKzQuery = "Art";
    aufbau.felder[0].anzahlSbKz = 1;
    aufbau.felder[0].sbKz = eintrag;
    const auto datenart = aufbau.baue();
    EXPECT_EQ(codeerzeugung([&] { datenart->getMetaFeld("F")->getSbKzText({1, 1}, "A"); }), "ja");
}

TEST(MetaDatenartAufbau, FeldOhneFormat) {
    // A kind outside 0 to 9 gives no format.
    Aufbau aufbau;
    aufbau.felder[0].formatArt = 10;
    const auto datenart = aufbau.baue();
    const IMetaFeld& ohne = *datenart->getMetaFeld("F");
    EXPECT_EQ(datenart->getFormatDefinition("F"), nullptr);
    EXPECT_FALSE(istZahlFormat("F", datenart->getMetaDataValidierung()));
    EXPECT_EQ(codeerzeugung([&] { ohne.getWert("Feldtyp"); }), "ja");
    EXPECT_EQ(codeerzeugung([&] { ohne.konvertiere("x", nullptr, true, nullptr); }), "ja");
    EXPECT_EQ(codeerzeugung([&] { ohne.getWertParams("Validierung", {boost::any(std::string("x"))}); }),
              "ja");
    // Its record properties stay readable.
    EXPECT_EQ(liesEigenschaft<std::string>(ohne, "PfadName"), "/V/F");
}

TEST(MetaDatenartAufbau, FehlerhafteCodeerzeugungBeimAbfragen) {
    testsupport::TestDatenart test;
    const MetaDatenartVZApp& datenart = test.datenart();
    const IMetaFeld& betrag = *datenart.getMetaFeld("Betrag");
    EXPECT_EQ(codeerzeugung([&] { betrag.getWertParams("WertZuordnung", {}); }), "ja");
    const IMetaFeld* keinZiel = nullptr;
    EXPECT_EQ(codeerzeugung([&] {
                  betrag.getWertParams(
                      "WertTransformation",
                      {boost::any(std::string("1")), boost::any(keinZiel), boost::any(std::string("NONE")),
                       boost::any(std::string()), boost::any(false)});
              }),
              "ja");
    EXPECT_EQ(codeerzeugung([&] { enumerationTabellenWert(&test.meta(), "Betrag", "1", "x"); }), "ja");
    EXPECT_EQ(codeerzeugung([&] { enumerationTabellenWert(&test.meta(), "Fehlt", "1", "x"); }), "ja");
    EXPECT_EQ(codeerzeugung([] { parseIdentifierListe("A[1];B"); }), "ja");

    // A repetition position outside the SbKz key.
    FeldDeskriptor satz = zahlFeld(20, "S", "/V/S");
    const int32_t ausserhalb[] = {5};
    const SbKzEintrag eintrag[] = {{{1, 0, 0, 0, 0}, "a", "b"}};
    satz.anzahlSbKz = 1;
    satz.sbKz = eintrag;
    satz.anzahlSbKzRepetition1 = 1;
    satz.sbKzRepetition1 = ausserhalb;
    MetaFeld feld(&test.datenart(), satz);
    feld.setzeMaxIndices(&test.datenart());
    EXPECT_EQ(codeerzeugung([&] { feld.getSbKzText({1, 1}, ""); }), "ja");

    for (const char* typ : {"Datum", "DatumBereich"}) {
        const MetaFeld feld(&test.datenart(), zahlFeld(21, "D", "/V/D"),
                            std::make_unique<FalschesDatum>(typ));
        EXPECT_EQ(codeerzeugung([&] { feld.laengeMitDarstellung(DarstellungsInformation(), "MaxLaenge"); }),
                  "ja")
            << typ;
    }
}
