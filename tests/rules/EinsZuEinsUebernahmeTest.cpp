/*
 * Checks the one-to-one takeover of stored values into a new data set through getWertParams, under
 * one key for last year's data and one for data within the same period. Values whose field accepts
 * them come back as assignments that the caller must delete; the others are put into a map
 * supplied by the caller. The fixture registers the service, fills the source data and flattens
 * both results into comparable tuples. The remaining tests cover an entry already in the map, a
 * walk that breaks off, and wrong parameters.
 */
#include <algorithm>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "rules/interfaces/IDaten.h"
#include "rules/interfaces/IDefdatenSteuernummer.h"
#include "rules/interfaces/IMetaEntity.h"
#include "rules/interfaces/MetaEigenschaftsTypen.h"
#include "rules/meta/DatenImpl.h"
#include "rules/meta/MetaZuordnung.h"
#include "rules/meta/RtExternalIdentifier.h"
#include "rules/takeover/WertParamsDienste.h"
#include "tests/rules/FehlerText.h"
#include "tests/rules/TestDefdatenSteuernummer.h"
#include "tests/support/TestDatenart.h"

using namespace sarvekrules_42_0;

namespace {

using Rest = std::map<const IIdentifier*, std::string>;
using Einheiten = std::vector<std::vector<const IMetaZuordnung*>>;
using Vorkommen = std::tuple<std::string, std::vector<int>, int, std::string>;

class EinsZuEins : public ::testing::Test {
protected:
    // The service must be registered before a test calls getWertParams on this object.
    EinsZuEins() { datenart.datenart().setWertParamsDienste(&wertParamsDienste()); }

    void setze(const std::string& name, const std::vector<int>& indizes, int art, const std::string& wert) {
        const RtExternalIdentifier id(name, indizes, art);
        daten.setWert(&id, wert);
    }

    // The answer's target occurrences with their values; every assignment
    // is deleted.
    static std::vector<Vorkommen> auspacken(const boost::any& antwort) {
        // The cast below copies the vectors but not the assignments they point to. An answer may
        // therefore be unpacked only once, as its pointers dangle afterwards.
        std::vector<Vorkommen> ergebnis;
        for (const auto& einheit : boost::any_cast<Einheiten>(antwort)) {
            EXPECT_EQ(einheit.size(), 1u);
            for (const IMetaZuordnung* z : einheit) {
                EXPECT_FALSE(
                    liesEigenschaft<MetaZuordnungTypen::BenutzerEntscheidet>(*z, "BenutzerEntscheidet"));
                EXPECT_EQ(liesEigenschaft<MetaZuordnungTypen::GruppenIDFuerNaechsteFreie>(
                              *z, "GruppenIDFuerNaechsteFreie"),
                          1);
                const auto& ziel = liesEigenschaft<MetaZuordnungTypen::Zieleinheit>(*z, "Zieleinheit");
                const IIdentifier* id = ziel.at(0).first.at(0);
                // The tuple takes its own copies of name, index list and value. This has to happen
                // before the delete, because id and ziel are reached through z.
                ergebnis.emplace_back(id->getName(), id->getIndexListe(), id->getArt(), ziel.at(0).second);
                delete z;
            }
        }
        return ergebnis;
    }

    static std::vector<Vorkommen> alsVorkommen(const Rest& rest) {
        std::vector<Vorkommen> ergebnis;
        for (const auto& [id, wert] : rest) {
            ergebnis.emplace_back(id->getName(), id->getIndexListe(), id->getArt(), wert);
        }
        // The map is ordered by pointer, so its order depends on where the identifiers lie in
        // memory. Sorting by name, indices, kind and value makes the result comparable.
        std::sort(ergebnis.begin(), ergebnis.end());
        return ergebnis;
    }

