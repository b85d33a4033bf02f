#include "rules/meta/MetaEntity.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "rules/meta/MetaContainerSchluessel.h"
#include "rules/meta/MetaDatenartVZAppSchluessel.h"
#include "rules/meta/MetaFeldSchluessel.h"
#include "rules/meta/MetaRegelSchluessel.h"
#include "rules/meta/MetaZuordnungSchluessel.h"
#include "rules/meta/SchluesselNichtDefiniertException.h"

namespace sarvekrules_42_0 {
namespace {

struct Tabelle {
    const char* klasse;
    const char* const* texte;
    std::size_t anzahl;
    // Texts that the table admits and texts of constants that it does not.
    std::vector<std::string> zugelassen;
    std::vector<std::string> nichtZugelassen;
};

const std::vector<Tabelle>& tabellen() {
    static const std::vector<Tabelle> alle = {
        {"MetaFeld",
         MetaFeldSchluessel::SCHLUESSEL_TABELLE,
         48,
         {MetaFeldSchluessel::KEY_Name, MetaFeldSchluessel::KEY_Validierung, "EnumerationFreitextBezeichnung",
          "InterneNr", MetaFeldSchluessel::KEY_HierarchyLevel4UsbMapping},
         {MetaFeldSchluessel::KEY_Vordruck, MetaFeldSchluessel::KEY_Zusatzpruefung,
          MetaFeldSchluessel::KEY_WertTransformation}},
        {"MetaContainer",
         MetaContainerSchluessel::SCHLUESSEL_TABELLE,
         10,
         {MetaContainerSchluessel::KEY_Name, MetaContainerSchluessel::KEY_IndexFields},
         {}},
        {"MetaRegel",
         MetaRegelSchluessel::SCHLUESSEL_TABELLE,
         11,
         {"Container", "RefVordrucke", "RefIdentifier", MetaRegelSchluessel::KEY_Fehlerfeld},
         {MetaRegelSchluessel::KEY_Vordruck}},
        {"MetaZuordnung",
         MetaZuordnungSchluessel::SCHLUESSEL_TABELLE,
         4,
         {MetaZuordnungSchluessel::KEY_Quelleinheit, MetaZuordnungSchluessel::KEY_GruppenIDFuerNaechsteFreie},
         {}},
        {"MetaDatenartVZApp",
         MetaDatenartVZAppSchluessel::SCHLUESSEL_TABELLE,
         46,
         {MetaDatenartVZAppSchluessel::KEY_Datenart, MetaDatenartVZAppSchluessel::KEY_MetaFeld,
          MetaDatenartVZAppSchluessel::KEY_BaseYear},
         {MetaDatenartVZAppSchluessel::KEY_MetaFeldUnique}},
    };
    return alle;
}

TEST(MetaEntityTest, JedeTabelleLaesstIhreSchluesselZuUndKeinenAnderen) {
    for (const Tabelle& t : tabellen()) {
        const MetaEntity entity(t.texte);
        EXPECT_EQ(entity.getSchluessel().size(), t.anzahl) << t.klasse;
        for (const std::string& key : t.zugelassen) {
            EXPECT_EQ(entity.getSchluessel().count(key), 1u) << t.klasse << " " << key;
        }
        for (const std::string& key : t.nichtZugelassen) {
            EXPECT_THROW(entity.getWert(key), SchluesselNichtDefiniertException) << t.klasse << " " << key;
        }
    }
}

TEST(MetaEntityTest, JederUngesetzteSchluesselGibtDasselbeLeereAny) {
    for (const Tabelle& t : tabellen()) {
        const MetaEntity entity(t.texte);
        const boost::any* leer = &entity.getWert(*entity.getSchluessel().begin());
        for (const std::string& key : entity.getSchluessel()) {
            EXPECT_TRUE(entity.getWert(key).empty()) << t.klasse << " " << key;
            EXPECT_EQ(&entity.getWert(key), leer) << t.klasse << " " << key;
        }
    }
}

TEST(MetaEntityTest, DoppelteTexteZaehlenEinmalUndDieTabelleEndetAmNullzeiger) {
    const char* const doppelt[] = {"A", "B", "A", nullptr, "C"};
    EXPECT_EQ(MetaEntity(doppelt).getSchluessel(), (std::set<std::string>{"A", "B"}));
    const char* const leer[] = {nullptr};
    EXPECT_TRUE(MetaEntity(leer).getSchluessel().empty());
    EXPECT_THROW(MetaEntity(leer).getWert("A"), SchluesselNichtDefiniertException);
}

TEST(MetaEntityTest, UnbekannterSchluesselWirftUndAendertNichts) {
    MetaEntity container(MetaContainerSchluessel::SCHLUESSEL_TABELLE);
    container.setWert(MetaContainerSchluessel::KEY_MaxIndex, boost::any(5L));

    try {
        container.getWert("Unbekannt");
        FAIL() << "kein Fehler";
    } catch (const SchluesselNichtDefiniertException& fehler) {
        const SchluesselNichtDefiniertException kopie(fehler);
        EXPECT_STREQ(kopie.what(),
                     "Unbekannter Schluessel 'Unbekannt' beim Zugriff auf die Metadatenschnittstelle.");
        EXPECT_EQ(kopie.getSchluessel(), "Unbekannt");
        EXPECT_EQ(kopie.getMetaEntity(), &container);
    }

    EXPECT_THROW(container.setWert("Unbekannt", boost::any(1)), SchluesselNichtDefiniertException);
    EXPECT_EQ(boost::any_cast<long>(container.getWert(MetaContainerSchluessel::KEY_MaxIndex)), 5L);
    EXPECT_TRUE(container.getWert(MetaContainerSchluessel::KEY_MaxUSB).empty());
}

TEST(MetaEntityTest, SetzenErsetztDenWertUndEinLeeresAnyLiestSichWieKeinWert) {
    MetaEntity zuordnung(MetaZuordnungSchluessel::SCHLUESSEL_TABELLE);
    zuordnung.setWert(MetaZuordnungSchluessel::KEY_Quelleinheit, boost::any(std::string("ESt")));
    zuordnung.setWert(MetaZuordnungSchluessel::KEY_Quelleinheit, boost::any(std::string("USt")));
    EXPECT_EQ(boost::any_cast<std::string>(zuordnung.getWert(MetaZuordnungSchluessel::KEY_Quelleinheit)),
              "USt");
    // The entity does not check types; the caller's cast does.
    EXPECT_THROW(boost::any_cast<int>(zuordnung.getWert(MetaZuordnungSchluessel::KEY_Quelleinheit)),
                 boost::bad_any_cast);

    zuordnung.setWert(MetaZuordnungSchluessel::KEY_Quelleinheit, boost::any());
    EXPECT_TRUE(zuordnung.getWert(MetaZuordnungSchluessel::KEY_Quelleinheit).empty());
    EXPECT_EQ(zuordnung.getName(), "MetaEntity");
}

}  // namespace
}  // namespace sarvekrules_42_0
