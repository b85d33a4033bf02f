/*
 * Checks what a MetaFeld answers when a property is read by key without parameters: values from
 * its descriptor, values derived from its format, and values computed lazily. Fields come from a
 * TestDatenart and are found by unique name or by full path. Reading through liesEigenschaft with
 * a given type checks the stored type together with the value. LazyWert is also tested on its own,
 * for a computation that fails at first.
 */
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "rules/interfaces/IMetaFeld.h"
#include "rules/interfaces/MetaEigenschaftsTypen.h"
#include "rules/meta/LazyWert.h"
#include "rules/meta/MetaDatenartVZApp.h"
#include "rules/meta/MetaFeld.h"
#include "rules/meta/SchluesselNichtDefiniertException.h"
#include "tests/support/TestDatenart.h"

using namespace sarvekrules_42_0;
using testsupport::TestDatenart;

namespace {

using F = MetaFeldTypen;

}  // namespace

class MetaFeldTest : public ::testing::Test {
protected:
    TestDatenart test;
    const IMetaFeld& feld(const std::string& name) const { return *test.datenart().getMetaFeld(name); }
    template <typename T>
    T wert(const std::string& name, const std::string& key) const {
        // The caller names the type, mostly through a MetaFeldTypen alias, so a test also fixes
        // the type under which a key can be read.
        return liesEigenschaft<T>(feld(name), key);
    }
};

TEST_F(MetaFeldTest, EigenschaftenAusDemSatzMitIhremTyp) {
    // The path finds the field, yet its name is only the last step. The unique name GBetrag is
    // what sets it apart from /V/Betrag.
    EXPECT_EQ(feld("/V/G/Betrag").getName(), "Betrag");
    EXPECT_EQ(wert<F::Name>("GBetrag", "Name"), "Betrag");
    EXPECT_EQ(wert<F::PfadName>("GBetrag", "PfadName"), "/V/G/Betrag");
    EXPECT_EQ(wert<F::UniqueName>("/V/G/Betrag", "UniqueName"), "GBetrag");
    EXPECT_EQ(wert<F::MaxZeile>("Text", "MaxZeile"), 5L);
    EXPECT_EQ(wert<F::Validierung>("Text", "Validierung"), 2);
    EXPECT_EQ(wert<F::FormatKennzeichen>("Text", "FormatKennzeichen"), "FK");
    EXPECT_EQ(wert<F::Sonderdruck>("Text", "Sonderdruck"), "S");
    EXPECT_EQ(wert<F::EingefuegtKennzeichen>("Text", "EingefuegtKennzeichen"), "E");
    EXPECT_FALSE(wert<F::ErsteSeiteFeld>("Text", "ErsteSeiteFeld"));
    EXPECT_EQ(wert<F::VordruckZeilennummer>("Text", "VordruckZeilennummer"), "Z1");
    EXPECT_FALSE(wert<F::GlobalesFeld>("Text", "GlobalesFeld"));
    EXPECT_TRUE(wert<F::TransientField>("Text", "TransientField"));
    EXPECT_EQ(wert<F::DruckText>("Text", "DruckText"), "Druck");
    EXPECT_EQ(wert<F::OberflaechenText>("Text", "OberflaechenText"), "Oberflaeche");
    EXPECT_TRUE(wert<F::ExplicitlyMandatory>("Text", "ExplicitlyMandatory"));
    EXPECT_TRUE(wert<F::IndexField>("Art", "IndexField"));
    EXPECT_EQ(wert<F::HierarchyLevel4UsbMapping>("GBetrag", "HierarchyLevel4UsbMapping"), 2);
    EXPECT_EQ(wert<F::DezimalTrenner>("Text", "DezimalTrenner"), ',');
    // Here the key does hold a value, a null pointer of this type, so the cast succeeds. The keys
    // in the loop below hold nothing at all.
    EXPECT_EQ(boost::any_cast<const IMetaFeld*>(feld("Text").getWert("IndexFieldRequired4SbKzQuery")),
              nullptr);
    for (const char* leer :
         {"SbKzRepetition1", "EnumerationFreitextBezeichnung", "InterneNr", "WertZuordnung"}) {
        EXPECT_TRUE(feld("Text").getWert(leer).empty()) << leer;
    }
    // Fixes the number of keys; adding or removing one means changing this count.
    EXPECT_EQ(feld("Text").getSchluessel().size(), 48u);
    // An unknown key throws, whereas a known key without a value returns an empty boost::any.
    EXPECT_THROW(feld("Text").getWert("Unbekannt"), SchluesselNichtDefiniertException);
}

