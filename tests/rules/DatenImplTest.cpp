/*
 * Covers a store of texts keyed by name, index list and art: the order its iterator walks in, the
 * first value winning, null keys, and the path text built from a key. The helper lauf turns a walk
 * into a list of pairs that can be compared with a hand-written one. The last test covers the key
 * type by itself, including its copy through the interface.
 */
#include "rules/meta/DatenImpl.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "rules/meta/RtExternalIdentifier.h"

namespace sarvekrules_42_0 {
namespace {

using Eintrag = std::pair<RtExternalIdentifier, std::string>;

// Copies key and text while the iterator stands on the entry, so the pairs outlive both iterator
// and store.
std::vector<Eintrag> lauf(const IDaten& daten) {
    std::vector<Eintrag> eintraege;
    const std::unique_ptr<IDatenIterator> it(daten.createIterator());
    for (; it->isValid(); it->next()) {
        eintraege.emplace_back(RtExternalIdentifier(*it->getIdentifier()), it->getWert());
    }
    return eintraege;
}

TEST(DatenImplTest, LaufInIdentifierReihenfolgeUndDerErsteWertBleibt) {
    // Names sort first, by bytes, which puts the UTF-8 umlaut behind "B". Within a name the art
    // comes before the index list: {1, 1} with -2 precedes {1} with 0.
    const std::vector<Eintrag> erwartet = {
        {RtExternalIdentifier("A", {1}, -2), "a1"},        {RtExternalIdentifier("A", {1, 1}, -2), "a11"},
        {RtExternalIdentifier("A", {1}, 0), "a1@0"},       {RtExternalIdentifier("A", {2}, 0), "a2@0"},
        {RtExternalIdentifier("AB", {1}, -2), "ab1"},      {RtExternalIdentifier("B", {1}, -2), "b1"},
        {RtExternalIdentifier("\xc3\x84", {1}, -2), "ae"},
    };
    DatenImpl daten;
    // Filled back to front, so a store that merely kept insertion order would fail.
    for (auto it = erwartet.rbegin(); it != erwartet.rend(); ++it) {
        daten.setWert(&it->first, it->second);
    }
    const RtExternalIdentifier a1("A", {1}, -2);
    daten.setWert(&a1, "zweiter Wert");

    const std::vector<Eintrag> gelaufen = lauf(daten);
    ASSERT_EQ(gelaufen.size(), erwartet.size());
    for (std::size_t i = 0; i < erwartet.size(); ++i) {
        EXPECT_EQ(gelaufen[i].first, erwartet[i].first) << i;
        EXPECT_EQ(gelaufen[i].second, erwartet[i].second) << i;
    }
    EXPECT_EQ(daten.getWert(&a1), "a1");
    const RtExternalIdentifier fehlt("A", {3}, 0);
    EXPECT_EQ(daten.getWert(&fehlt), "");
}

TEST(DatenImplTest, HinterDemEndeUndOhneIdentifierGeschiehtNichts) {
    DatenImpl daten;
    daten.setWert(nullptr, "x");
    EXPECT_EQ(daten.getWert(nullptr), "");
    EXPECT_EQ(daten.getFeldPfad(nullptr), "");
    const RtExternalIdentifier a("A", {1}, -2);
    daten.setWert(&a, "a");

    const std::unique_ptr<IDatenIterator> it(daten.createIterator());
    it->next();
    ASSERT_FALSE(it->isValid());
    // Stepping on from the end must leave the iterator there, where it yields a null identifier
    // and an empty text.
    it->next();
    EXPECT_FALSE(it->isValid());
    EXPECT_EQ(it->getIdentifier(), nullptr);
    EXPECT_EQ(it->getWert(), "");
    EXPECT_FALSE(std::unique_ptr<IDatenIterator>(DatenImpl().createIterator())->isValid());
}

TEST(DatenImplTest, FeldPfad) {
    struct Fall {
        RtExternalIdentifier feld;
        const char* pfad;
    };
    // The last name takes the last index and the others take theirs from the front, so {1, 3} on
    // three names leaves B empty. A leading slash counts as an empty first name, a trailing one
    // adds nothing, and art -2 prints as empty brackets.
    const std::vector<Fall> faelle = {
        {RtExternalIdentifier("A/B/C", {1, 2, 3}, 4), "/[4]/A[1]/B[2]/C[3]"},
        {RtExternalIdentifier("A/B/C", {1, 3}, -2), "/[]/A[1]/B[]/C[3]"},
        {RtExternalIdentifier("A", {7}, -2), "/[]/A[7]"},
        {RtExternalIdentifier("/V/F", 1, 2, 1), "/[1]/[1]/V[]/F[2]"},
        {RtExternalIdentifier("A/B/", {1, 2}, 0), "/[0]/A[1]/B[2]"},
        // Missing indices are written empty, never read past the list.
        {RtExternalIdentifier("A/B", {}, -2), "/[]/A[]/B[]"},
        {RtExternalIdentifier("A/B/C", {5}, -2), "/[]/A[5]/B[]/C[5]"},
    };
    const DatenImpl daten;
    for (const Fall& f : faelle) {
        EXPECT_EQ(daten.getFeldPfad(&f.feld), f.pfad) << f.feld.getName();
    }
}

TEST(DatenImplTest, ExternerIdentifier) {
    // With three numbers, the first two form the index list.
    RtExternalIdentifier id("A", 3, 4, 5);
    EXPECT_EQ(id.getIndexListe(), (std::vector<int>{3, 4}));
    id.setArt(-2);
    id.setIndexListe({9});
    const std::unique_ptr<IIdentifier> kopie(id.clone());
    EXPECT_EQ(RtExternalIdentifier(*kopie), RtExternalIdentifier("A", {9}, -2));
    EXPECT_FALSE(RtExternalIdentifier("A", {9}, -2) == RtExternalIdentifier("A", {9}, 0));
}

}  // namespace
}  // namespace sarvekrules_42_0
