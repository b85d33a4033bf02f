/*
 * Builds a small metadata object from hand-written descriptor tables and asks its getWertParams
 * service "PflichtFelder" which fields are mandatory once some occurrences are given. An
 * occurrence is written as name, index list and art: frage turns such tuples into identifiers and
 * passes them in a set, and auspacken turns the answer back into tuples and frees it.
 * setAdditivPflichtfelder has to be called before a question, even with an empty list, or the
 * answer stays empty. The constructor sets the services object, and one test takes it away again.
 */
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "rules/interfaces/IIdentifier.h"
#include "rules/meta/FeldReferenz.h"
#include "rules/meta/MetaDatenartVZApp.h"
#include "rules/meta/MetaLokalePflichtInfo.h"
#include "rules/meta/RtExternalIdentifier.h"
#include "rules/takeover/WertParamsDienste.h"
#include "tests/support/KleineDatenartSaetze.h"

using namespace sarvekrules_42_0;

namespace {

using Vorkommen = std::tuple<std::string, std::vector<int>, int>;
using Identifiers = std::set<const IIdentifier*>;

// In a form list 0 matches any occurrence, so A is mandatory in form 2 and in form 3 alike. The
// descriptors hold pointers into these arrays, which therefore have to outlive them.
const uint32_t JEDER[] = {0};
const uint32_t ZWEI_DREI[] = {2, 3};
const uint32_t DREI[] = {3};
const uint32_t EINS[] = {1};

// anzahl has to match the length of liste, since the descriptor holds a bare pointer that carries
// no length.
FeldDeskriptor vordruckPflicht(int32_t nummer, const char* name, const char* pfad, const uint32_t* liste,
                               uint64_t anzahl) {
    FeldDeskriptor rec = testsupport::zahlFeld(nummer, name, pfad);
    rec.vordruckPflichtfeld = liste;
    rec.anzahlVordruckPflichtfeld = anzahl;
    return rec;
}

FeldDeskriptor allgemeinPflicht(int32_t nummer, const char* name, const char* pfad) {
    FeldDeskriptor rec = testsupport::zahlFeld(nummer, name, pfad);
    rec.pflichtfeld = EINS;
    rec.anzahlPflichtfeld = 1;
    return rec;
}

// Form /V holds fields mandatory in it for every occurrence (A), for
// occurrences 2 and 3 (B) and 3 (C), and the given field D; forms /W and
// /X hold the globally mandatory E (two levels) and Global (one level).
class PflichtFelder : public ::testing::Test {
protected:
    PflichtFelder() {
        // Both group lists end with nullptr because no count is passed along.
        const FeldDeskriptor* const feldGruppen[] = {felder, nullptr};
        const RegelDeskriptor* const regelGruppen[] = {regeln, nullptr};
        datenart = std::make_unique<MetaDatenartVZApp>(&satz, feldGruppen, regelGruppen, container, nullptr);
        datenart->setWertParamsDienste(&wertParamsDienste());
    }

    // The answer's occurrences in order; the identifiers are deleted.
    static std::set<Vorkommen> auspacken(const boost::any& antwort) {
        // Call this once per answer, since a second call would delete the same identifiers again.
        // An empty answer makes any_cast throw. Two identifiers with equal name, indices and art
        // collapse into one entry.
        std::set<Vorkommen> ergebnis;
        for (const IIdentifier* id : boost::any_cast<Identifiers>(antwort)) {
            ergebnis.emplace(id->getName(), id->getIndexListe(), id->getArt());
            delete id;
        }
        return ergebnis;
    }

    boost::any frage(const std::vector<Vorkommen>& gegeben) {
        // eigene owns the identifiers during the call, while menge holds raw pointers ordered by
        // address, so the order of the rows in gegeben does not reach the service. eigene is gone
        // on return, so an answer has to consist of new objects.
        std::vector<std::unique_ptr<RtExternalIdentifier>> eigene;
        Identifiers menge;
        for (const auto& [name, indizes, art] : gegeben) {
            eigene.push_back(std::make_unique<RtExternalIdentifier>(name, indizes, art));
            menge.insert(eigene.back().get());
        }
        return datenart->getWertParams("PflichtFelder", {boost::any(menge)});
    }

