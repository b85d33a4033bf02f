/*
 * Exercises field index templates from their text form to the identifiers made from them. Parsing
 * or the builder yields a FeldIndexTemplate with a name, an art range, layers, an optional column
 * and a key template; identifierAusTemplate then fills its open places from an IterationState.
 * Further tests cover the sort order in a set, deep copies and moves, and the way back from an
 * identifier to a template.
 */
#include <set>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <boost/lexical_cast.hpp>

#include "rules/check/FeldIndexTemplateBuilder.h"
#include "rules/check/FeldIndexTemplateText.h"
#include "rules/check/IdentifierAusTemplate.h"
#include "rules/meta/RtInternalIdentifier.h"
#include "tests/rules/ErwarteFehlerhafteCodeerzeugung.h"

using namespace sarvekrules_42_0;

namespace {

using Ebenen = std::vector<LayerSpec>;

// One text and the parts it must parse into. Ranges are pairs of first and last value, so a single
// number appears in both halves: "2" becomes {2, 2}.
struct Parse {
    const char* text;
    const char* name;
    LayerSpec art;
    Ebenen ebenen;
    bool wiederholbar;
    const char* spalte;
    // 0 when the text has no key part, 1 when the key is another field reference, 2 when it is a
    // literal.
    int semantikTyp;
};

// The parts are name, art and layers, separated by "@", then an optional column after "->" and an
// optional key after "#". "e" becomes -1, and "2-5" becomes the range {2, 5}, which makes the
// template repeatable, while the leading minus in "-6" is a sign. In "1-2-3" the middle number is
// dropped, giving {1, 3}. Outer blanks and a trailing "@" are ignored.
const Parse PARSES[] = {
    {"F@1@e@2-5", "F", {1, 1}, {{-1, -1}, {2, 5}}, true, "", 0},
    {"  F@-2@3  ", "F", {-2, -2}, {{3, 3}}, false, "", 0},
    {"F@1@-6->Sp#G@1@e", "F", {1, 1}, {{-6, -6}}, false, "Sp", 1},
    {"F@1@1-2-3", "F", {1, 1}, {{1, 3}}, true, "", 0},
    {"F@1@-4#\"X\"", "F", {1, 1}, {{-4, -4}}, false, "", 2},
    {"F@1@2@", "F", {1, 1}, {{2, 2}}, false, "", 0},
};

TEST(FeldIndexTemplateText, Parst) {
    for (const Parse& p : PARSES) {
        SCOPED_TRACE(p.text);
        const FeldIndexTemplate t = parseFeldIndexTemplate(p.text);
        EXPECT_EQ(t.getFeldname(), p.name);
        EXPECT_EQ(t.getArtSpec(), p.art);
        EXPECT_EQ(t.getEbenen(), p.ebenen);
        EXPECT_EQ(t.istWiederholbar(), p.wiederholbar);
        EXPECT_EQ(t.getSpalte(), p.spalte);
        EXPECT_FALSE(t.istRelativ());
        EXPECT_FALSE(t.istNamensArtOffen());
        // A key template exists even for texts without a key part, with typ 0. The assertion has
        // to stop the test here because the next line dereferences the pointer.
        ASSERT_NE(t.getSemanticIndexTemplate(), nullptr);
        EXPECT_EQ(t.getSemanticIndexTemplate()->getTyp(), p.semantikTyp);
    }
}

TEST(FeldIndexTemplateText, SchluesselTeile) {
    // Everything after "#" is parsed as a template of its own, so G gets its own art and its own
    // layer -1, while the column Sp belongs to F.
    const FeldIndexTemplate verschachtelt = parseFeldIndexTemplate("F@1@-6->Sp#G@1@e");
    const FeldIndexTemplate& g = verschachtelt.getSemanticIndexTemplate()->getFeldIndexTemplate();
    EXPECT_EQ(g.getFeldname(), "G");
    EXPECT_EQ(g.getArtSpec(), LayerSpec(1, 1));
    EXPECT_EQ(g.getEbenen(), Ebenen({{-1, -1}}));

    const SemanticIndexTemplate literal = parseSemanticIndexTemplate("\"X\"");
    EXPECT_EQ(literal.getTyp(), 2);
    EXPECT_EQ(literal.getSemanticIndexSpec().getWert(), "X");
    // A "#" with nothing behind it is a literal key with an empty value, which differs from having
    // no "#" at all.
    const FeldIndexTemplate leer = parseFeldIndexTemplate("F@1@-4#");
    EXPECT_EQ(leer.getSemanticIndexTemplate()->getTyp(), 2);
    EXPECT_EQ(leer.getSemanticIndexTemplate()->getSemanticIndexSpec().getWert(), "");
}

TEST(FeldIndexTemplateText, Fehler) {
    EXPECT_THROW(parseFeldIndexTemplate("F@1@x"), boost::bad_lexical_cast);
    // An empty layer in the middle is an error, whereas an empty one at the end is accepted.
    EXPECT_THROW(parseFeldIndexTemplate("F@1@@2"), boost::bad_lexical_cast);
    // Negative layers are not accepted in general: -4 and -6 parse elsewhere in these tests, -3
    // does not.
    EXPECT_THROW(parseLayerSpec("-3"), boost::bad_lexical_cast);
    // A name without art and layers is reported as a std::runtime_error, not as a failed number
    // conversion.
    erwarteFehlerhafteCodeerzeugung([] { parseFeldIndexTemplate("F"); });
}

// The first context number fills the art, the following ones the layers. With {2, 4}, art -1
// becomes 2 and layer -1 becomes 4. Layer -6 turns into index -4 and takes the context's key "K"
// as the key of the identifier.
TEST(IdentifierAusTemplate, LoestKontextUndSchluesselAuf) {
    const FeldIndexTemplate t =
        FeldIndexTemplateBuilder().setFeldname("F").setArt(-1).addEbene(-1).addEbene(-6).build();
    const RtInternalIdentifier id = identifierAusTemplate(t, IterationState({2, 4}, "K"));
    EXPECT_EQ(id.getName(), "F");
    EXPECT_EQ(id.getIndexListe(), std::vector<int>({4, -4}));
    EXPECT_EQ(id.getArt(), 2);
    EXPECT_TRUE(id.getSemanticIndexSpec().istWert());
    EXPECT_EQ(id.getSemanticIndexSpec().getWert(), "K");
}

// The key template is resolved against the same state as the outer one, so G's layer -1 becomes 3
// from {1, 3}. The result holds a reference to that identifier instead of a value.
TEST(IdentifierAusTemplate, SchluesselAusAndererReferenz) {
    const FeldIndexTemplate schluessel =
        FeldIndexTemplateBuilder().setFeldname("G").setArt(-2).addEbene(-1).build();
    const FeldIndexTemplate t = FeldIndexTemplateBuilder()
                                    .setFeldname("F")
                                    .setArt(-2)
                                    .addEbene(-4)
                                    .setSemanticIndexFeld(schluessel)
                                    .build();
    const RtInternalIdentifier id = identifierAusTemplate(t, IterationState({1, 3}, ""));
    ASSERT_TRUE(id.getSemanticIndexSpec().istReferenz());
    EXPECT_EQ(id.getSemanticIndexSpec().getIdentifier()->getIndexListe(), std::vector<int>({3}));
}

TEST(IdentifierAusTemplate, Fehler) {
    const FeldIndexTemplate offen =
        FeldIndexTemplateBuilder().setFeldname("F").setArt(1).addEbene(1, 3).build();
    // This refusal is a std::invalid_argument, a logic error, so the helper that expects a
    // std::runtime_error can't be used for it.
    try {
        identifierAusTemplate(offen, IterationState({1, 1}, ""));
        FAIL() << "keine Ausnahme";
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "Internal error: the method must not be called for repeatable templates!");
    }
    // Layer -1 needs a second context number, and the state {1} has just the one for the art.
    const FeldIndexTemplate tief = FeldIndexTemplateBuilder().setFeldname("F").setArt(1).addEbene(-1).build();
    erwarteFehlerhafteCodeerzeugung([&] { identifierAusTemplate(tief, IterationState({1}, "")); });
}

