/*
 * Tests the helpers and metadata objects around the fields: path functions, containers,
 * assignments, the identifier list parser and the free functions that query a Datenart. Containers
 * are filled step by step, so the order of adding fields, saving lists and setting maximum indices
 * matters. Ownership is made visible by an identifier that counts its deletions. The free
 * functions take either the Datenart or its validation interface, both from the same TestDatenart.
 */
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "rules/interfaces/IMetaDataValidierung.h"
#include "rules/interfaces/MetaEigenschaftsTypen.h"
#include "rules/interfaces/SarvekRulesException.h"
#include "rules/meta/IdentifierListe.h"
#include "rules/meta/MetaContainer.h"
#include "rules/meta/MetaDatenartVZApp.h"
#include "rules/meta/MetaFunktionen.h"
#include "rules/meta/MetaZuordnung.h"
#include "rules/meta/PfadHelfer.h"
#include "rules/meta/RtExternalIdentifier.h"
#include "tests/support/TestDatenart.h"

using namespace sarvekrules_42_0;
using testsupport::TestDatenart;

namespace {

using C = MetaContainerTypen;

// Counts its deletions.
class ZaehlenderIdentifier : public RtExternalIdentifier {
public:
    // The counter is kept by reference and must outlive the object. Inside the initialiser's
    // parentheses, geloescht means the parameter, not the member.
    ZaehlenderIdentifier(std::string name, int& geloescht)
        : RtExternalIdentifier(std::move(name), 1, 1, -2), geloescht(geloescht) {}
    ~ZaehlenderIdentifier() override { ++geloescht; }

private:
    int& geloescht;
};

}  // namespace

TEST(PfadHelferTest, SchritteEinesPfades) {
    // A leading slash decides the outcome: "/V" has the empty parent, while "F" has no first step
    // and is its own parent. A loop that climbs with parentPath until the path is empty would
    // therefore not end for a bare name.
    const struct {
        const char* pfad;
        const char* erster;
        const char* letzter;
        const char* eltern;
    } faelle[] = {
        {"/V/G/F", "V", "F", "/V/G"},
        {"/V", "V", "V", ""},
        {"F", "", "F", "F"},
        {"", "", "", ""},
        {"/", "", "", ""},
    };
    for (const auto& fall : faelle) {
        EXPECT_EQ(firstPathSegment(fall.pfad), fall.erster) << fall.pfad;
        EXPECT_EQ(lastPathSegment(fall.pfad), fall.letzter) << fall.pfad;
        EXPECT_EQ(parentPath(fall.pfad), fall.eltern) << fall.pfad;
    }
}

TEST(MetaContainerTest, IndexFelderWachsenMitUndListenNicht) {
    // The third value lists the index fields, separated by commas, once by name and once by full
    // path.
    MetaContainer container(ContainerDeskriptor{"/Gruppe", 0, "Art,/Gruppe/Nr", 0, ""});
    TestDatenart test;
    const IMetaFeld* art = test.datenart().getMetaFeld("Art");
    const IMetaFeld* nr = test.datenart().getMetaFeld("Nr");
    const IMetaFeld* text = test.datenart().getMetaFeld("Text");
    // A pointer to the container's own list, fetched while still empty; later checks read it again
    // and see the fields added since.
    const auto* indexFelder = liesEigenschaft<C::IndexFields>(container, "IndexFields");
    container.addFeld(art);
    container.addFeld(text);
    EXPECT_EQ(*indexFelder, std::vector<const IMetaFeld*>{art});
    // The field list stays empty until speichereListen is called, although two fields have been
    // added.
    EXPECT_TRUE(container.getWert("FelderListe").empty());
    container.speichereListen();
    // /W/Nr is no /Gruppe/Nr: names count by Name or by PfadName, whole.
    container.addFeld(nr);
    EXPECT_EQ(*indexFelder, std::vector<const IMetaFeld*>{art});
    // Still the two fields present when the lists were saved; nr came later and is missing.
    EXPECT_EQ(liesEigenschaft<C::FelderListe>(container, "FelderListe"),
              (std::vector<const IMetaFeld*>{art, text}));
    EXPECT_EQ(liesEigenschaft<C::MaxUSB>(container, "MaxUSB"), 0L);
    EXPECT_TRUE(container.getWert("MaxIndex").empty());
    // Without a parent the result has a single entry, the container's own.
    container.setzeMaxIndices(nullptr, 0);
    EXPECT_EQ(liesEigenschaft<C::MaxIndices>(container, "MaxIndices"), std::vector<long>{0});
    MetaContainer ohneMaxIndices(ContainerDeskriptor{"/X", 1, nullptr, -1, ""});
    // The parent given here never had its own maximum indices set, so reading them fails. Parents
    // have to be set up before their children.
    EXPECT_THROW(container.setzeMaxIndices(&ohneMaxIndices, 1), boost::bad_any_cast);
    container.setUsbIndexFeldText("/Gruppe/Nr");
    EXPECT_EQ(container.getUsbIndexFeldText(), "/Gruppe/Nr");
}