    testsupport::TestDatenart datenart;
    DatenImpl daten;
    Rest rest;
};

TEST_F(EinsZuEins, UebernimmtWasSeinFeldAnnimmt) {
    setze("/V/Unbekannt", {1, 1}, -2, "x");
    setze("/V/Betrag", {1, 1}, -2, "abc");
    setze("/V/Ja", {1}, -2, "X");
    setze("/V/Ja", {1, 1}, -2, "X");
    setze("/V/Ja", {2, 1}, 1, "X");
    setze("/V/Ja", {4, 1}, -2, "X");
    setze("/W/Nr", {1}, 2, "1");
    setze("/W/Nr", {1}, 3, "1");
    setze("/W/Nr", {1}, 0, "1");
    // This list must match the order of the answer itself, since auspacken does not sort. The
    // values left out differ from accepted ones in one point, such as the index 4, a missing
    // second index, or the kind 1 instead of -2.
    const std::vector<Vorkommen> uebernommen{{"/V/Ja", {1, 1}, -2, "X"}, {"/W/Nr", {1}, 2, "1"}};
    // Written in the sorted order that alsVorkommen produces: by name, then index list, then kind,
    // so /W/Nr with kind 0 stands before kind 3.
    const std::vector<Vorkommen> nicht{{"/V/Betrag", {1, 1}, -2, "abc"},
                                       {"/V/Ja", {1}, -2, "X"},
                                       {"/V/Ja", {2, 1}, 1, "X"},
                                       {"/V/Ja", {4, 1}, -2, "X"},
                                       {"/V/Unbekannt", {1, 1}, -2, "x"},
                                       {"/W/Nr", {1}, 0, "1"},
                                       {"/W/Nr", {1}, 3, "1"}};
    verifiertest::TestDefdatenSteuernummer defdaten;
    // The tax-number data may be null, and the result must be the same with and without it. The
    // casts give both list elements the one pointer type that boost::any has to hold.
    for (IDefdatenSteuernummer* steuerdaten :
         {static_cast<IDefdatenSteuernummer*>(nullptr), static_cast<IDefdatenSteuernummer*>(&defdaten)}) {
        // A separate map for each call, because entries from an earlier call would stay in it. The
        // map in second place may be null; the values not taken over go into the one in fourth
        // place.
        Rest vorjahrRest;
        EXPECT_EQ(auspacken(datenart.datenart().getWertParams(
                      "EinfuelldatenAusVorjahr",
                      {boost::any(static_cast<IDaten*>(&daten)), boost::any(static_cast<Rest*>(nullptr)),
                       boost::any(steuerdaten), boost::any(&vorjahrRest)})),
                  uebernommen);
        EXPECT_EQ(alsVorkommen(vorjahrRest), nicht);
        Rest vzRest;
        EXPECT_EQ(auspacken(datenart.datenart().getWertParams(
                      "DatenuebernahmeInnerhalbVonVZ", {boost::any(static_cast<IDaten*>(&daten)),
                                                        boost::any(steuerdaten), boost::any(&vzRest)})),
                  uebernommen);
        EXPECT_EQ(alsVorkommen(vzRest), nicht);
    }
}

TEST_F(EinsZuEins, RestBehaeltDenErstenEintrag) {
    setze("/V/Unbekannt", {1, 1}, -2, "neu");
    const std::unique_ptr<IDatenIterator> it(daten.createIterator());
    // The map is keyed by address, so the old entry has to use the identifier that the data's own
    // iterator hands out. That a single entry remains also shows that the service used this same
    // address for the value neu and left alt in place.
    rest.emplace(it->getIdentifier(), "alt");
    // The answer can be dropped without deleting anything: the only value belongs to an unknown
    // field, so no assignment is built.
    datenart.datenart().getWertParams(
        "DatenuebernahmeInnerhalbVonVZ",
        {boost::any(static_cast<IDaten*>(&daten)), boost::any(static_cast<IDefdatenSteuernummer*>(nullptr)),
         boost::any(&rest)});
    EXPECT_EQ(alsVorkommen(rest), (std::vector<Vorkommen>{{"/V/Unbekannt", {1, 1}, -2, "alt"}}));
}

// Data whose walk fails at its second value, with a non-runtime error.
class AbbrechendeDaten : public IDaten {
public:
    // Keeps only a reference, so the wrapped data must outlive this object.
    explicit AbbrechendeDaten(const IDaten& daten) : daten(daten) {}
    std::string getWert(const IIdentifier* feld) const override { return daten.getWert(feld); }
    std::string getFeldPfad(const IIdentifier* feld) const override { return daten.getFeldPfad(feld); }
    // The caller owns the returned iterator, which in turn owns the wrapped one and deletes it.
    IDatenIterator* createIterator() const override { return new Iterator(daten.createIterator()); }

private:
    class Iterator : public IDatenIterator {
    public:
        explicit Iterator(IDatenIterator* innen) : innen(innen) {}
        bool isValid() const override { return innen->isValid(); }
        void next() override {
            // The first step throws, after the first value could be read and before the second is
            // reached. std::logic_error is used because a handler for std::runtime_error does not
            // catch it, so the cleanup has to work for other errors too.
            if (++schritte == 1) {
                throw std::logic_error("Abbruch");
            }
            innen->next();
        }
        const IIdentifier* getIdentifier() const override { return innen->getIdentifier(); }
        std::string getWert() const override { return innen->getWert(); }

