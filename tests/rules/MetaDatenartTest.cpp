#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <boost/date_time/posix_time/posix_time_types.hpp>

#include "rules/formats/FormatDefinitionString.h"
#include "rules/interfaces/IMetaFeld.h"
#include "rules/interfaces/IMetaRegel.h"
#include "rules/interfaces/MetaEigenschaftsTypen.h"
#include "rules/meta/MetaContainer.h"
#include "rules/meta/MetaDatenartVZApp.h"
#include "rules/meta/MetaFeld.h"
#include "rules/meta/RtInternalIdentifier.h"
#include "tests/rules/FehlerText.h"
#include "tests/support/TestDatenart.h"

using namespace sarvekrules_42_0;
using testsupport::QuellTestDatenart;
using testsupport::TestDatenart;

namespace {

using D = MetaDatenartVZAppTypen;

const IMetaFeld* feld(const MetaDatenartVZApp& datenart, const std::string& name) {
    return boost::any_cast<const IMetaFeld*>(datenart.getWertParams("MetaFeld", {boost::any(name)}));
}

const IMetaContainer* container(const MetaDatenartVZApp& datenart, const std::string& pfad) {
    return boost::any_cast<const IMetaContainer*>(
        datenart.getWertParams("MetaContainer", {boost::any(pfad)}));
}

template <typename T>
T wert(const IMetaEntity& entity, const std::string& key) {
    return liesEigenschaft<T>(entity, key);
}

}  // namespace

class MetaDatenartTest : public ::testing::Test {
protected:
    TestDatenart test;
    const MetaDatenartVZApp& datenart = test.datenart();
};

TEST_F(MetaDatenartTest, NameUndEigenschaftenMitIhremTyp) {
    EXPECT_EQ(datenart.getName(), "ESt_TestArt_2021_1");
    EXPECT_EQ(wert<D::Datenart>(datenart, "Datenart"), "TestArt");
    EXPECT_EQ(wert<D::LangName>(datenart, "LangName"), "Test-Datenart");
    EXPECT_EQ(wert<D::VZ>(datenart, "VZ"), "2021");
    EXPECT_EQ(wert<D::BaseYear>(datenart, "BaseYear"), "2021");
    EXPECT_EQ(wert<D::AppVersion>(datenart, "AppVersion"), "3.2");
    EXPECT_EQ(wert<D::VZFuerDatumsErgaenzung>(datenart, "VZFuerDatumsErgaenzung"),
              boost::posix_time::ptime(boost::gregorian::date(2021, 1, 1)));
    EXPECT_EQ(wert<D::Anwendung>(datenart, "Anwendung"), "ESt");
    EXPECT_EQ(wert<D::Version>(datenart, "Version"), "V1");
    EXPECT_EQ(wert<D::WZVersion>(datenart, "WZVersion"), "1");
    EXPECT_EQ(wert<D::BranchUrsprung>(datenart, "BranchUrsprung"), "main");
    EXPECT_EQ(wert<D::Dezimaltrenner>(datenart, "Dezimaltrenner"), ',');
    EXPECT_TRUE(wert<D::VZbasiert>(datenart, "VZbasiert"));
    EXPECT_EQ(wert<D::ContainerListe>(datenart, "ContainerListe"),
              (D::ContainerListe{container(datenart, "/V"), container(datenart, "/W")}));
    EXPECT_EQ(wert<D::ApplikationsBedingungen>(datenart, "ApplikationsBedingungen"),
              D::ApplikationsBedingungen{"Bedingung1"});
    EXPECT_EQ(wert<D::MaxAnzahlUSB>(datenart, "MaxAnzahlUSB"), 5L);
    EXPECT_EQ(wert<D::WZServletname>(datenart, "WZServletname"), "servlet");
    EXPECT_EQ(wert<D::WZHostname>(datenart, "WZHostname"), "host");
    EXPECT_TRUE(wert<D::Feldnamen_Eindeutig>(datenart, "Feldnamen_Eindeutig"));
    EXPECT_TRUE(wert<D::MitOberflaeche>(datenart, "MitOberflaeche"));
    EXPECT_FALSE(wert<D::Teilgenerierung>(datenart, "Teilgenerierung"));
    EXPECT_FALSE(wert<D::Jahressteuer>(datenart, "Jahressteuer"));
    EXPECT_TRUE(wert<D::isWithFkCheck>(datenart, "isWithFkCheck"));
    EXPECT_NE(wert<D::XMLReader>(datenart, "XMLReader"), nullptr);
    EXPECT_NE(wert<D::XMLWriter>(datenart, "XMLWriter"), nullptr);
    const D::SortInfo sortInfo{{"/V/G", {{"Art", SORT_AUFSTEIGEND}, {"Betrag", SortOrder{1}}}}};
    EXPECT_EQ(wert<D::SortInfo>(datenart, "SortInfo"), sortInfo);
    EXPECT_TRUE(wert<D::IndexFields>(datenart, "IndexFields"));
    EXPECT_FALSE(wert<D::eXMLRootGroupLevelAsRoot>(datenart, "eXMLRootGroupLevelAsRoot"));
    EXPECT_EQ(wert<D::eXMLRootElementName>(datenart, "eXMLRootElementName"), "Root");
    EXPECT_EQ(wert<D::eXMLSchemaSpecificationVersion>(datenart, "eXMLSchemaSpecificationVersion"), "1.0");
    EXPECT_EQ(wert<D::DVLNamespace>(datenart, "DVLNamespace"), "urn:dvl");
    EXPECT_EQ(wert<D::AnhaengeVersion>(datenart, "AnhaengeVersion"), "A1");
    EXPECT_EQ(wert<D::AnhaengeNamespace>(datenart, "AnhaengeNamespace"), "urn:anhaenge");
    EXPECT_FALSE(wert<D::A12DV>(datenart, "A12DV"));
    for (const char* leer : {"AdditivPflichtfeld", "QuellDatenarten", "ZielDatenart"}) {
        EXPECT_TRUE(datenart.getWert(leer).empty()) << leer;
    }
    EXPECT_FALSE(datenart.hatTableCache());
}