TEST(FeldIndexTemplateBuilder, ErsetztOffeneEbenenUndUebernimmt) {
    FeldIndexTemplateBuilder builder;
    // Replacement touches the open layer and leaves fixed ones alone: -1 becomes 3, 2 stays 2.
    builder.setFeldname("F").addEbene(-1).addEbene(2).ersetzeOffeneEbenen(3);
    EXPECT_EQ(builder.build().getEbenen(), Ebenen({{3, 3}, {2, 2}}));

    const FeldIndexTemplate quelle = FeldIndexTemplateBuilder()
                                         .setFeldname("Q")
                                         .setArt(1, 2)
                                         .addEbene(5)
                                         .setRelativ(true)
                                         .setSpalte("S")
                                         .build();
    // The key set before uebernehme survives, because the source was built without one; name,
    // column and the relative flag come from the source.
    const FeldIndexTemplate kopie =
        FeldIndexTemplateBuilder().setSemanticIndexWert("K").uebernehme(quelle).build();
    EXPECT_EQ(kopie.getFeldname(), "Q");
    EXPECT_TRUE(kopie.istRelativ());
    EXPECT_EQ(kopie.getSpalte(), "S");
    EXPECT_EQ(kopie.getSemanticIndexTemplate()->getSemanticIndexSpec().getWert(), "K");
    // The source has a single layer, so index 1 is already out of range.
    EXPECT_THROW(kopie.getEbene(1), std::out_of_range);
}

