#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <boost/date_time/posix_time/posix_time_types.hpp>

#include "rules/formats/FormatDefinitionZahl.h"
#include "rules/interfaces/IMetaDataValidierung.h"
#include "rules/interfaces/IMetaFeld.h"
#include "rules/meta/MetaDatenartVZApp.h"
#include "rules/meta/RtInternalIdentifier.h"
#include "tests/rules/FehlerText.h"
#include "tests/support/TestDatenart.h"

using namespace sarvekrules_42_0;
using testsupport::TestDatenart;

namespace {

std::string feldFehler(const std::string& name) {
    return "Feld <" + name + "> in Regelmenge nicht definiert";
}

std::string containerFehler(const std::string& pfad) {
    return "Container <" + pfad + "> in Regelmenge nicht definiert";
}

std::string ungueltig(const std::function<void()>& aufruf) {
    return fehlerTextVon<std::invalid_argument>(aufruf);
}

}  // namespace

class MetaDataValidierungTest : public ::testing::Test {
protected:
    TestDatenart test;
    IMetaDataValidierung& meta = *test.datenart().getMetaDataValidierung();
    const IMetaFeld* feld(const std::string& name) const { return test.datenart().getMetaFeld(name); }
};

TEST_F(MetaDataValidierungTest, EigenschaftenDerDatenart) {
    EXPECT_EQ(meta.getUsbIndexFelder(), std::vector<std::string>{"Nr"});
    EXPECT_EQ(meta.getDatum(), boost::posix_time::ptime(boost::gregorian::date(2021, 1, 1)));
    EXPECT_EQ(meta.getAnwendung(), "ESt");
    EXPECT_EQ(meta.getDatenart(), "TestArt");
    EXPECT_TRUE(meta.isVZbasiert());
    EXPECT_EQ(meta.getVZ(), "2021");
    EXPECT_EQ(meta.getAppVersion(), "3.2");
    EXPECT_EQ(meta.getVersion(), "V1");
    EXPECT_EQ(meta.getDezimaltrenner(), ',');
    EXPECT_EQ(meta.getVZFuerDatumsErgaenzung(), 2021);
    EXPECT_FALSE(meta.istQuelldatenart());
    EXPECT_TRUE(meta.isFeldnamenEindeutig());
    EXPECT_TRUE(meta.getIndexFieldsDatenart());
    EXPECT_EQ(meta.getSortInfo().count("/V/G"), 1u);
    // References point into the model, not into copies.
    EXPECT_EQ(&meta.getAnwendung(), &meta.getAnwendung());
    EXPECT_EQ(&meta.getSortInfo(), &boost::any_cast<const SortInfo&>(test.datenart().getWert("SortInfo")));
    EXPECT_TRUE(TestDatenart(true).meta().istQuelldatenart());
}

TEST_F(MetaDataValidierungTest, ErlaubteZeichen) {
    EXPECT_TRUE(meta.getErlaubteZeichen().count('a'));
    const std::unordered_set<unsigned short> zeichen{'x', 0xE4};
    EXPECT_EQ(&meta.setErlaubteZeichen(zeichen), &meta.getErlaubteZeichen());
    EXPECT_EQ(meta.getErlaubteZeichen(), zeichen);
}

TEST_F(MetaDataValidierungTest, NamenUndPfade) {
    EXPECT_EQ(meta.getPfadName("GBetrag"), "/V/G/Betrag");
    EXPECT_EQ(meta.getPfadName("/V/G"), "/V/G");
    EXPECT_EQ(ungueltig([this] { meta.getPfadName("Fehlt"); }), containerFehler("Fehlt"));
    EXPECT_EQ(meta.getUniqueName("/V/G/Betrag"), "GBetrag");
    EXPECT_EQ(meta.getUniqueName("GBetrag"), "GBetrag");
    // A container path gives its stored path, which outlives a temporary
    // argument.
    const std::string& pfad = meta.getUniqueName(std::string("/V"));
    EXPECT_EQ(pfad, "/V");
    EXPECT_EQ(&pfad, &meta.getUniqueName("/V"));
    EXPECT_EQ(ungueltig([this] { meta.getUniqueName("Fehlt"); }), feldFehler("Fehlt"));
    EXPECT_TRUE(meta.hatMetaFeld("/V/Betrag"));
    EXPECT_TRUE(meta.hatMetaFeld("Betrag"));
    EXPECT_FALSE(meta.hatMetaFeld("/V"));
    EXPECT_TRUE(meta.hatMetaContainer("/V/G"));
    EXPECT_FALSE(meta.hatMetaContainer("/V/Betrag"));
    EXPECT_TRUE(meta.hatMetaFeldEindeutig("GBetrag"));
    EXPECT_FALSE(meta.hatMetaFeldEindeutig("/V/G/Betrag"));
}

