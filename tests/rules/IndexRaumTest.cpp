/*
 * Checks the walk over index combinations, from the bare space of bounds up to iterations that
 * yield field identifiers. A space holds a lower and an upper bound per layer, and its iterator
 * runs through them like an odometer, skipping what a filter or the set of present indices rules
 * out. The field iterations build on templates and turn combinations into identifiers, and the
 * combined one interleaves several operands under an outer template. Large spaces, empty layers,
 * integer limits and the independence of copies get cases of their own.
 */
#include <climits>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "rules/check/EbenenMaske.h"
#include "rules/check/FeldIndexTemplateBuilder.h"
#include "rules/check/FeldIteration.h"
#include "rules/check/IndexRaum.h"
#include "rules/check/IndexRaumIterator.h"
#include "rules/check/KombinierteFeldIteration.h"
#include "rules/meta/IdentifierOrdnung.h"
#include "rules/meta/VorhandeneIndizes.h"
#include "tests/rules/ErwarteFehlerhafteCodeerzeugung.h"

using namespace sarvekrules_42_0;

namespace {

using Kombinationen = std::vector<std::vector<int>>;

// Walks the space to its end and collects the index lists in the order visited; the keys of the
// states are dropped.
Kombinationen alle(const IndexRaum& raum) {
    Kombinationen ergebnis;
    for (IndexRaumIterator it = raum.createIterator(); it.hasNext();) {
        ergebnis.push_back(it.next().getIndexListe());
    }
    return ergebnis;
}

// The last layer runs fastest. Bounds {1, 1} to {2, 3} give 2 * 3 = 6 combinations; a further
// next() throws. A lower bound above the upper one makes the space empty from the start.
TEST(IndexRaum, OdometerReihenfolgeUndEnde) {
    const IndexRaum raum({1, 1}, {2, 3});
    EXPECT_EQ(alle(raum), Kombinationen({{1, 1}, {1, 2}, {1, 3}, {2, 1}, {2, 2}, {2, 3}}));
    IndexRaumIterator it = raum.createIterator();
    for (int i = 0; i < 6; ++i) {
        it.next();
    }
    EXPECT_FALSE(it.hasNext());
    EXPECT_THROW(it.next(), std::runtime_error);
    EXPECT_FALSE(IndexRaum({3}, {1}).createIterator().hasNext());
}

// The end has to be noticed before the counter is raised, as INT_MAX + 1 would overflow.
TEST(IndexRaum, LetzterWertIntMaxEndet) {
    const IndexRaum raum({INT_MAX - 1}, {INT_MAX});
    EXPECT_EQ(alle(raum), Kombinationen({{INT_MAX - 1}, {INT_MAX}}));
}

TEST(IndexRaum, AnzahlKombinationen) {
    EXPECT_EQ(IndexRaum({1, 1}, {2, 3}).getAnzahlKombinationen(), 6);
    // Two empty layers give no combination, not (-1) * (-1).
    EXPECT_EQ(IndexRaum({3, 3}, {1, 1}).getAnzahlKombinationen(), 0);
    // 100,000 cubed is 10 to the power of 15, far beyond int, so the count stops at INT_MAX.
    EXPECT_EQ(IndexRaum({1, 1, 1}, {100000, 100000, 100000}).getAnzahlKombinationen(), INT_MAX);
    EXPECT_EQ(IndexRaum({INT_MIN}, {INT_MAX}).getAnzahlKombinationen(), INT_MAX);
    EXPECT_EQ(IndexRaum({-6}, {-6}).getAnzahlKombinationen(), 1);
    // Without layers the count is the empty product 1, although such a space can't be walked.
    EXPECT_EQ(IndexRaum({}, {}).getAnzahlKombinationen(), 1);
    // The limit lies at 100: 10 * 10 is not yet many, 10 * 11 = 110 is.
    EXPECT_FALSE(IndexRaum({1, 1}, {10, 10}).hatVieleKombinationen());
    EXPECT_TRUE(IndexRaum({1, 1}, {10, 11}).hatVieleKombinationen());
    EXPECT_TRUE(IndexRaum({INT_MIN}, {INT_MAX}).hatVieleKombinationen());
}

// A key layer contributes one step to the walk and keeps -6 in the index list, while the key
// itself travels in the state. In the identifier of a field iteration the same layer appears as
// -4, with the key as semantic index.
TEST(IndexRaum, SchluesselEbeneMitFestemSchluessel) {
    const std::unique_ptr<IndexRaum> raum =
        IndexRaum::ausLayerSpecs({{1, 1}, {-6, -6}, {1, 2}}, nullptr, "K");
    Kombinationen kombinationen;
    for (IndexRaumIterator it = raum->createIterator(); it.hasNext();) {
        const IterationState zustand = it.next();
        EXPECT_EQ(zustand.getSchluessel(), "K");
        kombinationen.push_back(zustand.getIndexListe());
    }
    EXPECT_EQ(kombinationen, Kombinationen({{1, -6, 1}, {1, -6, 2}}));

    const FeldIndexTemplate t =
        FeldIndexTemplateBuilder().setFeldname("F").setArt(1).addEbene(-6).addEbene(1, 2).build();
    FeldIteration iteration(t, IterationState({}, "K"));
    FeldIterationIterator it = iteration.createIterator();
    const RtInternalIdentifier id = it.next();
    EXPECT_EQ(id.getIndexListe(), std::vector<int>({-4, 1}));
    EXPECT_EQ(id.getSemanticIndexSpec().getWert(), "K");
}

// hasNext() has to look ahead to the next match, otherwise the walk would promise a combination
// that the filter rejects.
TEST(IndexRaum, Filter) {
    const KombinationsFilter gerade = [](const IterationState& z) { return z.getLetzterIndex() % 2 == 0; };
    EXPECT_EQ(alle(IndexRaum({1}, {4}, &gerade)), Kombinationen({{2}, {4}}));
}

TEST(IndexRaum, BegrenzenUndFixieren) {
    IndexRaum raum({1, 5}, {10, 5});
    EXPECT_TRUE(raum.begrenzeEbene(0, 4));
    EXPECT_EQ(raum.getObereGrenzen()[0], 4);
    // A limit below the lower bound is raised to it, so 0 becomes 1 and the layer keeps one value.
    EXPECT_TRUE(raum.begrenzeEbene(0, 0));
    EXPECT_EQ(raum.getObereGrenzen()[0], 1);
    // A layer with equal bounds is fixed; limiting it reports false and changes nothing.
    EXPECT_FALSE(raum.begrenzeEbene(1, 2));
    EXPECT_EQ(raum.getObereGrenzen()[1], 5);

    IndexRaum fix({1, 1, 1}, {1, 5, 5});
    // The list starts at layer 1, since layer 0 is the art, and a 0 leaves its layer open. So {0,
    // 3} fixes just layer 2, giving the lower bounds {1, 1, 3}.
    EXPECT_TRUE(fix.fixiereIndizes({0, 3}));
    EXPECT_EQ(fix.getUntereGrenzen(), std::vector<int>({1, 1, 3}));
    // 9 lies outside the bounds 1 to 5 of the layer and is refused.
    EXPECT_FALSE(fix.fixiereEbene(1, 9));
}

TEST(IndexRaum, OhneEbenenIstFehlerhafteCodeerzeugung) {
    const IndexRaum leer({}, {});
    erwarteFehlerhafteCodeerzeugung([&] { leer.createIterator(); });
}

// Layers past the end of the mask count as selected, so an empty mask selects everything. Equality
// still compares the lengths: {true, false} differs from {true, false, true}.
TEST(EbenenMaske, Auswahl) {
    const EbenenMaske maske{true, false, true};
    EXPECT_TRUE(istEbeneAusgewaehlt(maske, 0));
    EXPECT_FALSE(istEbeneAusgewaehlt(maske, 1));
    EXPECT_TRUE(istEbeneAusgewaehlt(maske, 2));
    EXPECT_TRUE(istEbeneAusgewaehlt(maske, 7));
    EXPECT_TRUE(istEbeneAusgewaehlt({}, 1));
    EXPECT_TRUE(istLetzteEbeneAusgewaehlt(maske));
    EXPECT_FALSE(istLetzteEbeneAusgewaehlt({true, false}));
    EXPECT_FALSE(istMaskeGesetzt({}));
    EXPECT_TRUE(sindMaskenGleich(maske, {true, false, true}));
    EXPECT_FALSE(sindMaskenGleich(maske, {true, false}));
}

// 1,000 occurrences [art 1, i, j] under 10 first-level values.
VorhandeneIndizes tausendVorkommen() {
    VorhandeneIndizes vorhandene;
    for (int i = 1; i <= 10; ++i) {
        for (int j = 1; j <= 100; ++j) {
            // The largest values are 970 and 700, so the occurrences lie within the bounds of 1000
            // used by the walks below.
            vorhandene.fuegeHinzu(RtInternalIdentifier("F", {i * 97, j * 7}, 1));
        }
    }
    return vorhandene;
}

// The full walk visits 1,000,000 combinations and serves as reference. The pruned one may skip
// only combinations without an occurrence, so both must meet the same 1,000.
TEST(IndexRaum, BeschnittenerWalkTrifftJedesVorkommenDesVollen) {
    const VorhandeneIndizes vorhandene = tausendVorkommen();
    IndexRaum voll({1, 1, 1}, {1, 1000, 1000});
    IndexRaum beschnitten({1, 1, 1}, {1, 1000, 1000});
    beschnitten.setzeVorhandeneIndizes(&vorhandene);
    std::set<std::vector<int>> vorhandenImVollen;
    for (IndexRaumIterator it = voll.createIterator(); it.hasNext();) {
        const std::vector<int> werte = it.next().getIndexListe();
        if (vorhandene.enthaeltGenau(werte)) {
            vorhandenImVollen.insert(werte);
        }
    }
    std::set<std::vector<int>> vorhandenImBeschnittenen;
    std::size_t besucht = 0;
    for (IndexRaumIterator it = beschnitten.createIterator(); it.hasNext(); ++besucht) {
        const std::vector<int> werte = it.next().getIndexListe();
        if (vorhandene.enthaeltGenau(werte)) {
            vorhandenImBeschnittenen.insert(werte);
        }
    }
    // Rules out that the comparison below passes on two empty sets.
    EXPECT_EQ(vorhandenImVollen.size(), 1000u);
    EXPECT_EQ(vorhandenImBeschnittenen, vorhandenImVollen);
    // Pruning the first level alone would suffice: 10 used values with 1,000 second values each
    // make about 10,000 visits.
    EXPECT_LT(besucht, 20000u);
}

// Both spaces share one set of present indices. Whatever the walk with a key layer leaves behind
// in it must not hide occurrences from the numeric walk that follows.
TEST(IndexRaum, NachEinemSchluesselWalkFindetDerNumerischeAlles) {
    const VorhandeneIndizes vorhandene = tausendVorkommen();
    const std::unique_ptr<IndexRaum> mitSchluessel =
        IndexRaum::ausLayerSpecs({{1, 1}, {1, 1000}, {-6, -6}}, nullptr, "K");
    mitSchluessel->setzeVorhandeneIndizes(&vorhandene);
    // Only the walk itself matters here, its result is dropped.
    alle(*mitSchluessel);
    IndexRaum numerisch({1, 1, 1}, {1, 1000, 1000});
    numerisch.setzeVorhandeneIndizes(&vorhandene);
    std::size_t getroffen = 0;
    for (IndexRaumIterator it = numerisch.createIterator(); it.hasNext();) {
        getroffen += vorhandene.enthaeltGenau(it.next().getIndexListe()) ? 1 : 0;
    }
    EXPECT_EQ(getroffen, 1000u);
}

TEST(FeldIteration, BegrenzeEbenenNachDemZustandUndKopie) {
    const FeldIndexTemplate t =
        FeldIndexTemplateBuilder().setFeldname("/V/F").setArt(-2).addEbene(1, 10).addEbene(1, 11).build();
    FeldIteration iteration(t);
    EXPECT_EQ(iteration.getAnzahlKombinationen(), 110);
    EXPECT_TRUE(iteration.istEbeneOffen(1));
    EXPECT_FALSE(iteration.istMehrfach());
    // Layers are counted with the art as layer 0, so layer 2 is the one from 1 to 11. Limited to
    // 10, it brings the count from 110 down to 100.
    iteration.begrenzeEbene(2, 10);
    EXPECT_EQ(iteration.getAnzahlKombinationen(), 100);
    FeldIteration kopie(iteration);
    // Setting a layer in the copy must not move the original, which still stands at {1, 1}.
    kopie.setzeEbene(1, 3);
    EXPECT_EQ(kopie.getAktuellenIdentifier().getIndexListe(), std::vector<int>({3, 1}));
    EXPECT_EQ(iteration.getAktuellenIdentifier().getIndexListe(), std::vector<int>({1, 1}));
}

// For each art of the outer template the operands are walked one after the other, A before B, and
// they take over that art instead of running through their own range. Past the end, next() doesn't
// throw but keeps returning an identifier without name and indices and with art -2, shown as
// "-2-".
TEST(KombinierteFeldIteration, ReihenfolgeEndeUndKopie) {
    const FeldIndexTemplate aussen = FeldIndexTemplateBuilder().setFeldname("O").setArt(1, 2).build();
    const FeldIndexTemplate a =
        FeldIndexTemplateBuilder().setFeldname("A").setArt(1, 2).addEbene(1, 2).build();
    const FeldIndexTemplate b =
        FeldIndexTemplateBuilder().setFeldname("B").setArt(1, 2).addEbene(1, 2).build();
    KombinierteFeldIteration iteration(aussen, {a, b}, IterationState({}, ""));
    // Joins name, art and first index, with "-" for an empty index list: "A12" is field A, art 1,
    // index 2.
    auto text = [](const RtInternalIdentifier& id) {
        return id.getName() + std::to_string(id.getArt()) +
               (id.getIndexListe().empty() ? std::string("-") : std::to_string(id.getIndexListe()[0]));
    };
    std::vector<std::string> erste;
    for (int i = 0; i < 3; ++i) {
        erste.push_back(text(iteration.next()));
    }
    // Copied after three steps. The original then runs to its end, and the copy still has to
    // continue with B12.
    KombinierteFeldIteration kopie(iteration);
    std::vector<std::string> rest;
    for (int i = 0; i < 6; ++i) {
        rest.push_back(text(iteration.next()));
    }
    EXPECT_EQ(erste, std::vector<std::string>({"A11", "A12", "B11"}));
    EXPECT_EQ(rest, std::vector<std::string>({"B12", "A21", "A22", "B21", "B22", "-2-"}));
    const RtInternalIdentifier ende = iteration.next();
    EXPECT_EQ(ende.getArt(), -2);
    EXPECT_TRUE(ende.getName().empty());
    EXPECT_EQ(text(kopie.next()), "B12");
    EXPECT_EQ(text(kopie.next()), "A21");
}

// The outer template has a layer beside the art, while operand A has none that could take its
// value.
TEST(KombinierteFeldIteration, AeussereEbenenUeberDenOperandenSindFehlerhafteCodeerzeugung) {
    const FeldIndexTemplate aussen =
        FeldIndexTemplateBuilder().setFeldname("O").setArt(1).addEbene(1).build();
    const FeldIndexTemplate a = FeldIndexTemplateBuilder().setFeldname("A").setArt(1).build();
    erwarteFehlerhafteCodeerzeugung([&] { KombinierteFeldIteration(aussen, {a}, IterationState({}, "")); });
}

}  // namespace