TEST(FeldIndexTemplate, OrdnungImSet) {
    std::set<FeldIndexTemplate> menge;
    // Seven texts, one of them twice, leave six entries, since the set treats equal templates as
    // one.
    for (const char* text : {"B@1@1", "A@1@2", "A@1@1", "A@1@1", "A@1@1#\"K\"", "A@1@1->S", "A@-2@1"}) {
        menge.insert(parseFeldIndexTemplate(text));
    }
    std::vector<std::string> reihenfolge;
    for (const FeldIndexTemplate& t : menge) {
        // Packs the compared parts into one string: "A11S0" is name A, art 1, layer 1, column S,
        // key typ 0. It sorts before "A112", which shows that the key is compared before the
        // column.
        reihenfolge.push_back(t.getFeldname() + std::to_string(t.getArtSpec().first) +
                              std::to_string(t.getEbene(0).first) + t.getSpalte() +
                              std::to_string(t.getSemanticIndexTemplate()->getTyp()));
    }
    // Name, art, layers, key template (typ 0 before typ 2), column.
    EXPECT_EQ(reihenfolge, std::vector<std::string>({"A-210", "A110", "A11S0", "A112", "A120", "B110"}));
}

TEST(FeldIndexTemplate, KopieUndZuweisungSindTief) {
    FeldIndexTemplate a = parseFeldIndexTemplate("F@1@-4#\"K\"");
    FeldIndexTemplate b(a);
    // Each copy owns its key template, so the pointers must differ.
    EXPECT_NE(a.getSemanticIndexTemplate(), b.getSemanticIndexTemplate());
    FeldIndexTemplate c;
    EXPECT_TRUE(c.istNamensArtOffen());
    c = std::move(a);
    EXPECT_EQ(c.getSemanticIndexTemplate()->getSemanticIndexSpec().getWert(), "K");
    // Moving hands the key template over and leaves null behind, so the key of a moved-from
    // template must not be dereferenced.
    EXPECT_EQ(a.getSemanticIndexTemplate(), nullptr);
    c = b;
    EXPECT_FALSE(c < b);
    EXPECT_FALSE(b < c);
}

// Each index becomes a layer with equal halves, so {2, 3} gives {2, 2} and {3, 3}. The column is
// kept but the key "K" is not, hence typ 0. "Feld" gives a relative template, "/V/F" does not.
TEST(FeldIndexTemplate, AusIdentifier) {
    const RtInternalIdentifier id("Feld", {2, 3}, 1, "Sp", SemanticIndexSpec(std::string("K")));
    const FeldIndexTemplate t = feldIndexTemplateAusIdentifier(id);
    EXPECT_TRUE(t.istRelativ());
    EXPECT_EQ(t.getArtSpec(), LayerSpec(1, 1));
    EXPECT_EQ(t.getEbenen(), Ebenen({{2, 2}, {3, 3}}));
    EXPECT_EQ(t.getSpalte(), "Sp");
    EXPECT_EQ(t.getSemanticIndexTemplate()->getTyp(), 0);
    EXPECT_FALSE(feldIndexTemplateAusIdentifier(RtInternalIdentifier("/V/F", {1}, -2)).istRelativ());
}

}  // namespace