    const DatenartDeskriptor satz = testsupport::kleinerDatenartSatz();
    const ContainerDeskriptor container[4] = {
        {"/V", 3, nullptr, -1, ""}, {"/W", 2, nullptr, -1, ""}, {"/X", 0, nullptr, -1, ""}, {}};
    const FeldDeskriptor felder[7] = {vordruckPflicht(1, "A", "/V/A", JEDER, 1),
                                      vordruckPflicht(2, "B", "/V/B", ZWEI_DREI, 2),
                                      vordruckPflicht(3, "C", "/V/C", DREI, 1),
                                      testsupport::zahlFeld(4, "D", "/V/D", 9),
                                      allgemeinPflicht(5, "E", "/W/E"),
                                      allgemeinPflicht(6, "Global", "/X/Global"),
                                      testsupport::FELD_ENDE};
    const RegelDeskriptor regeln[1] = {testsupport::REGEL_ENDE};
    // Declared last and so destroyed first, before the descriptors it was built from.
    std::unique_ptr<MetaDatenartVZApp> datenart;
};

TEST_F(PflichtFelder, NachGegebenenVorkommen) {
    datenart->setAdditivPflichtfelder({});
    const std::set<Vorkommen> allgemein{{"/W/E", {1, 0}, -2}, {"/X/Global", {1}, -2}};
    // Given fields from two forms lead to the globally mandatory ones, fields from one form to
    // that form's own. With D in /V[2] the answer has A and B at index 2 but not C, whose list
    // holds 3 alone. With /V[1] and /V[2] together A appears once with index 0, and B at both 2
    // and 3.
    const struct {
        const char* fall;
        std::vector<Vorkommen> gegeben;
        std::set<Vorkommen> pflicht;
    } faelle[] = {
        {"zwei Vordrucke", {{"/V/D", {2, 1}, -2}, {"/X/Global", {1}, -2}}, allgemein},
        {"erstes Index 2",
         {{"/V/D", {2, 1}, -2}, {"D", {2, 3}, -2}},
         {{"/V/A", {2, 0}, -2}, {"/V/B", {2, 0}, -2}}},
        {"erste Indizes 1 und 2",
         {{"/V/D", {1, 1}, -2}, {"/V/D", {2, 1}, -2}},
         {{"/V/A", {0, 0}, -2}, {"/V/B", {2, 0}, -2}, {"/V/B", {3, 0}, -2}, {"/V/C", {3, 0}, -2}}},
        {"Arten -2 und 4",
         {{"/V/D", {3, 1}, -2}, {"/V/D", {3, 2}, 4}},
         {{"/V/A", {3, 0}, 4}, {"/V/B", {3, 0}, 4}, {"/V/C", {3, 0}, 4}}},
        // A longer name sorts later: Global comes when the first indices differ.
        {"ohne Index nach verschiedenen ersten",
         {{"/V/D", {1}, -2}, {"/V/D", {2}, -2}, {"/X/Global", {}, -2}},
         allgemein},
    };
    for (const auto& fall : faelle) {
        const boost::any antwort = frage(fall.gegeben);
        // Has to stop the test here, as auspacken would throw on an empty answer.
        ASSERT_FALSE(antwort.empty()) << fall.fall;
        EXPECT_EQ(auspacken(antwort), fall.pflicht) << fall.fall;
    }
}

// Input the service cannot use gives an empty answer, not an exception. Arts 3 and 4 do not go
// together, whereas -2 and 4 do.
TEST_F(PflichtFelder, LeereAntwort) {
    datenart->setAdditivPflichtfelder({});
    const struct {
        const char* fall;
        std::vector<Vorkommen> gegeben;
    } faelle[] = {
        {"keine", {}},
        {"unbekanntes Feld", {{"/V/D", {1, 1}, -2}, {"/V/Unbekannt", {1, 1}, -2}}},
        {"Arten 3 und 4", {{"/V/D", {1, 1}, 3}, {"/V/D", {1, 2}, 4}}},
        {"erstes ohne Index", {{"/V/D", {}, -2}}},
        {"ohne Index bei gleichem ersten", {{"/V/D", {2, 1}, -2}, {"/X/Global", {}, -2}}},
    };
    for (const auto& fall : faelle) {
        EXPECT_TRUE(frage(fall.gegeben).empty()) << fall.fall;
    }
    EXPECT_TRUE(datenart->getWertParams("PflichtFelder", {}).empty());
    // An int where the set of identifiers is expected.
    EXPECT_TRUE(datenart->getWertParams("PflichtFelder", {boost::any(1)}).empty());
    const Identifiers mitNull{nullptr};
    EXPECT_TRUE(datenart->getWertParams("PflichtFelder", {boost::any(mitNull)}).empty());
}

TEST_F(PflichtFelder, OhneAdditivPflichtfeldLeer) {
    // The same question as "zwei Vordrucke", which has an answer once setAdditivPflichtfelder has
    // been called.
    EXPECT_TRUE(frage({{"/V/D", {2, 1}, -2}, {"/X/Global", {1}, -2}}).empty());
}

TEST_F(PflichtFelder, LokaleRegelKommtHinzu) {
    datenart->setAdditivPflichtfelder(
        {MetaLokalePflichtInfo(datenart->getMetaDataValidierung(), {FeldReferenz("D", {1, -1}, -1)},
                               {FeldReferenz("C", {-1, 1}, -1)}, "1-3", "1-9")});
    // C at {1, 1} comes from the local rule, as its own list names occurrence 3 alone. A comes
    // from its descriptor, and B is missing because its list starts at 2.
    EXPECT_EQ(auspacken(frage({{"/V/D", {1, 3}, -2}})),
              (std::set<Vorkommen>{{"/V/A", {1, 0}, -2}, {"/V/C", {1, 1}, -2}}));
}

TEST_F(PflichtFelder, OhneDiensteNichtVerfuegbar) {
    datenart->setWertParamsDienste(nullptr);
    // The empty parameter list would otherwise give an empty answer, so the exception comes from
    // the missing services.
    EXPECT_THROW(datenart->getWertParams("PflichtFelder", {}), std::logic_error);
}

}  // namespace
