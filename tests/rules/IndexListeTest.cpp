/*
 * Checks the helpers that cut, parse, search and compare index lists, the conversion between layer
 * specs and bounds, the iteration state and the shortening of paths. The tests are independent of
 * one another and concentrate on the edges: ranges past the end, empty lists, malformed numbers
 * and levels deeper than the path. Error texts are compared word for word, so a changed message
 * breaks a test here.
 */
#include "rules/meta/IndexListe.h"

#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <boost/lexical_cast.hpp>

#include "rules/meta/IterationState.h"
#include "rules/meta/LayerSpec.h"
#include "rules/meta/PfadHelfer.h"
#include "tests/rules/FehlerText.h"

namespace sarvekrules_42_0 {
namespace {

// Gives the text of the std::invalid_argument that the call throws, for comparison with the
// expected message.
std::string ungueltig(const std::function<void()>& aufruf) {
    return fehlerTextVon<std::invalid_argument>(aufruf);
}

// The range includes von and excludes bis, and positions past the end are filled with 0. From 1 to
// 5 of {1, 2, 3}, positions 1 and 2 give 2 and 3, and positions 3 and 4 give the two zeros.
TEST(IndexListeTest, SubVectorFuelltMitNullenAuf) {
    struct Fall {
        std::size_t von;
        std::size_t bis;
        std::vector<int> ergebnis;
    };
    const std::vector<int> quelle{1, 2, 3};
    const std::vector<Fall> faelle = {
        {0, 3, {1, 2, 3}},
        {1, 5, {2, 3, 0, 0}},
        {1, 2, {2}},
        {2, 2, {}},
        // From the end nothing is padded, unlike from within.
        {3, 5, {}},
    };
    for (const Fall& f : faelle) {
        // Starts with foreign values to show that the old content is replaced, even when the
        // result is empty.
        std::vector<int> out{9, 9};
        subVector(quelle, f.von, f.bis, out);
        EXPECT_EQ(out, f.ergebnis) << f.von << " bis " << f.bis;
    }
    std::vector<int> out;
    // A start equal to the size is still accepted, as in the last row of the table; one past it
    // throws.
    EXPECT_EQ(ungueltig([&] { subVector(quelle, 4, 5, out); }),
              "Value for params i_from (4), i_to (5) and the size of input vector i_source (3) are "
              "incompatible.");
    EXPECT_EQ(ungueltig([&] { subVector(quelle, 2, 1, out); }),
              "Value for params i_from (2), i_to (1) and the size of input vector i_source (3) are "
              "incompatible.");
}

// One trailing comma is tolerated, but an empty text, a gap between commas or a space is an error.
// 2147483648 is one more than a 32-bit int can hold and is rejected instead of wrapping.
TEST(IndexListeTest, ParseIntListe) {
    EXPECT_EQ(parseIntListe("1,-2,+3"), (std::vector<int>{1, -2, 3}));
    EXPECT_EQ(parseIntListe("7,"), (std::vector<int>{7}));
    for (const char* falsch : {"", "1,,2", "1, 2", "a", "2147483648"}) {
        EXPECT_THROW(parseIntListe(falsch), boost::bad_lexical_cast) << falsch;
    }
}

// The search returns the first match, 1 and not 3, or -1 when there is none. The comparison starts
// at the given position and ignores what lies before it, but the lists must have the same length.
TEST(IndexListeTest, PositionVonUndGleichAb) {
    EXPECT_EQ(positionVon({3, -6, 2, -6}, -6), 1);
    EXPECT_EQ(positionVon({3, 2}, -6), -1);
    EXPECT_TRUE(gleichAb({9, 1, 2}, {8, 1, 2}, 1));
    EXPECT_FALSE(gleichAb({9, 1, 2}, {8, 1, 2}, 0));
    EXPECT_FALSE(gleichAb({1, 2}, {1, 2, 3}, 0));
    // The lists must reach past `von`.
    EXPECT_FALSE(gleichAb({1, 2}, {1, 2}, 2));
}

TEST(IndexListeTest, LayerSpecs) {
    const std::vector<LayerSpec> specs = startEndIndicesToLayerSpecs({-1, 2}, {-1, 5});
    EXPECT_EQ(specs, (std::vector<LayerSpec>{{-1, -1}, {2, 5}}));
    EXPECT_EQ(layerSpecsToStartEndIndices(specs),
              (std::pair<std::vector<int>, std::vector<int>>{{-1, 2}, {-1, 5}}));
    // The open start -1 takes 7 from the state, and the end follows it; the fixed layer {2, 5} is
    // left as it is.
    EXPECT_EQ(resolveLayerSpecs(specs, {7}), (std::vector<LayerSpec>{{7, 7}, {2, 5}}));
    // Only the start is resolved.
    EXPECT_EQ(resolveLayerSpecs({{3, -1}}, {}), (std::vector<LayerSpec>{{3, -1}}));

    EXPECT_EQ(ungueltig([&] { resolveLayerSpecs(specs, {}); }),
              "given iteration state is insufficient to resolve all iterations in given layer spec");
    EXPECT_EQ(ungueltig([] {
                  startEndIndicesToLayerSpecs({1}, {1, 2});
              }),
              "Internal error: the method startEndIndicesToLayerSpecs() must not be called with indices with "
              "different sizes!");
}

TEST(IndexListeTest, IterationStateLiestNichtHinterDieListe) {
    IterationState zustand({3, 1, 2}, "K");
    EXPECT_EQ(zustand.getIndex(2), 2);
    EXPECT_EQ(zustand.getLetzterIndex(), 2);
    EXPECT_THROW(zustand.getIndex(3), std::out_of_range);

    IterationState leer({}, "");
    EXPECT_TRUE(leer.istLeer());
    EXPECT_THROW(leer.getLetzterIndex(), std::out_of_range);
    // A state counts as empty only if it has neither indices nor a key.
    EXPECT_FALSE(IterationState({}, "K").istLeer());

    // The key has to change places together with the list, or the indices would end up under the
    // wrong key.
    leer.swap(zustand);
    EXPECT_TRUE(zustand.istLeer());
    EXPECT_EQ(leer.getIndexListe(), (std::vector<int>{3, 1, 2}));
    EXPECT_EQ(leer.getSchluessel(), "K");
}

// Levels count from 0, and a leading separator opens no level of its own, so level 0 of /A/B/C is
// /A. A level deeper than the path gives the whole path.
TEST(IndexListeTest, PfadBisEbene) {
    struct Fall {
        const char* pfad;
        std::size_t n;
        const char* ergebnis;
    };
    const std::vector<Fall> faelle = {
        {"/A/B/C", 0, "/A"},
        {"/A/B/C", 1, "/A/B"},
        {"/A/B/C", 2, "/A/B/C"},
        {"/A/B/C", 5, "/A/B/C"},
        {"A/B", 0, "A"},
        {"/A", 0, "/A"},
        {"", 0, ""},
    };
    for (const Fall& f : faelle) {
        EXPECT_EQ(getPfadBis(f.pfad, f.n), f.ergebnis) << f.pfad << " " << f.n;
    }
    // Here the leading separator does count, unlike for the levels above.
    EXPECT_EQ(anzahlPfadTrenner("/A/B/C"), 3);
    EXPECT_EQ(anzahlPfadTrenner("A"), 0);
}

}  // namespace
}  // namespace sarvekrules_42_0