TEST_F(MetaDatenartTest, SchluessellisteNachQuelleUndZiel) {
    EXPECT_EQ(datenart.getSchluessel().size(), 41u);
    EXPECT_EQ(datenart.getSchluessel().count("ZielDatenart"), 0u);
    TestDatenart quelle(true);
    EXPECT_EQ(quelle.datenart().getSchluessel().size(), 46u);
    QuellTestDatenart zweite(datenart);
    EXPECT_EQ(zweite.datenart().getSchluessel().size(), 46u);
}

TEST_F(MetaDatenartTest, SchluesselNurMitParameter) {
    const struct {
        const char* key;
        const char* name;
    } faelle[] = {{"MetaContainer", "KEY_MetaContainer"},
                  {"MetaRegel", "KEY_MetaRegel"},
                  {"MetaFeld", "KEY_MetaFeld"},
                  {"MetaFeldEindeutig", "KEY_MetaFeldUnique"},
                  {"SortedData", "KEY_SortedData"}};
    for (const auto& fall : faelle) {
        EXPECT_EQ(fehlerText([&] { datenart.getWert(fall.key); }),
                  std::string("Fuer den Schluessel '") + fall.name +
                      "' muss ein Parameter angegeben werden. Dies erfolgt mit getWertParams().")
            << fall.key;
    }
    const std::string quellPruefung =
        "' darf nur fuer Quelldatenarten und nur auf den Quelldatenartmetadaten aufgerufen werden.";
    TestDatenart quelle(true);
    for (const MetaDatenartVZApp* modell :
         {&datenart, static_cast<const MetaDatenartVZApp*>(&quelle.datenart())}) {
        EXPECT_EQ(fehlerText([&] { modell->getWert("ZuordnungReferenzierteQuellfelder"); }),
                  "Der Schluessel 'ZuordnungReferenzierteQuellfelder" + quellPruefung);
        EXPECT_EQ(fehlerText([&] { modell->getWertParams("ZuordnungEinfuelldaten", {}); }),
                  "Der Schluessel 'ZuordnungEinfuelldaten" + quellPruefung);
    }
    EXPECT_EQ(fehlerText([&] { datenart.getWert("Unbekannt"); }),
              "Unbekannter Schluessel 'Unbekannt' beim Zugriff auf die Metadatenschnittstelle.");
}

