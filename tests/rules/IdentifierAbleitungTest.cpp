/*
 * Checks how internal identifiers are derived from iteration states, from child fields and from
 * external identifiers, and how they are matched against patterns. Most tests are tables of input
 * and expected result walked by one loop. The check for parent candidates takes its expectation
 * from the function that builds the parent, which ties the two together. Where metadata is needed,
 * a fake answers from two maps that the test fills before the call.
 */
#include "rules/meta/IdentifierAbleitung.h"

#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "rules/meta/IdentifierMuster.h"
#include "rules/meta/IdentifierOrdnung.h"
#include "rules/meta/RtExternalIdentifier.h"
#include "tests/rules/FehlerText.h"
#include "tests/rules/FormatTestFakes.h"

namespace sarvekrules_42_0 {
namespace {

// Unique names and maxima per field; other names are unknown.
class MetaSicht : public formattest::FakeMetaDataValidierung {
public:
    std::map<std::string, std::string> uniqueNamen;
    std::map<std::string, std::vector<long>> maxima;

    // Returns a reference into the map, which stays valid while the entry exists. An unknown name
    // throws, and the test for external identifiers relies on that exception coming through.
    const std::string& getUniqueName(const std::string& name) const override {
        const auto stelle = uniqueNamen.find(name);
        if (stelle == uniqueNamen.end()) {
            throw std::invalid_argument("unbekannt: " + name);
        }
        return stelle->second;
    }
    // A field without an entry throws std::out_of_range, so a field without maxima has to be
    // entered with an empty list.
    const std::vector<long>& getMaxIndicesFuerFeld(const std::string& name) const override {
        return maxima.at(name);
    }
};

// Leaves column and semantic index at their defaults, for the cases where neither matters.
RtInternalIdentifier id(const std::string& name, const std::vector<int>& indizes, int art) {
    return RtInternalIdentifier(name, indizes, art);
}

TEST(IdentifierAbleitungTest, IdentifierAusIterationState) {
    // The first value of the state becomes the art and the rest the index list. So {3, 1, -6, 2}
    // gives art 3 and {1, -4, 2}: the key layer -6 turns into -4, and the key X moves into the
    // semantic index.
    const RtInternalIdentifier f = identifierAusIterationState("F", IterationState({3, 1, -6, 2}, "X"));
    EXPECT_EQ(f, RtInternalIdentifier("F", {1, -4, 2}, 3, "", SemanticIndexSpec(std::string("X"))));

    // Only the first key layer is replaced; a given spec wins over the key.
    const SemanticIndexSpec gegeben(id("K", {1}, -2));
    const RtInternalIdentifier g =
        identifierAusIterationState("G", IterationState({3, -6, -6}, "X"), "Spalte", gegeben);
    EXPECT_EQ(g, RtInternalIdentifier("G", {-4, -6}, 3, "", gegeben));
    // The expected identifier above has an empty column and still has to compare equal. Equality
    // ignores the column, so it is checked separately.
    EXPECT_EQ(g.getSpalte(), "Spalte");

    EXPECT_EQ(identifierAusIterationState("H", IterationState({5}, "")), id("H", {}, 5));
    // The index list is cut out from position 1 on, behind the art. An empty state ends at 0,
    // before that start, which gives the 1 and the 0 in the message.
    EXPECT_EQ(
        fehlerTextVon<std::invalid_argument>(
            [] { identifierAusIterationState("H", IterationState({}, "")); }),
        "Value for params i_from (1), i_to (0) and the size of input vector i_source (0) are incompatible.");
}

// The parent takes the path before the last separator and keeps the art. The last index goes, {1,
// 2, 3} becoming {1, 2}, but the lone index {7} under /A/F stays. A path without separator keeps
// its name and loses just the index. With nothing before the separator, or with no indices, there
// is no parent.
TEST(IdentifierAbleitungTest, ElternIdentifier) {
    struct Fall {
        RtInternalIdentifier feld;
        const char* pfad;
        std::optional<RtInternalIdentifier> eltern;
    };
    const std::vector<Fall> faelle = {
        {id("F", {1, 2, 3}, 4), "/A/B/F", id("/A/B", {1, 2}, 4)},
        {id("F", {7}, 4), "/A/F", id("/A", {7}, 4)},
        {id("F", {1, 2}, -2), "A/F", id("A", {1}, -2)},
        {id("F", {1, 2}, -2), "/F", std::nullopt},
        {id("F", {1, 2}, -2), "F", id("F", {1}, -2)},
        {id("F", {}, -2), "/A/F", std::nullopt},
    };
    for (const Fall& f : faelle) {
        EXPECT_EQ(getElternIdentifier(f.feld, f.pfad), f.eltern) << f.pfad;
    }
}

// Agrees with getElternIdentifier on its own cases and on near misses.
TEST(IdentifierAbleitungTest, IstElternIdentifier) {
    struct Fall {
        RtInternalIdentifier kandidat;
        RtInternalIdentifier feld;
        const char* pfad;
    };
    const RtInternalIdentifier f = id("F", {1, 2, 3}, 4);
    const std::vector<Fall> faelle = {
        {id("/A/B", {1, 2}, 4), f, "/A/B/F"},
        {id("/A", {7}, 4), id("F", {7}, 4), "/A/F"},
        {id("A", {1}, -2), id("F", {1, 2}, -2), "A/F"},
        {id("/A/B", {1, 2}, 3), f, "/A/B/F"},
        {id("/A/B", {1, 3}, 4), f, "/A/B/F"},
        {id("/A/B", {1}, 4), f, "/A/B/F"},
        {id("/A/B", {1, 2, 3}, 4), f, "/A/B/F"},
        {id("/A/C", {1, 2}, 4), f, "/A/B/F"},
        {RtInternalIdentifier("/A/B", {1, 2}, 4, "Spalte", SemanticIndexSpec()), f, "/A/B/F"},
        {RtInternalIdentifier("/A/B", {1, 2}, 4, "", SemanticIndexSpec("k")), f, "/A/B/F"},
        {id("", {1}, -2), id("F", {1, 2}, -2), "/F"},
        {id("/A", {}, -2), id("F", {}, -2), "/A/F"},
    };
    for (const Fall& fall : faelle) {
        const std::optional<RtInternalIdentifier> eltern = getElternIdentifier(fall.feld, fall.pfad);
        // The column is compared in addition because equality leaves it out; without this the
        // candidate with a column would be expected to match. A missing parent makes the
        // expectation false, as for the path /F.
        const bool erwartet =
            eltern && *eltern == fall.kandidat && eltern->getSpalte() == fall.kandidat.getSpalte();
        EXPECT_EQ(istElternIdentifier(fall.kandidat, fall.feld, fall.pfad), erwartet)
            << fall.pfad << " " << fall.kandidat.getName();
    }
    // A fixed expectation beside the derived ones: if getElternIdentifier returned no parent at
    // all, the loop could still pass with both sides false.
    EXPECT_TRUE(istElternIdentifier(id("/A/B", {1, 2}, 4), f, "/A/B/F"));
}

// Only the name is translated; indices and art are carried over, and the semantic index is empty.
TEST(IdentifierAbleitungTest, ToRtInternalIdentifierNimmtDenUniqueName) {
    MetaSicht meta;
    meta.uniqueNamen["/V/G/F"] = "F";
    const RtExternalIdentifier extern_("/V/G/F", {2, 3}, 1);
    const RtInternalIdentifier intern = toRtInternalIdentifier(extern_, meta);
    EXPECT_EQ(intern, id("F", {2, 3}, 1));
    EXPECT_TRUE(intern.getSemanticIndexSpec().istLeer());
    EXPECT_THROW(toRtInternalIdentifier(RtExternalIdentifier("X", {1}, 1), meta), std::invalid_argument);
}

// A 0 in the pattern is open and matches any value, in the art as in the indices. With maxima, a 1
// in the pattern also matches a 0 in the field, provided the level has the maximum 1. With {1, 3},
// pattern {1, 2} therefore accepts {0, 2}, while {1, 1} rejects {1, 0} because the second level
// may go up to 3.
TEST(IdentifierAbleitungTest, PassenZuMustern) {
    MetaSicht meta;
    meta.maxima["F"] = {1, 3};
    struct Fall {
        const char* fall;
        RtInternalIdentifier muster;
        RtInternalIdentifier feld;
        bool passt;
        bool passtMitMaxima;
    };
    const std::vector<Fall> faelle = {
        {"gleich", id("F", {1, 2}, 3), id("F", {1, 2}, 3), true, true},
        {"offene Art und Indizes", id("F", {0, 0}, 0), id("F", {4, 2}, 3), true, true},
        {"Art verschieden", id("F", {1, 2}, 2), id("F", {1, 2}, 3), false, false},
        {"Name verschieden", id("F", {1, 2}, 3), id("G", {1, 2}, 3), false, false},
        {"Anzahl verschieden", id("F", {1}, 3), id("F", {1, 2}, 3), false, false},
        {"Index verschieden", id("F", {1, 2}, 3), id("F", {1, 5}, 3), false, false},
        {"1 passt auf 0 bei Maximum 1", id("F", {1, 2}, 3), id("F", {0, 2}, 3), false, true},
        {"nicht bei Maximum 3", id("F", {1, 1}, 3), id("F", {1, 0}, 3), false, false},
        {"nur 1 passt auf 0", id("F", {2, 2}, 3), id("F", {0, 2}, 3), false, false},
    };
    for (const Fall& f : faelle) {
        EXPECT_EQ(passtZu(f.muster, f.feld), f.passt) << f.fall;
        EXPECT_EQ(passtZuMitMaxIndizes(f.muster, f.feld, meta), f.passtMitMaxima) << f.fall;
    }
    // A level without a maximum needs equal indices.
    meta.maxima["F"] = {};
    // The same pair matched above while the first level had the maximum 1.
    EXPECT_FALSE(passtZuMitMaxIndizes(id("F", {1, 2}, 3), id("F", {0, 2}, 3), meta));
}

}  // namespace
}  // namespace sarvekrules_42_0