TEST_F(MetaDataValidierungTest, MaxIndicesUndValidierung) {
    EXPECT_EQ(meta.getMaxIndices(feld("GBetrag")), (std::vector<long>{3, 4, 1}));
    EXPECT_EQ(&meta.getMaxIndicesFuerFeld("GBetrag"), &meta.getMaxIndices(feld("GBetrag")));
    EXPECT_EQ(ungueltig([this] { meta.getMaxIndicesFuerFeld("Fehlt"); }), feldFehler("Fehlt"));
    EXPECT_EQ(meta.getMaxIndicesContainer("/V/G"), (std::vector<long>{3, 4}));
    EXPECT_EQ(ungueltig([this] { meta.getMaxIndicesContainer("/X"); }), containerFehler("/X"));
    EXPECT_EQ(meta.getValidierung("Zweit"), 13);
    EXPECT_EQ(ungueltig([this] { meta.getValidierung("Fehlt"); }), feldFehler("Fehlt"));
}

TEST_F(MetaDataValidierungTest, IndexFelderUndPflicht) {
    const std::vector<const IMetaFeld*>* indexFelder = meta.getIndexFields("/V/G");
    ASSERT_NE(indexFelder, nullptr);
    EXPECT_EQ(*indexFelder, std::vector<const IMetaFeld*>{feld("Art")});
    EXPECT_EQ(ungueltig([this] { meta.getIndexFields("/X"); }), containerFehler("/X"));
    EXPECT_TRUE(meta.isIndexField("Art"));
    EXPECT_FALSE(meta.isIndexField("Betrag"));
    EXPECT_FALSE(meta.isIndexField("Fehlt"));
    EXPECT_TRUE(meta.isExplicitlyMandatory("/V/Text"));
    EXPECT_FALSE(meta.isExplicitlyMandatory("Betrag"));
    EXPECT_FALSE(meta.isExplicitlyMandatory("Fehlt"));
}

TEST_F(MetaDataValidierungTest, RegelnUndFelder) {
    EXPECT_EQ(meta.getReferenzierteFeldIdentifier("R1").size(), 1u);
    EXPECT_EQ(&meta.getReferenzierteFeldIdentifier("/V/R1"), &meta.getReferenzierteFeldIdentifier("R1"));
    const auto& leer = meta.getReferenzierteFeldIdentifier("R9");
    EXPECT_TRUE(leer.empty());
    EXPECT_EQ(&leer, &meta.getReferenzierteFeldIdentifier("R8"));

    EXPECT_EQ(meta.getMetaFeld("/V/Betrag"), feld("Betrag"));
    // The pointer to a new exception is thrown; the catcher deletes it.
    try {
        meta.getMetaFeld("Fehlt");
        ADD_FAILURE() << "no exception";
    } catch (std::invalid_argument* fehler) {
        const std::unique_ptr<std::invalid_argument> besitz(fehler);
        EXPECT_STREQ(fehler->what(), "The set of fields does not contain <Fehlt>.");
    }
}

TEST_F(MetaDataValidierungTest, ListenDerContainer) {
    EXPECT_EQ(meta.getContainerListe("/V"), std::set<std::string>{"/V/G"});
    EXPECT_EQ(meta.getFelderListe("/V/G"), (std::set<std::string>{"Art", "GBetrag"}));
    EXPECT_TRUE(meta.getContainerListe("/X").empty());
    EXPECT_TRUE(meta.getFelderListe("/X").empty());
    std::set<std::string> alles{"vorher"};
    EXPECT_EQ(&meta.getFelderUndContainer(alles, "/V"), &alles);
    EXPECT_EQ(alles, (std::set<std::string>{"/V/G", "Betrag", "Datum", "Farbe", "IBAN", "Ja", "JaNein",
                                            "Offen", "Roh", "StNr", "Text", "Zeitraum", "vorher"}));
}

TEST_F(MetaDataValidierungTest, UsbZeilenUndFormate) {
    EXPECT_EQ(meta.getMaxUsbFuerVordruck("Nr"), 2);
    EXPECT_EQ(meta.getMaxUsbFuerVordruck("Fehlt"), -2);
    EXPECT_EQ(meta.getMaxZeile("Text"), 5);
    EXPECT_EQ(meta.getMaxZeile("Fehlt"), 0);
    EXPECT_NE(dynamic_cast<const FormatDefinitionZahl*>(meta.getFormatDefinition("Betrag")), nullptr);
    EXPECT_EQ(meta.getFormatDefinition("Fehlt"), nullptr);
}

TEST(MetaDataValidierungOhneVZ, DatumsErgaenzungUndFehlendeEigenschaften) {
    // A model that is not VZ-based completes dates with 2000.
    TestDatenart ziel;
    testsupport::QuellTestDatenart quelle(ziel.datenart());
    const IMetaDataValidierung& meta = *quelle.datenart().getMetaDataValidierung();
    EXPECT_FALSE(meta.isVZbasiert());
    EXPECT_EQ(meta.getVZFuerDatumsErgaenzung(), 2000);
    EXPECT_EQ(meta.getAppVersion(), "2.0");
}