TEST_F(MetaDatenartTest, ParameterDerNachschlageSchluessel) {
    const struct {
        const char* key;
        const char* erwartet;
    } faelle[] = {{"MetaFeld", "Feldpfad"},
                  {"MetaRegel", "Regelpfad"},
                  {"MetaContainer", "Pfadname"},
                  {"MetaFeldEindeutig", "UniqueName"}};
    for (const auto& fall : faelle) {
        EXPECT_EQ(fehlerText([&] { datenart.getWertParams(fall.key, {}); }),
                  "Anzahl der Parameter muss 1 sein");
        EXPECT_EQ(fehlerText([&] {
                      datenart.getWertParams(fall.key,
                                             {boost::any(std::string("a")), boost::any(std::string("b"))});
                  }),
                  "Anzahl der Parameter muss 1 sein");
        EXPECT_EQ(fehlerText([&] { datenart.getWertParams(fall.key, {boost::any(1)}); }),
                  std::string("Falscher Datentyp fuer Parameter (erwartet: std::string als ") +
                      fall.erwartet + ").");
    }
    // Any other key is the property, the parameters ignored.
    EXPECT_EQ(boost::any_cast<std::string>(datenart.getWertParams("Datenart", {boost::any(1)})), "TestArt");
}

TEST_F(MetaDatenartTest, NachschlagenMitUndOhneSchraegstrich) {
    const IMetaFeld* betrag = feld(datenart, "/V/Betrag");
    ASSERT_NE(betrag, nullptr);
    EXPECT_EQ(feld(datenart, "Betrag"), betrag);
    EXPECT_EQ(feld(datenart, "/V/G/Betrag"), feld(datenart, "GBetrag"));
    EXPECT_NE(feld(datenart, "/V/G/Betrag"), betrag);
    EXPECT_EQ(feld(datenart, "/Betrag"), nullptr);
    EXPECT_EQ(feld(datenart, "Unbekannt"), nullptr);
    EXPECT_EQ(boost::any_cast<const IMetaFeld*>(
                  datenart.getWertParams("MetaFeldEindeutig", {boost::any(std::string("GBetrag"))})),
              feld(datenart, "GBetrag"));

    const auto regel = [this](const std::string& name) {
        return boost::any_cast<const IMetaRegel*>(datenart.getWertParams("MetaRegel", {boost::any(name)}));
    };
    ASSERT_NE(regel("/V/R1"), nullptr);
    EXPECT_EQ(regel("R1"), regel("/V/R1"));
    EXPECT_EQ(regel("R9"), nullptr);
    EXPECT_EQ(container(datenart, "/V/G"), datenart.getMetaContainer("/V/G"));
    EXPECT_EQ(container(datenart, "V"), nullptr);

    EXPECT_EQ(datenart.getMetaFeldNachValidierung(13), feld(datenart, "/W/Nr"));
    EXPECT_EQ(datenart.getMetaFeldNachValidierung(99), nullptr);
    EXPECT_EQ(datenart.getVordruckName(RtInternalIdentifier("GBetrag", {1, 1, 1}, -2)), "V");
    EXPECT_EQ(datenart.getVordruckName(RtInternalIdentifier("/W/Nr", {1}, -2)), "W");
    EXPECT_EQ(datenart.getVordruckName(RtInternalIdentifier("Fehlt", {1}, -2)), "");
}

TEST_F(MetaDatenartTest, MaxIndicesUndUsb) {
    const struct {
        const char* feld;
        MaxIndizes maxIndices;
        int maxUsb;
    } faelle[] = {
        {"/V/Betrag", {3, 1}, -2}, {"/V/Text", {3, 5}, -2}, {"/V/G/Betrag", {3, 4, 1}, -2},
        {"/W/Nr", {1}, 2},         {"/W/Text", {1}, 2},
    };
    for (const auto& fall : faelle) {
        const IMetaFeld* f = feld(datenart, fall.feld);
        EXPECT_EQ(wert<MaxIndizes>(*f, "MaxIndices"), fall.maxIndices) << fall.feld;
        EXPECT_EQ(test.meta().getMaxUsbFuerVordruck(wert<std::string>(*f, "UniqueName")), fall.maxUsb)
            << fall.feld;
    }
    // /W has no MaxIndex: its own list ends with 0, but its fields skip it.
    EXPECT_TRUE(container(datenart, "/W")->getWert("MaxIndex").empty());
    EXPECT_EQ(wert<MaxIndizes>(*container(datenart, "/W"), "MaxIndices"), MaxIndizes{0});
    EXPECT_EQ(wert<MaxIndizes>(*container(datenart, "/V/G"), "MaxIndices"), (MaxIndizes{3, 4}));
    EXPECT_TRUE(container(datenart, "/V")->getWert("MaxUSB").empty());
    EXPECT_EQ(wert<MetaContainerTypen::MaxUSB>(*container(datenart, "/W"), "MaxUSB"), 2L);
    EXPECT_EQ(test.meta().getMaxUsbFuerVordruck("/W"), 2);
    EXPECT_EQ(test.meta().getMaxUsbFuerVordruck("/V/G"), -2);
    EXPECT_EQ(test.meta().getUsbIndexFelder(), std::vector<std::string>{"Nr"});
    EXPECT_EQ(wert<MetaContainerTypen::USBIndexFeld>(*container(datenart, "/W"), "USBIndexFeld"),
              feld(datenart, "/W/Nr"));
    EXPECT_EQ(wert<MetaContainerTypen::USBIndexFeld>(*container(datenart, "/V"), "USBIndexFeld"), nullptr);
}

