/*
 * Compares the error text lookups with reference tables read from TSV files, for the default
 * lookup and for the PaMo variant. Formal texts are found by id alone, verifier texts by error key
 * and id. The remaining tests fix the behaviour at the edges: unknown ids and keys throw with an
 * exact message, id 0 gives an empty text, and one PaMo key has the same text for whatever id is
 * tried.
 */
#include "rules/base/DefaultFehlerLookup.h"
#include "rules/base/PamoFehlerLookup.h"

#include <string>

#include <gtest/gtest.h>

#include "tests/rules/FehlerText.h"
#include "tests/rules/TabellenDatei.h"

namespace sarvekrules_42_0 {
namespace {

TEST(FehlerLookupTest, FormaleTexteStimmenMitDerReferenztabelleUeberein) {
    const auto zeilen = leseTabelle("formale_fehlertexte.tsv");
    // The row count is asserted first, so a truncated table can't pass by comparing fewer texts.
    ASSERT_EQ(zeilen.size(), 87u);
    for (const auto& zeile : zeilen) {
        const int id = std::stoi(zeile[0]);
        // A row that has just an id stands for an empty text, so the missing column must not be
        // read.
        const std::string text = zeile.size() > 1 ? zeile[1] : "";
        EXPECT_EQ(getDefaultFehlerLookup().getFormalenFehlertext(id), text) << "id " << id;
    }
}

TEST(FehlerLookupTest, PamoTexteStimmenMitDerReferenztabelleUeberein) {
    const auto zeilen = leseTabelle("formale_fehlertexte_pamo.tsv");
    ASSERT_EQ(zeilen.size(), 87u);
    const DefaultFehlerLookup& pamo = getPamoFehlerLookup();
    for (const auto& zeile : zeilen) {
        const int id = std::stoi(zeile[0]);
        const std::string text = zeile.size() > 1 ? zeile[1] : "";
        EXPECT_EQ(pamo.getFormalenFehlertext(id), text) << "id " << id;
    }
    // Id 15 has its own PaMo text while id 17 shares the default one. This shows that the two
    // lookups really differ, but not everywhere.
    EXPECT_NE(pamo.getFormalenFehlertext(15), getDefaultFehlerLookup().getFormalenFehlertext(15));
    EXPECT_EQ(pamo.getFormalenFehlertext(17), getDefaultFehlerLookup().getFormalenFehlertext(17));
}

TEST(FehlerLookupTest, VerifierTexteStimmenMitDerReferenztabelleUeberein) {
    const auto zeilen = leseTabelle("verifier_fehlertexte.tsv");
    // An empty table would make the loop pass without a single comparison. The columns are error
    // key, id and text.
    ASSERT_FALSE(zeilen.empty());
    for (const auto& zeile : zeilen) {
        const int id = std::stoi(zeile[1]);
        EXPECT_EQ(getDefaultFehlerLookup().getFehlertext(zeile[0], id), zeile[2]) << zeile[0] << " " << id;
        // PaMo replaces the texts of this key, so the table doesn't apply to it there; a test of
        // its own covers it.
        if (zeile[0] != "ungueltigeBundessteuernummer") {
            EXPECT_EQ(getPamoFehlerLookup().getFehlertext(zeile[0], id), zeile[2]);
        }
    }
}

TEST(FehlerLookupTest, UnbekannteIdsWerfenMitIdUndZeilenumbruch) {
    const DefaultFehlerLookup& lookup = getDefaultFehlerLookup();
    // The message ends in a newline, which is part of the comparison.
    EXPECT_EQ(fehlerText([&] { lookup.getFormalenFehlertext(87); }), "Unbekannte fehlerId '87'\n");
    EXPECT_EQ(fehlerText([&] { lookup.getFormalenFehlertext(-1); }), "Unbekannte fehlerId '-1'\n");
    EXPECT_EQ(fehlerText([&] { getPamoFehlerLookup().getFormalenFehlertext(87); }),
              "Unbekannte fehlerId '87'\n");
    // A known key with an unknown id gives the same kind of message as a key that doesn't exist.
    EXPECT_EQ(fehlerText([&] { lookup.getFehlertext("ungueltigeIBAN", 605); }),
              "Unbekannte Kombination aus errorKey 'ungueltigeIBAN' und fehlerId '605'\n");
    EXPECT_EQ(fehlerText([&] { lookup.getFehlertext("testIDNummer", 704); }),
              "Unbekannte Kombination aus errorKey 'testIDNummer' und fehlerId '704'\n");
    EXPECT_EQ(fehlerText([&] { lookup.getFehlertext("gibtEsNicht", 1); }),
              "Unbekannte Kombination aus errorKey 'gibtEsNicht' und fehlerId '1'\n");
}

// Id 0 is answered before the key matters: "gibtEsNicht" throws with id 1 but gives an empty text
// with id 0.
TEST(FehlerLookupTest, IdNullGibtDenLeerenText) {
    EXPECT_EQ(getDefaultFehlerLookup().getFormalenFehlertext(0), "");
    EXPECT_EQ(getDefaultFehlerLookup().getFehlertext("ungueltigeIBAN", 0), "");
    EXPECT_EQ(getDefaultFehlerLookup().getFehlertext("gibtEsNicht", 0), "");
    EXPECT_EQ(getDefaultFehlerLookup().getFehlertext("ungueltigeBundessteuernummer", 0), "");
}

// Here the PaMo text takes precedence even over the rule for id 0, which still holds for other
// keys such as "ungueltigeIBAN".
TEST(FehlerLookupTest, PamoBundessteuernummerHatEinenTextFuerJedeId) {
    const std::string pamoText = "Feld '$<fieldName>$': Die angegebene Bundessteuernummer ist ungültig.";
    for (int id : {0, 1, 301}) {
        EXPECT_EQ(getPamoFehlerLookup().getFehlertext("ungueltigeBundessteuernummer", id), pamoText);
    }
    EXPECT_EQ(getPamoFehlerLookup().getFehlertext("ungueltigeIBAN", 0), "");
}

}  // namespace
}  // namespace sarvekrules_42_0
