/*
 * Tests the functions that work on table rows: reading one row, comparing two, finding repeated
 * rows, and checking that rows are filled without gaps. The fixture holds the field templates and
 * the two sets in which zeileMehrfachVorhanden keeps its findings. The caller's flag word decides
 * whether those sets are computed or just read, so the order of calls within a test matters.
 * Results are three-valued: NICHT_AUSWERTBAR stands beside WAHR and FALSCH.
 */
#include "rules/functions/ZeilenFunktionen.h"

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/rules/ErwarteFehlerhafteCodeerzeugung.h"
#include "tests/rules/RegelZeilen.h"
#include "tests/rules/ValidationResultDruck.h"

namespace sarvekrules_42_0 {
namespace {

// Rows of ZBetrag (number) and ZText (text) in the form /R[1].
class ZeilenFunktionenTest : public RegelZeilen {
protected:
    // Only the entry at position 2 varies, the one ZEILENEBENE names as the row.
    static IterationState zeilenKontext(int r) { return IterationState({-2, 1, r, 1}, ""); }

    // The sets gleich and unsicher belong to the fixture, so the calls of one test share them. A
    // set bit in the flag word thus refers to what an earlier call left there.
    ValidationResult mehrfach(int r, uint32_t*& erledigt) {
        return zeileMehrfachVorhanden(ctx, zeilenKontext(r), felder, ZEILENEBENE, gleich, unsicher, erledigt,
                                      -1);
    }