TEST_F(MetaDatenartTest, SbKzTabelleUndNachschlagen) {
    const IMetaFeld& betrag = *feld(datenart, "/V/G/Betrag");
    // The later entry of the same key wins.
    const MetaFeldTypen::SbKz tabelle{{{1, 1, 1}, {"K11", "SbKz A"}},
                                      {{1, 2, 1}, {"K12b", "SbKz Bcd spaeter"}}};
    EXPECT_EQ(wert<MetaFeldTypen::SbKz>(betrag, "SbKz"), tabelle);
    EXPECT_EQ(wert<MetaFeldTypen::SbKzRepetition1>(betrag, "SbKzRepetition1"), std::vector<long>{0});
    EXPECT_EQ(boost::any_cast<const IMetaFeld*>(betrag.getWert("IndexFieldRequired4SbKzQuery")),
              feld(datenart, "/V/G/Art"));
    const struct {
        std::vector<int> indizes;
        const char* indexWert;
        const char* text;
    } faelle[] = {
        // The index value's position replaces the group's index; the first
        // level is read as 1.
        {{2, 4, 1}, "A", "SbKz A"},
        {{3, 1, 1}, "Bcd", "SbKz Bcd spaeter"},
        {{2, 4, 1}, "\xC3\x84\xC3\xB6", ""},
        {{2, 4, 1}, "X", ""},
        {{2, 4, 1}, "", ""},
        {{4, 1, 1}, "A", ""},
        {{2, 5, 1}, "A", ""},
        {{2, 4}, "A", ""},
    };
    for (const auto& fall : faelle) {
        EXPECT_EQ(betrag.getSbKzText(fall.indizes, fall.indexWert), fall.text) << fall.indexWert;
    }
    EXPECT_EQ(&betrag.getSbKzEintrag({2, 4, 1}, "X"), &betrag.getSbKzEintrag({1}, ""));
    // Without index field a value gives nothing; no table gives nothing.
    EXPECT_EQ(feld(datenart, "/V/Betrag")->getSbKzText({1, 1}, "A"), "");
    EXPECT_EQ(feld(datenart, "/V/Betrag")->getSbKzText({1, 1}, ""), "");
}

TEST_F(MetaDatenartTest, ContainerListenIndexFelderUndRegeln) {
    const IMetaContainer& v = *container(datenart, "/V");
    const IMetaContainer& g = *container(datenart, "/V/G");
    EXPECT_EQ(wert<MetaContainerTypen::ContainerListe>(v, "ContainerListe"),
              MetaContainerTypen::ContainerListe{&g});
    EXPECT_EQ(wert<MetaContainerTypen::FelderListe>(g, "FelderListe"),
              (MetaContainerTypen::FelderListe{feld(datenart, "/V/G/Art"), feld(datenart, "/V/G/Betrag")}));
    EXPECT_EQ(*wert<MetaContainerTypen::IndexFields>(g, "IndexFields"),
              MetaContainerTypen::FelderListe{feld(datenart, "/V/G/Art")});
    const auto* r2 = boost::any_cast<const IMetaRegel*>(
        datenart.getWertParams("MetaRegel", {boost::any(std::string("R2"))}));
    EXPECT_EQ(wert<MetaContainerTypen::RegelListe>(g, "RegelListe"), MetaContainerTypen::RegelListe{r2});
    EXPECT_EQ(g.getName(), "G");
    EXPECT_EQ(wert<std::string>(g, "PfadName"), "/V/G");
}