TEST(MetaZuordnungTest, EigenschaftenUndBesitz) {
    int geloescht = 0;
    {
        // Created with a bare new because the assignment takes ownership; nothing in this test
        // deletes them.
        const IIdentifier* quelle = new ZaehlenderIdentifier("Q", geloescht);
        const IIdentifier* ziel = new ZaehlenderIdentifier("Z", geloescht);
        // The source is listed twice; it is still deleted once.
        const MetaZuordnung zuordnung({quelle, quelle}, {{{ziel}, "Gruppe"}}, true, 7);
        EXPECT_EQ(zuordnung.getName(), "MetaEntity");
        EXPECT_EQ(zuordnung.getSchluessel().size(), 4u);
        // The duplicate stays visible in the property; only the deletion treats the two entries as
        // one.
        EXPECT_EQ(liesEigenschaft<MetaZuordnungTypen::Quelleinheit>(zuordnung, "Quelleinheit"),
                  (std::vector<const IIdentifier*>{quelle, quelle}));
        EXPECT_EQ(liesEigenschaft<MetaZuordnungTypen::Zieleinheit>(zuordnung, "Zieleinheit").at(0).second,
                  "Gruppe");
        EXPECT_TRUE(
            liesEigenschaft<MetaZuordnungTypen::BenutzerEntscheidet>(zuordnung, "BenutzerEntscheidet"));
        EXPECT_EQ(liesEigenschaft<MetaZuordnungTypen::GruppenIDFuerNaechsteFreie>(
                      zuordnung, "GruppenIDFuerNaechsteFreie"),
                  7L);
    }
    // Read after the inner block has ended and the assignment is destroyed: three listed entries,
    // two objects, two deletions.
    EXPECT_EQ(geloescht, 2);
}

TEST(IdentifierListeTest, TeileMitIndexlisten) {
    EXPECT_TRUE(parseIdentifierListe("").empty());
    std::vector<std::unique_ptr<const IIdentifier>> liste;
    // The parser returns raw pointers that the caller has to delete, so each goes into a
    // unique_ptr at once.
    for (const IIdentifier* identifier : parseIdentifierListe("/V/A[1,2];B[]")) {
        liste.emplace_back(identifier);
    }
    // ASSERT, not EXPECT, because the lines below index into the list.
    ASSERT_EQ(liste.size(), 2u);
    EXPECT_EQ(liste[0]->getName(), "/V/A");
    // The semicolon separates the entries and the comma the indices within brackets; "B[]" gives
    // an empty index list.
    EXPECT_EQ(liste[0]->getIndexListe(), (std::vector<int>{1, 2}));
    EXPECT_EQ(liste[0]->getArt(), -2);
    EXPECT_EQ(liste[1]->getName(), "B");
    EXPECT_TRUE(liste[1]->getIndexListe().empty());
}

TEST(MetaFunktionenTest, FreieFunktionen) {
    TestDatenart test;
    const MetaDatenartVZApp* datenart = &test.datenart();
    const IMetaDataValidierung* meta = &test.meta();
    EXPECT_EQ(getAnhaengeNamespace(datenart), "urn:anhaenge");
    EXPECT_EQ(getAnhaengeVersion(datenart), "A1");
    EXPECT_EQ(getDVLNamespace(datenart), "urn:dvl");
    EXPECT_EQ(getXMLRootElementName(datenart), "Root");
    EXPECT_EQ(getXMLSchemaSpecificationVersion(datenart), "1.0");
    EXPECT_FALSE(isXMLRootGroupLevelAsRoot(datenart));
    EXPECT_TRUE(isTransientField(datenart->getMetaFeld("Text")));
    EXPECT_FALSE(isTransientField(datenart->getMetaFeld("Betrag")));
    EXPECT_EQ(anzahlIndexEbenen("GBetrag", meta), 3);
    EXPECT_EQ(maxIndexEbene("GBetrag", 1, meta), 4L);
    // Levels count from 0, so a field with three of them has levels 0 to 2 and 3 is out of range.
    EXPECT_THROW(maxIndexEbene("GBetrag", 3, meta), std::out_of_range);
    // The path and the unique name lead to the same field.
    EXPECT_EQ(maxUsb("/W/Nr", meta), 2);
    EXPECT_EQ(maxUsb("Nr", meta), 2);
    EXPECT_EQ(maxUsb("/V/Betrag", meta), -2);
    EXPECT_EQ(eindeutigerName("/V/G/Betrag", meta), "GBetrag");
    EXPECT_EQ(enumerationTabellenWert(meta, "Farbe", "r", "Farbe"), "rot");
    // A key missing from the table gives an empty text, not an exception.
    EXPECT_EQ(enumerationTabellenWert(meta, "Farbe", "x", "Farbe"), "");
    EXPECT_TRUE(hatUsbIndexFelder(meta));
    EXPECT_TRUE(hatMetaFeld("/V/Betrag", meta));
    EXPECT_FALSE(hatMetaFeld("Fehlt", meta));
    EXPECT_TRUE(istZahlFormat("Betrag", meta));
    EXPECT_FALSE(istZahlFormat("Text", meta));
}

TEST(MetaFunktionenTest, ValidatorExceptionNenntDieDatenart) {
    TestDatenart test;
    try {
        wirfValidatorException("kaputt", &test.meta());
        ADD_FAILURE() << "no exception";
    } catch (const ValidatorException& fehler) {
        // The checks read a copy, so they also prove that copying the exception keeps its details.
        const ValidatorException kopie(fehler);
        EXPECT_EQ(kopie.getText(), "kaputt");
        EXPECT_EQ(kopie.getAnwendung(), "ESt");
        // A VZ-based Datenart names its VZ, another its AppVersion.
        EXPECT_EQ(kopie.getVersion(), "2021");
        EXPECT_EQ(kopie.getDatenart(), "TestArt");
    }
    TestDatenart ziel;
    // Built on the Datenart of ziel, which is therefore declared first and destroyed last.
    testsupport::QuellTestDatenart quelle(ziel.datenart());
    try {
        wirfValidatorException("kaputt", quelle.datenart().getMetaDataValidierung());
    } catch (const SarvekRulesException& fehler) {
        EXPECT_EQ(fehler.getVersion(), "2.0");
    }
}