    // The row position in [art, form, row, line].
    const std::vector<int> ZEILENEBENE{2};
    const std::vector<FeldIndexTemplate> felder{testsupport::zeilenFeld("ZBetrag"),
                                                testsupport::zeilenFeld("ZText")};
    ZeilenSchluessel gleich;
    ZeilenSchluessel unsicher;
};

TEST_F(ZeilenFunktionenTest, ZeileMehrfachVorhanden) {
    fuelle("ZBetrag", {"10", "10", "7", "7", LEER, "7", "1,0", "1", "3", "3"});
    fuelle("ZText", {"a", "a", LEER, LEER, LEER, "b", "c", "c", "d", "d"});
    // Rows 9 and 10 hold the same values. With this mark row 10 drops out, which leaves row 9
    // without a partner.
    umgebung.state.markiereUngueltig(zeile("ZText", 10));
    const ValidationResult W = WAHR, N = NICHT_AUSWERTBAR, F = FALSCH;
    const ValidationResult erwartet[] = {W, W,
                                         // Equal where both have values, ZText empty in both.
                                         N, N,
                                         // Nothing filled: never equal.
                                         F,
                                         // 7 and b: row 3 and 4 lack the text.
                                         F,
                                         // 1,0 and 1 are the same number.
                                         W, W,
                                         // Row 10 has an absent occurrence: it is no row.
                                         F, F};
    // One flag word serves all ten calls: the first compares the rows, the others look up their
    // row in the sets.
    uint32_t merker = 0;
    uint32_t* erledigt = &merker;
    for (int r = 1; r <= 10; ++r) {
        EXPECT_EQ(mehrfach(r, erledigt), erwartet[r - 1]) << "Zeile " << r;
    }
    // Bit 0 is the only one set, however many rows were asked for. Row 11 was never filled and is
    // found in neither set.
    EXPECT_EQ(merker, 1u);
    EXPECT_EQ(mehrfach(11, erledigt), FALSCH);
}

TEST_F(ZeilenFunktionenTest, ZeilenWerdenJeMerkerEinmalVerglichen) {
    fuelle("ZBetrag", {"1", "2"});
    fuelle("ZText", {"a", "a"});
    // A foreign bit is already set. It must neither count as done nor be lost: 0x10 becomes 0x11.
    uint32_t merker = 0x10;
    uint32_t* erledigt = &merker;
    EXPECT_EQ(mehrfach(1, erledigt), FALSCH);
    EXPECT_EQ(merker, 0x11u);
    // Later calls with the set bit read the sets of the first.
    umgebung.setze(zeile("ZBetrag", 3), "1");
    // Row 3 now equals row 1, but the bit is set, so both calls below still answer from the
    // comparison made when only rows 1 and 2 existed.
    umgebung.setze(zeile("ZText", 3), "a");
    EXPECT_EQ(mehrfach(3, erledigt), FALSCH);
    EXPECT_EQ(mehrfach(1, erledigt), FALSCH);
    // A clear flag word compares afresh, into the caller's sets.
    uint32_t neu = 0;
    uint32_t* neuErledigt = &neu;
    EXPECT_EQ(mehrfach(3, neuErledigt), WAHR);
    EXPECT_EQ(mehrfach(1, neuErledigt), WAHR);
    // Rows 1 and 3. The second call with the new flag word adds nothing.
    EXPECT_EQ(gleich.size(), 2u);
}

TEST_F(ZeilenFunktionenTest, ZeileMehrfachVorhandenVerweigertFehlerhafteOperanden) {
    uint32_t* ohneMerker = nullptr;
    erwarteFehlerhafteCodeerzeugung([&] { mehrfach(1, ohneMerker); });
    uint32_t merker = 0;
    uint32_t* erledigt = &merker;
    // The row context has four indices, 0 to 3, so 4 lies just past the end. Position 0 holds the
    // art and cannot be the row, and -1 is no position at all.
    for (const std::vector<int>& ebenen : {std::vector<int>{4}, std::vector<int>{0}, std::vector<int>{-1}}) {
        erwarteFehlerhafteCodeerzeugung([&] {
            zeileMehrfachVorhanden(ctx, zeilenKontext(1), felder, ebenen, gleich, unsicher, erledigt, -1);
        });
    }
    // The refusal comes before the bit is set, so a refused call does not mark the comparison as
    // done.
    EXPECT_EQ(merker, 0u);
}

TEST_F(ZeilenFunktionenTest, VergleicheZeilen) {
    // Each entry pairs a value with whether the field is filled; texts and numbers are kept in
    // separate lists.
    const auto zeileAus = [](std::vector<std::pair<std::string, bool>> texte,
                             std::vector<std::pair<ZUVRationalNumber, bool>> zahlen) {
        Zeile z;
        z.texte = std::move(texte);
        z.zahlen = std::move(zahlen);
        return z;
    };
    const ZUVRationalNumber eins(std::string("1"));
    const ZUVRationalNumber null(0, false, false, false, false);
    const Zeile voll = zeileAus({{"a", true}}, {{eins, true}});
    const Zeile ohneText = zeileAus({{"", false}}, {{eins, true}});
    const Zeile leer = zeileAus({{"", false}}, {{null, false}});
    const Zeile ungueltig = zeileAus({{"a", true}}, {{ZUVRationalNumber::UNGUELTIGER_WERT, true}});
    EXPECT_EQ(vergleicheZeilen(voll, voll), WAHR);
    // The numbers agree but the text is missing on both sides, so equality stays open even for a
    // row compared with itself. A text missing on one side only, as in the next check, makes the
    // rows different.
    EXPECT_EQ(vergleicheZeilen(ohneText, ohneText), NICHT_AUSWERTBAR);
    EXPECT_EQ(vergleicheZeilen(voll, ohneText), FALSCH);
    // Without a single filled value there is nothing to be equal in, so empty rows never match,
    // not even themselves. The same holds for rows without entries.
    EXPECT_EQ(vergleicheZeilen(leer, leer), FALSCH);
    EXPECT_EQ(vergleicheZeilen(voll, Zeile()), FALSCH);
    EXPECT_EQ(vergleicheZeilen(Zeile(), Zeile()), FALSCH);
    // An invalid fraction equals nothing.
    EXPECT_EQ(vergleicheZeilen(ungueltig, ungueltig), FALSCH);
}

TEST_F(ZeilenFunktionenTest, LeseZeile) {
    fuelle("ZBetrag", {"1,50", LEER, LEER});
    fuelle("ZText", {"a", "b", LEER});
    umgebung.state.markiereUngueltig(zeile("ZText", 4));
    Zeile z;
    leseZeile(ctx, zeilenKontext(1), felder, z);
    ASSERT_EQ(z.zahlen.size(), 1u);
    EXPECT_EQ(z.zahlen[0].first.getWert(), RationalNumber(std::string("1,5")));
    EXPECT_TRUE(z.zahlen[0].second);
    EXPECT_EQ(z.texte, (std::vector<std::pair<std::string, bool>>{{"a", true}}));
    // z still holds row 1 here. Finding just one text, b, shows that leseZeile replaces the old
    // content instead of appending to it.
    leseZeile(ctx, zeilenKontext(2), felder, z);
    EXPECT_FALSE(z.zahlen.at(0).second);
    EXPECT_EQ(z.texte, (std::vector<std::pair<std::string, bool>>{{"b", true}}));
    // An unfilled row and a row with an occurrence marked as invalid both read as empty.
    leseZeile(ctx, zeilenKontext(3), felder, z);
    EXPECT_TRUE(z.istLeer());
    leseZeile(ctx, zeilenKontext(4), felder, z);
    EXPECT_TRUE(z.istLeer());
}

TEST_F(ZeilenFunktionenTest, ZeilenLueckenlos) {
    // A run that starts at row 1 and has no gap gives NICHT_AUSWERTBAR, not WAHR. A gap, a missing
    // first row or no filled row at all gives FALSCH, and an absent row counts as a gap like an
    // empty one.
    const struct {
        const char* was;
        std::vector<std::string> werte;
        ValidationResult erwartet;
    } faelle[] = {
        {"1, 2, 3", {"1", "2", "3"}, NICHT_AUSWERTBAR}, {"1 und 3", {"1", LEER, "3"}, FALSCH},
        {"2 und 3", {LEER, "2", "3"}, FALSCH},          {"1 und 2", {"1", "2", LEER}, NICHT_AUSWERTBAR},
        {"keine", {LEER, LEER, LEER}, FALSCH},          {"2 abwesend", {"1", FEHLT, "3"}, FALSCH},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.was);
        // Each case gets its own environment, since values and marks set for one case would
        // otherwise still be there for the next.
        testsupport::RegelUmgebung frisch{datenart.meta()};
        for (std::size_t i = 0; i < fall.werte.size(); ++i) {
            const RtInternalIdentifier id = zeile("ZBetrag", static_cast<int>(i) + 1);
            // FEHLT marks the occurrence itself as absent, whereas LEER leaves it untouched and
            // merely without a value.
            if (fall.werte[i] == FEHLT) {
                frisch.state.markiereUngueltig(id);
            } else if (fall.werte[i] != LEER) {
                frisch.setze(id, fall.werte[i]);
            }
        }
        EXPECT_EQ(zeilenLueckenlos(frisch.ctx, kontext, {zeilen("ZBetrag", 1, 3)}), fall.erwartet);
    }
}

TEST_F(ZeilenFunktionenTest, ZeilenLueckenlosVerweigertFelderOhneZeile) {
    // Zeitraum has the single index 1 and hence no row position. It is filled, so the refusal is
    // due to its shape and not to a missing value.
    umgebung.setze(RtInternalIdentifier("Zeitraum", {1}, -2), "01.01.2020-31.01.2020");
    const FeldIndexTemplate zeitraum =
        FeldIndexTemplateBuilder().setFeldname("Zeitraum").setArt(-2).addEbene(1).build();
    erwarteFehlerhafteCodeerzeugung([&] { zeilenLueckenlos(ctx, kontext, {zeitraum}); });
}

TEST_F(ZeilenFunktionenTest, ZeilenNichtAufsteigend) {
    // Row 2 present without values, row 3 filled in ZBetrag, row 4 in ZText
    // after a filled row 3.
    fuelle("ZBetrag", {"1", LEER, "3", LEER});
    fuelle("ZText", {"a", LEER, LEER, "d"});
    // Only row 3 stands out: it is filled while row 2 before it is not. One filled field is enough
    // for a row to count, so row 4 with just ZText follows a filled row 3 and is in order. Row 1
    // has no predecessor, and rows 2 and 5 are not filled.
    const ValidationResult erwartet[] = {FALSCH, FALSCH, NICHT_AUSWERTBAR, FALSCH, FALSCH};
    for (int r = 1; r <= 5; ++r) {
        EXPECT_EQ(zeilenNichtAufsteigend(ctx, zeilenKontext(r), felder), erwartet[r - 1]) << "Zeile " << r;
    }
    // Two indices end before position 2, so this context names no row.
    erwarteFehlerhafteCodeerzeugung([&] {
        zeilenNichtAufsteigend(ctx, IterationState({-2, 1}, ""), felder);
    });
}

}  // namespace
}  // namespace sarvekrules_42_0