TEST_F(MetaDatenartTest, RegelReferenzen) {
    const auto regel = [this](const char* name) {
        return boost::any_cast<const IMetaRegel*>(
            datenart.getWertParams("MetaRegel", {boost::any(std::string(name))}));
    };
    const IMetaRegel& r1 = *regel("R1");
    EXPECT_EQ(r1.getName(), "R1");
    EXPECT_EQ(wert<std::string>(r1, "Fehlercode"), "101");
    EXPECT_EQ(wert<std::string>(r1, "Fehlertext"), "Fehler 1");
    EXPECT_EQ(wert<std::string>(r1, "Regelart"), "Plausi");
    EXPECT_EQ(wert<MetaRegelTypen::Fehlerfeld>(r1, "Fehlerfeld"), feld(datenart, "Betrag"));
    const auto& literal =
        wert<MetaRegelTypen::ReferenzierteFeldIdentifierIntern>(r1, "ReferenzierteFeldIdentifierIntern");
    ASSERT_EQ(literal.size(), 1u);
    const RtInternalIdentifier& eins = **literal.begin();
    EXPECT_EQ(eins.getName(), "Betrag");
    EXPECT_EQ(eins.getIndexListe(), (std::vector<int>{1, 3}));
    EXPECT_TRUE(eins.getSemanticIndexSpec().istWert());
    EXPECT_EQ(eins.getSemanticIndexSpec().getWert(), "lit");
    EXPECT_TRUE(r1.getWertKopie("Container").empty());

    // The unknown field number is skipped; the key comes from the other
    // reference.
    const IMetaRegel& r2 = *regel("R2");
    const auto& refFelder = wert<MetaRegelTypen::RefFelder>(r2, "RefFelder");
    ASSERT_EQ(refFelder.size(), 1u);
    EXPECT_EQ(refFelder.at(""), std::vector<const IMetaFeld*>{feld(datenart, "GBetrag")});
    const auto& ausReferenz =
        wert<MetaRegelTypen::ReferenzierteFeldIdentifierIntern>(r2, "ReferenzierteFeldIdentifierIntern");
    ASSERT_EQ(ausReferenz.size(), 1u);
    const RtInternalIdentifier& zwei = **ausReferenz.begin();
    EXPECT_EQ(zwei.getName(), "GBetrag");
    EXPECT_EQ(zwei.getArt(), 3);
    ASSERT_TRUE(zwei.getSemanticIndexSpec().istReferenz());
    EXPECT_EQ(zwei.getSemanticIndexSpec().getIdentifier()->getName(), "Art");
    EXPECT_EQ(zwei.getSemanticIndexSpec().getIdentifier()->getIndexListe(), (std::vector<int>{1, 2}));

    const IMetaRegel& r3 = *regel("R3");
    EXPECT_EQ(wert<MetaRegelTypen::RefFelder>(r3, "RefFelder").at(""), std::vector<const IMetaFeld*>{});
    EXPECT_TRUE(
        wert<MetaRegelTypen::ReferenzierteFeldIdentifierIntern>(r3, "ReferenzierteFeldIdentifierIntern")
            .empty());
    EXPECT_EQ(wert<MetaRegelTypen::Fehlerfeld>(r3, "Fehlerfeld"), nullptr);
}

TEST_F(MetaDatenartTest, AnzeigeTabelleUndTabellenCache) {
    const auto* farbe = dynamic_cast<const FormatDefinitionString*>(test.meta().getFormatDefinition("Farbe"));
    ASSERT_NE(farbe, nullptr);
    EXPECT_EQ(farbe->getEnumerationTabellenWert("g", "Farbe"), "gruen");
    EXPECT_EQ(wert<MetaFeldTypen::EnumerationWerte>(*feld(datenart, "Farbe"), "EnumerationWerte"),
              (std::vector<std::string>{"r", "g"}));
    EXPECT_NO_THROW(datenart.getTableCache().getTabelle("Farben"));
}

TEST_F(MetaDatenartTest, PflichtfelderBleibenAlsListeLesbar) {
    const auto& betrag = static_cast<const MetaFeld&>(*feld(datenart, "/V/Betrag"));
    EXPECT_TRUE(wert<bool>(betrag, "Pflichtfeld"));
    EXPECT_EQ(wert<MetaFeldTypen::Pflichtfeld>(betrag.getEntity(), "Pflichtfeld"),
              (std::vector<unsigned long>{2, 0}));
    const auto& wText = static_cast<const MetaFeld&>(*feld(datenart, "/W/Text"));
    EXPECT_FALSE(wert<bool>(wText, "Pflichtfeld"));
    EXPECT_FALSE(wert<bool>(wText, "VordruckPflichtfeld"));
    EXPECT_EQ(wert<MetaFeldTypen::VordruckPflichtfeld>(wText.getEntity(), "VordruckPflichtfeld"),
              std::vector<unsigned long>{1});
    EXPECT_EQ(wert<MetaFeldTypen::Pflichtfeld>(wText.getEntity(), "Pflichtfeld"),
              (std::vector<unsigned long>{1, 2}));
    EXPECT_FALSE(wert<bool>(*feld(datenart, "/V/Datum"), "Pflichtfeld"));
}

