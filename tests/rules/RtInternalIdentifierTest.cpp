/*
 * Pins how RtInternalIdentifier is ordered, compared, hashed, copied and given new indices,
 * together with its key, a SemanticIndexSpec that is empty, a text value or a reference to another
 * identifier. The builders id, verweis and wert nest, so a key can refer to an identifier that has
 * a key of its own. For the hash table, leseIdentifier and leseSchluessel call each other along
 * the same nesting. Equality ignores the column, so tests that care about it compare getSpalte
 * separately.
 */
#include "rules/meta/RtInternalIdentifier.h"

#include <cstdint>
#include <cstdio>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "rules/meta/IdentifierHash.h"
#include "rules/meta/IdentifierOrdnung.h"
#include "rules/meta/IndexListe.h"
#include "tests/rules/TabellenDatei.h"

namespace sarvekrules_42_0 {
namespace {

// The key comes before the column here, the reverse of the constructor, so a case can give a key
// and leave out the column.
RtInternalIdentifier id(const std::string& name, const std::vector<int>& indizes, int art,
                        const SemanticIndexSpec& spec = SemanticIndexSpec(), const std::string& spalte = "") {
    return RtInternalIdentifier(name, indizes, art, spalte, spec);
}

// The argument type picks the kind of key: an identifier makes a reference, a string makes a
// value, even when it is empty.
SemanticIndexSpec verweis(const RtInternalIdentifier& auf) {
    return SemanticIndexSpec(auf);
}

SemanticIndexSpec wert(const std::string& text) {
    return SemanticIndexSpec(text);
}

struct Paar {
    const char* fall;
    RtInternalIdentifier kleiner;
    RtInternalIdentifier groesser;
};

// A row often lets a later criterion point the other way, which fixes the precedence. "B" comes
// before "AA" although its bytes are greater, {5} before {1, 2} although 5 exceeds 1, and "Z" with
// index 1 before "A" with index 2. For the bytes, C3 counts as 195 and follows "A" with 65; as a
// signed char it would be -61 and come first.
TEST(RtInternalIdentifierTest, OrdnungNachLaengeAnzahlArtIndizesBytesUndSchluessel) {
    const std::vector<Paar> faelle = {
        {"kuerzerer Name zuerst", id("B", {1}, 1), id("AA", {1}, 1)},
        {"weniger Indizes zuerst", id("A", {5}, 1), id("A", {1, 2}, 1)},
        {"Art mit Vorzeichen", id("A", {1}, -2), id("A", {1}, 1)},
        {"Indizes mit Vorzeichen", id("A", {1, -4}, 1), id("A", {1, 2}, 1)},
        {"Indizes vor Namen", id("Z", {1}, 1), id("A", {2}, 1)},
        {"Namensbytes ohne Vorzeichen", id("Ab", {1}, 1), id("\xc3\x84", {1}, 1)},
        {"ohne Schluessel vor Wert", id("A", {1}, 1), id("A", {1}, 1, wert(""))},
        {"Verweis vor Wert", id("A", {1}, 1, verweis(id("K", {1}, -2))), id("A", {1}, 1, wert(""))},
        {"Wert bytweise", id("A", {1}, 1, wert("X")), id("A", {1}, 1, wert("Y"))},
        {"Wert als Praefix zuerst", id("A", {1}, 1, wert("X")), id("A", {1}, 1, wert("XY"))},
        {"Verweise nach ihrer Ordnung", id("A", {1}, 1, verweis(id("K", {1}, -2))),
         id("A", {1}, 1, verweis(id("K", {2}, -2)))},
        {"verschachtelte Verweise", id("A", {1}, 1, verweis(id("K", {1}, -2, verweis(id("L", {1}, 3))))),
         id("A", {1}, 1, verweis(id("K", {1}, -2, verweis(id("L", {1}, 4)))))},
    };
    for (const Paar& p : faelle) {
        EXPECT_TRUE(p.kleiner < p.groesser) << p.fall;
        // The reverse direction matters too: a comparison that is true both ways breaks the strict
        // ordering that std::map and std::sort require.
        EXPECT_FALSE(p.groesser < p.kleiner) << p.fall;
        EXPECT_NE(p.kleiner, p.groesser) << p.fall;
    }
}

// Equality, order and hash have to agree on what they ignore. If the column entered the hash
// alone, two equal identifiers could land in different buckets of a hash container.
TEST(RtInternalIdentifierTest, GleichheitUndHashOhneSpalte) {
    struct Fall {
        const char* fall;
        RtInternalIdentifier a;
        RtInternalIdentifier b;
    };
    const std::vector<Fall> gleich = {
        {"nur die Spalte verschieden", id("A", {1, 2}, 3, wert("K"), "Text"),
         id("A", {1, 2}, 3, wert("K"), "")},
        {"Verweise auf gleiche Vorkommen", id("A", {1}, -2, verweis(id("K", {1}, -2, wert("X")))),
         id("A", {1}, -2, verweis(id("K", {1}, -2, wert("X"))))},
    };
    for (const Fall& f : gleich) {
        EXPECT_EQ(f.a, f.b) << f.fall;
        EXPECT_FALSE(f.a < f.b || f.b < f.a) << f.fall;
        EXPECT_EQ(hashIdentifier(f.a), hashIdentifier(f.b)) << f.fall;
    }
    const std::vector<Fall> ungleich = {
        {"leerer Wert ist ein Schluessel", id("A", {1}, -2), id("A", {1}, -2, wert(""))},
        {"Verweise auf verschiedene Vorkommen", id("A", {1}, -2, verweis(id("K", {1}, -2, wert("X")))),
         id("A", {1}, -2, verweis(id("K", {1}, -2, wert("Y"))))},
        {"Art", id("A", {1}, -2), id("A", {1}, 0)},
    };
    // Hashes are not compared here, because unequal identifiers may collide.
    for (const Fall& f : ungleich) {
        EXPECT_NE(f.a, f.b) << f.fall;
        EXPECT_TRUE(f.a < f.b || f.b < f.a) << f.fall;
    }
}

// "0", "2:<text>" or "1:<name>:<art>:<indices>:<key>", as the generator
// writes keys.
SemanticIndexSpec leseSchluessel(const std::string& text);

// An empty index column stands for an empty list and bypasses parseIntListe. std::stoi throws if
// the art is not a number, which fails the test.
RtInternalIdentifier leseIdentifier(const std::string& name, const std::string& art,
                                    const std::string& indizes, const std::string& schluessel) {
    return id(name, indizes.empty() ? std::vector<int>() : parseIntListe(indizes), std::stoi(art),
              leseSchluessel(schluessel));
}

// Reads a key recursively. For "1:K:-2:1:2:X" the loop cuts out "K", "-2" and "1", and the unsplit
// rest "2:X" is read as the key of K. Names in the table must therefore be free of colons, while
// the nesting may go to any depth.
SemanticIndexSpec leseSchluessel(const std::string& text) {
    if (text.rfind("2:", 0) == 0) {
        // The rest is taken whole, so a value may contain colons, and "2:" alone gives an empty
        // value, which differs from having no key.
        return wert(text.substr(2));
    }
    if (text.rfind("1:", 0) == 0) {
        std::vector<std::string> teile;
        std::size_t anfang = 2;
        for (int i = 0; i < 3; ++i) {
            const std::size_t ende = text.find(':', anfang);
            teile.push_back(text.substr(anfang, ende - anfang));
            anfang = ende + 1;
        }
        return verweis(leseIdentifier(teile[0], teile[1], teile[2], text.substr(anfang)));
    }
    // Text with neither prefix, "0" among it, gives the empty key.
    return SemanticIndexSpec();
}

std::string hex(uint64_t wert) {
    // Sixteen hex digits hold any 64-bit value, and the last place is for the terminating null.
    char text[17];
    // Zero padding gives a fixed width that can be compared as text with the table. The cast is
    // needed because uint64_t may be unsigned long, which does not fit the format.
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(wert));
    return text;
}

TEST(RtInternalIdentifierTest, HashesWieDieReferenztabelle) {
    const auto zeilen = leseTabelle("identifier_hashes.tsv");
    // Without this bound an empty or truncated table would pass, since the loop would check little
    // or nothing.
    ASSERT_GT(zeilen.size(), 50u);
    for (const auto& z : zeilen) {
        // Four input columns are followed by three expected hashes; a shorter row stops here
        // before z[6] is read.
        ASSERT_EQ(z.size(), 7u);
        const RtInternalIdentifier ident = leseIdentifier(z[0], z[1], z[2], z[3]);
        const std::string fall = z[0] + " " + z[1] + " [" + z[2] + "] " + z[3];
        // List, key and whole identifier are compared separately, so a failure shows which stage
        // deviates.
        EXPECT_EQ(hex(hashIndexListe(ident.getIndexListe())), z[4]) << fall;
        EXPECT_EQ(hex(hashSemanticIndexSpec(ident.getSemanticIndexSpec())), z[5]) << fall;
        EXPECT_EQ(hex(hashIdentifier(ident)), z[6]) << fall;
    }
    EXPECT_EQ(hashSemanticIndexSpec(SemanticIndexSpec()), 0u);
}

TEST(RtInternalIdentifierTest, ArtUndIndizesAlsWerteliste) {
    const RtInternalIdentifier f = id("/V/G/F", {3, 5}, 2);
    EXPECT_EQ(f.getArtUndIndizes(), (std::vector<int>{2, 3, 5}));
    std::vector<int> werte{9};
    // This overload appends and keeps what the vector already holds, here the 9.
    f.getArtUndIndizes(werte);
    EXPECT_EQ(werte, (std::vector<int>{9, 2, 3, 5}));
    std::vector<int> eltern{9};
    // The parent form leaves out the last index: {3, 5} adds just 3 after the art 2.
    f.getArtUndElternIndizes(eltern);
    EXPECT_EQ(eltern, (std::vector<int>{9, 2, 3}));

    // This constructor takes the art from the front of the list: {2, 3, 5} becomes art 2 with
    // indices {3, 5}.
    const RtInternalIdentifier ausWerten("F", std::vector<int>{2, 3, 5}, "Spalte", wert("K"));
    EXPECT_EQ(ausWerten, id("F", {3, 5}, 2, wert("K")));
    EXPECT_EQ(ausWerten.getSpalte(), "Spalte");
    EXPECT_TRUE(f.istAbsolut());
    EXPECT_FALSE(ausWerten.istAbsolut());
    // clone returns a raw pointer that the caller owns.
    const std::unique_ptr<RtInternalIdentifier> kopie(ausWerten.clone());
    EXPECT_EQ(*kopie, ausWerten);
    EXPECT_EQ(kopie->getSpalte(), "Spalte");
}

TEST(RtInternalIdentifierTest, MitIndexSetztEinenIndexUndLoeschtDenSchluessel) {
    const RtInternalIdentifier f = id("F", {1, -4, 2}, 3, wert("K"), "Spalte");
    // Positions count from zero, so position 1 replaces -4 by 7. The expected value has no key,
    // since the old key is dropped along with the index it belonged to.
    const RtInternalIdentifier g = f.mitIndex(1, 7);
    EXPECT_EQ(g, id("F", {1, 7, 2}, 3));
    EXPECT_EQ(g.getSpalte(), "Spalte");
    EXPECT_EQ(f.getIndexListe(), (std::vector<int>{1, -4, 2}));
}

TEST(RtInternalIdentifierTest, LesenUndSchreibenHinterDerListeWerfen) {
    EXPECT_THROW(id("F", {}, 1).getLetzterIndex(), std::out_of_range);
    EXPECT_EQ(id("F", {4, 9}, 1).getLetzterIndex(), 9);
    // An empty list has no first element to serve as art.
    EXPECT_THROW(RtInternalIdentifier("F", std::vector<int>{}, "", SemanticIndexSpec()), std::out_of_range);
    // Position 2 is one past the end of a two-element list; it throws rather than extending the
    // list.
    EXPECT_THROW(id("F", {1, 2}, 1).mitIndex(2, 5), std::out_of_range);
}

TEST(RtInternalIdentifierTest, ErgaenzeIndizes) {
    struct Fall {
        const char* fall;
        RtInternalIdentifier a;
        RtInternalIdentifier b;
        std::optional<RtInternalIdentifier> ergebnis;
    };
    // A 0 is an open place that the other side fills, and this holds for the art as well: {0, 2}
    // with art 0 and {4, 2} with art 7 give {4, 2} with art 7. The result has the length of a, so
    // {0} with {5, 6} gives {5}, while a shorter b gives no result. Two set values that differ
    // also give none.
    const std::vector<Fall> faelle = {
        {"offene Stellen uebernommen", id("F", {0, 2}, 0), id("F", {4, 2}, 7), id("F", {4, 2}, 7)},
        {"nichts offen", id("F", {1}, 3), id("F", {1}, 3), id("F", {1}, 3)},
        {"b offen", id("F", {1, 2}, 3), id("F", {0, 0}, 0), id("F", {1, 2}, 3)},
        {"b laenger", id("F", {0}, 3), id("F", {5, 6}, 3), id("F", {5}, 3)},
        {"Indizes verschieden", id("F", {1}, 3), id("F", {2}, 3), std::nullopt},
        {"Arten verschieden", id("F", {1}, 3), id("F", {1}, 4), std::nullopt},
        {"b kuerzer", id("F", {0, 0}, 3), id("F", {1}, 3), std::nullopt},
    };
    for (const Fall& f : faelle) {
        EXPECT_EQ(f.a.ergaenzeIndizes(f.b), f.ergebnis) << f.fall;
    }
    // The names F and G differ, yet the merge succeeds: names are not compared, and name, key and
    // column come from the left side.
    const auto mitSchluessel = id("F", {0, -4}, 3, wert("K"), "Spalte").ergaenzeIndizes(id("G", {1, -4}, 3));
    ASSERT_TRUE(mitSchluessel.has_value());
    EXPECT_EQ(*mitSchluessel, id("F", {1, -4}, 3, wert("K")));
    EXPECT_EQ(mitSchluessel->getSpalte(), "Spalte");
}

TEST(RtInternalIdentifierTest, SchluesselKopienSindTief) {
    auto original = std::make_unique<SemanticIndexSpec>(verweis(id("K", {1}, -2, wert("X"))));
    const SemanticIndexSpec kopie(*original);
    SemanticIndexSpec zugewiesen;
    zugewiesen = *original;
    // The source is destroyed before the copies are read, so a copy that shared the nested
    // identifier would now point at freed memory.
    original.reset();
    ASSERT_TRUE(kopie.istReferenz());
    EXPECT_EQ(*kopie.getIdentifier(), id("K", {1}, -2, wert("X")));
    EXPECT_EQ(zugewiesen, kopie);

    SemanticIndexSpec quelle = wert("W");
    const SemanticIndexSpec ziel(std::move(quelle));
    // The moved-to key has to carry both its kind and its text; the source is not read again.
    EXPECT_TRUE(ziel.istWert());
    EXPECT_EQ(ziel.getWert(), "W");
}

}  // namespace
}  // namespace sarvekrules_42_0