TEST_F(MetaFeldTest, EigenschaftenDesFormats) {
    const struct {
        const char* feld;
        const char* feldtyp;
        int minLaenge;
        int maxLaenge;
    } faelle[] = {
        // A String's lengths are its format's own; an Enumeration's the
        // shortest and longest of its values in characters.
        {"Betrag", "Zahl", 1, 8},     {"Text", "String", 2, 20},
        {"Datum", "Datum", 10, 10},   {"Zeitraum", "DatumBereich", 21, 21},
        {"Ja", "Ja", 1, 1},           {"JaNein", "JaNein", 1, 1},
        {"Art", "Enumeration", 1, 3},
    };
    for (const auto& fall : faelle) {
        EXPECT_EQ(wert<F::Feldtyp>(fall.feld, "Feldtyp"), fall.feldtyp) << fall.feld;
        EXPECT_EQ(wert<F::MinLaenge>(fall.feld, "MinLaenge"), fall.minLaenge) << fall.feld;
        EXPECT_EQ(wert<F::MaxLaenge>(fall.feld, "MaxLaenge"), fall.maxLaenge) << fall.feld;
    }
    EXPECT_EQ(wert<F::WertWahr>("JaNein", "WertWahr"), "J");
    EXPECT_EQ(wert<std::string>("Art", "SValue"), "A");
    EXPECT_EQ(wert<F::Fehlertext>("Art", "Fehlertext"), "Art unbekannt");
    EXPECT_TRUE(wert<F::EnumerationCategoryValues>("Text", "EnumerationCategoryValues").empty());
    EXPECT_TRUE(feld("Text").getWert("Zusatzpruefung").empty());
}

TEST_F(MetaFeldTest, FauleWerteSindEinObjekt) {
    // A lazy value is one object, computed once.
    const boost::any& name = feld("Text").getWert("Name");
    EXPECT_EQ(&name, &feld("Text").getWert("Name"));
    EXPECT_EQ(&feld("Art").getWert("MaxLaenge"), &feld("Art").getWert("MaxLaenge"));
}

TEST(LazyWertTest, EineBerechnungDieWirftLaeuftBeimNaechstenMalWieder) {
    LazyWert<int> lazy;
    int aufrufe = 0;
    const auto berechne = [&aufrufe] {
        // Only the first run throws, so the counter shows how often the computation really ran.
        if (++aufrufe == 1) {
            throw std::runtime_error("erstes Mal");
        }
        return 7;
    };
    EXPECT_THROW(lazy.get(berechne), std::runtime_error);
    EXPECT_EQ(lazy.get(berechne), 7);
    // Served from the stored 7. The counter stays at 2: one failed run and one successful run.
    EXPECT_EQ(lazy.get(berechne), 7);
    EXPECT_EQ(aufrufe, 2);
}

TEST_F(MetaFeldTest, HauptContainer) {
    const auto& betrag = static_cast<const MetaFeld&>(feld("GBetrag"));
    // The main container of /V/G/Betrag is the top one, /V, not its direct parent /V/G.
    EXPECT_EQ(betrag.getHauptContainer(), test.datenart().getMetaContainer("/V"));
    EXPECT_NE(betrag.getFormatDefinition(), nullptr);
}