TEST(MetaDatenartQuelle, ZweiterKonstruktor) {
    TestDatenart ziel;
    QuellTestDatenart test(ziel.datenart());
    const MetaDatenartVZApp& quelle = test.datenart();
    EXPECT_EQ(quelle.getName(), "ESt_QuellArt_2.0_1");
    EXPECT_EQ(wert<D::Datenart>(quelle, "Datenart"), "QuellArt");
    EXPECT_EQ(wert<D::VZ>(quelle, "VZ"), "2020");
    EXPECT_EQ(wert<D::AppVersion>(quelle, "AppVersion"), "2.0");
    EXPECT_EQ(wert<D::Anwendung>(quelle, "Anwendung"), "ESt");
    EXPECT_EQ(wert<D::WZServletname>(quelle, "WZServletname"), "servlet");
    EXPECT_EQ(wert<D::Dezimaltrenner>(quelle, "Dezimaltrenner"), '.');
    EXPECT_FALSE(wert<D::Feldnamen_Eindeutig>(quelle, "Feldnamen_Eindeutig"));
    EXPECT_TRUE(wert<D::A12DV>(quelle, "A12DV"));
    EXPECT_TRUE(wert<D::ContainerListe>(quelle, "ContainerListe").empty());
    EXPECT_EQ(wert<D::ZielDatenart>(quelle, "ZielDatenart"), &ziel.datenart());
    EXPECT_TRUE(quelle.getWert("SortInfo").empty());
    EXPECT_TRUE(quelle.getWert("VZFuerDatumsErgaenzung").empty());
    EXPECT_EQ(wert<D::ZuordnungReferenzierteQuellfelder>(quelle, "ZuordnungReferenzierteQuellfelder"),
              test.deskriptor().getZuordnungReferenzierteQuellfelder());
    EXPECT_EQ(test.deskriptor().getZuordnungReferenzierteQuellfelder().size(), 2u);

    // Fields without containers: found by path and name, no MaxIndices.
    const IMetaFeld* betrag = feld(quelle, "/V/Betrag");
    ASSERT_NE(betrag, nullptr);
    EXPECT_EQ(boost::any_cast<const IMetaFeld*>(
                  quelle.getWertParams("MetaFeldEindeutig", {boost::any(std::string("Betrag"))})),
              betrag);
    EXPECT_TRUE(betrag->getWert("MaxIndices").empty());
    const IMetaDataValidierung& meta = *quelle.getMetaDataValidierung();
    EXPECT_TRUE(meta.istQuelldatenart());
    EXPECT_EQ(meta.getDatum(), boost::posix_time::ptime(boost::gregorian::date(2000, 1, 1)));
    EXPECT_EQ(meta.getVZFuerDatumsErgaenzung(), 2000);
    EXPECT_EQ(meta.getMaxUsbFuerVordruck("Betrag"), -2);
    EXPECT_THROW(meta.getSortInfo(), boost::bad_any_cast);
    EXPECT_THROW(meta.getIndexFieldsDatenart(), boost::bad_any_cast);
    EXPECT_NO_THROW(quelle.getWert("ZuordnungReferenzierteQuellfelder"));
}

TEST(MetaDatenartBesitz, LesenUndSchreiberWerdenEinmalGeloescht) {
    int reader = 0;
    int writer = 0;
    {
        TestDatenart test;
        test.datenart().setXMLReader(new testsupport::ZaehlenderXMLReader(reader));
        EXPECT_EQ(test.geloeschteReader, 1);
        test.datenart().setXMLWriter(new testsupport::ZaehlenderXMLWriter(writer));
        // The same pointer again is kept, not deleted.
        test.datenart().setXMLWriter(wert<D::XMLWriter>(test.datenart(), "XMLWriter"));
        EXPECT_EQ(test.geloeschteWriter, 1);
        EXPECT_EQ(writer, 0);
    }
    EXPECT_EQ(reader, 1);
    EXPECT_EQ(writer, 1);
}