    private:
        std::unique_ptr<IDatenIterator> innen;
        int schritte = 0;
    };

    const IDaten& daten;
};

// The assignment built before the failure is deleted (the sanitizer build
// sees a leak), and the caller receives none.
TEST_F(EinsZuEins, FehlerNachGebautenZuordnungenLaesstNichtsZurueck) {
    setze("/V/Ja", {1, 1}, -2, "X");
    setze("/V/Ja", {2, 1}, -2, "X");
    AbbrechendeDaten abbrechend(daten);
    EXPECT_THROW(datenart.datenart().getWertParams(
                     "DatenuebernahmeInnerhalbVonVZ",
                     {boost::any(static_cast<IDaten*>(&abbrechend)),
                      boost::any(static_cast<IDefdatenSteuernummer*>(nullptr)), boost::any(&rest)}),
                 std::logic_error);
    // The value read before the failure fits its field, so it must not turn up among those left
    // over.
    EXPECT_TRUE(rest.empty());
}

TEST_F(EinsZuEins, Parameter) {
    const boost::any d(static_cast<IDaten*>(&daten));
    // A boost::any that holds a null pointer is not itself empty. Both this and the empty
    // boost::any() in the table must lead to the same message, except for the tax-number data in
    // s, where a null pointer is allowed.
    const boost::any keineDaten(static_cast<IDaten*>(nullptr));
    const boost::any s(static_cast<IDefdatenSteuernummer*>(nullptr));
    const boost::any r(&rest);
    const boost::any keinRest(static_cast<Rest*>(nullptr));
    const boost::any text(std::string("x"));
    const std::string nichtNull = "Die zum Schluessel uebergebenen Parameter duerfen nicht null sein.";
    const std::string typ = "zusaetzlich zum Schluessel uebergebene Parameter muss vom Typ ";
    // Each row departs from a valid call in one point, so no order between the checks is fixed.
    // The type must match exactly: a pointer to const IDefdatenSteuernummer is refused even though
    // it is null like the accepted s.
    const struct {
        const char* key;
        std::vector<boost::any> params;
        std::string meldung;
    } faelle[] = {
        {"EinfuelldatenAusVorjahr",
         {d, r, s},
         "Anzahl der zusaetzlich zum Schluessel uebergebenen Parameter muss 4 sein"},
        {"EinfuelldatenAusVorjahr", {d, boost::any(), s, r}, nichtNull},
        {"EinfuelldatenAusVorjahr", {keineDaten, r, s, r}, nichtNull},
        {"EinfuelldatenAusVorjahr", {d, r, s, keinRest}, nichtNull},
        {"EinfuelldatenAusVorjahr", {text, r, s, r}, "Der erste " + typ + "IDaten* sein."},
        {"EinfuelldatenAusVorjahr",
         {d, text, s, r},
         "Der zweite " + typ + "std::map<PIIdentifier, std::string>* sein."},
        {"EinfuelldatenAusVorjahr",
         {d, r, boost::any(static_cast<const IDefdatenSteuernummer*>(nullptr)), r},
         "Der dritte " + typ + "IDefdatenSteuernummer* sein."},
        {"EinfuelldatenAusVorjahr",
         {d, r, s, text},
         "Der vierte " + typ + "std::map<PIIdentifier, std::string>* sein."},
        {"DatenuebernahmeInnerhalbVonVZ",
         {d, s},
         "Anzahl der zusaetzlich zum Schluessel uebergebenen Parameter muss 3 sein."},
        {"DatenuebernahmeInnerhalbVonVZ", {d, boost::any(), r}, nichtNull},
        {"DatenuebernahmeInnerhalbVonVZ", {keineDaten, s, r}, nichtNull},
        {"DatenuebernahmeInnerhalbVonVZ", {d, s, keinRest}, nichtNull},
        {"DatenuebernahmeInnerhalbVonVZ", {text, s, r}, "Der erste " + typ + "IDaten* sein."},
        {"DatenuebernahmeInnerhalbVonVZ", {d, text, r}, "Der zweite " + typ + "IDefdatenSteuernummer sein."},
        {"DatenuebernahmeInnerhalbVonVZ",
         {d, s, text},
         "Der dritte " + typ + "std::map<PIIdentifier, std::string>* sein."},
    };
    for (const auto& fall : faelle) {
        EXPECT_EQ(fehlerText([&] { datenart.datenart().getWertParams(fall.key, fall.params); }), fall.meldung)
            << fall.key << " " << fall.meldung;
    }
    EXPECT_TRUE(rest.empty());
}

}  // namespace
