/*
 * Checks the functions that count filled fields, matching values, lines, indexes and combinations,
 * or sum products, over the occurrences a set of templates covers. Each result is a number with
 * flags: it may still grow where occurrences are empty or not yet given, may shrink where a filter
 * was involved, and turns invalid when an absent value is met. Tests store their rows first and
 * then compare value and flags together. Steps that alter the shared state, such as a stop or a
 * layer mask, stand at the end of their test because they affect every later call.
 */
#include "rules/functions/Zaehlfunktionen.h"

#include <limits>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "rules/check/KombinierteFeldIteration.h"
#include "tests/rules/ErwarteFehlerhafteCodeerzeugung.h"
#include "tests/rules/RegelZeilen.h"
#include "tests/rules/ZahlFlags.h"

namespace sarvekrules_42_0 {
namespace {

class ZaehlfunktionenTest : public RegelZeilen {
protected:
    // Index 2 of the state is the row, so rows 1 and 2 pass.
    const KombinationsFilter ersteZwei = [](const IterationState& s) { return s.getIndex(2) <= 2; };

    // The lines von to bis of RZeile in the context's form.
    static FeldIndexTemplate linien(int von, int bis) {
        // RZeile has one layer fewer than the Z fields: {1, line}. A range with von above bis is
        // allowed and yields a walk without occurrences.
        return FeldIndexTemplateBuilder()
            .setFeldname("RZeile")
            .setArt(-2)
            .addEbene(-1)
            .addEbene(von, bis)
            .build();
    }
};

// The arguments after the count are invalid, may be greater and may be smaller. Rows 1 to 3 of
// ZBetrag give 2 that may be greater, since row 2 is still open. The filter leaves rows 1 and 2
// and adds "may be smaller".
TEST_F(ZaehlfunktionenTest, AnzahlAusgefuellt) {
    fuelle("ZBetrag", {"10", LEER, "5"});
    fuelle("ZMenge", {"1", FEHLT});
    const struct {
        const char* was;
        std::vector<FeldIndexTemplate> felder;
        ZahlMitFlags anzahl;
    } faelle[] = {
        {"keine Felder", {}, {0}},
        {"alle gefuellt", {einzeln("ZBetrag", 1), einzeln("ZBetrag", 3)}, {2}},
        {"eine leer", {zeilen("ZBetrag", 1, 3)}, {2, false, true}},
        // Walks count all their combinations, limited or not.
        {"Zeilen bis 9", {zeilen("ZBetrag", 1, 9)}, {2, false, true}},
        {"gefiltert", {zeilen("ZBetrag", 1, 3, &ersteZwei)}, {1, false, true, true}},
        {"abwesend", {zeilen("ZMenge", 1, 2)}, ungueltigeZahl()},
    };
    for (const auto& fall : faelle) {
        EXPECT_EQ(ZahlMitFlags(anzahlAusgefuellt(ctx, kontext, fall.felder)), fall.anzahl) << fall.was;
    }
    // Totals past INT_MAX: two walks of INT_MAX rows each, limited to the
    // three rows met.
    const int alle = std::numeric_limits<int>::max();
    // Each walk finds the 2 filled rows, 4 in total. The combinations before limiting would be 2 x
    // 2147483647 = 4294967294, which no int can hold.
    EXPECT_EQ(ZahlMitFlags(
                  anzahlAusgefuellt(ctx, kontext, {zeilen("ZBetrag", 1, alle), zeilen("ZBetrag", 1, alle)})),
              ZahlMitFlags(4, false, true));
    // A stopped check leaves walks over several arts undecided.
    umgebung.state.setStopp(true);
    const FeldIndexTemplate arten =
        FeldIndexTemplateBuilder().setFeldname("UBetrag").setArt(1, 3).addEbene(1).addEbene(1).build();
    EXPECT_EQ(ZahlMitFlags(anzahlAusgefuellt(ctx, kontext, {arten})), ungueltigeZahl());
    EXPECT_EQ(ZahlMitFlags(anzahlAusgefuellt(ctx, kontext, {zeilen("ZBetrag", 1, 3)})),
              ZahlMitFlags(2, false, true));
}

// The calls run while the table is being built, so all rows have to be filled before it.
TEST_F(ZaehlfunktionenTest, AnzahlWert) {
    fuelle("ZText", {"a", "b", "a", LEER});
    fuelle("ZBetrag", {"1,0", "1", "2"});
    fuelle("ZMenge", {"1", FEHLT});
    const struct {
        const char* was;
        // As numbers, "1,0" and "1" both match 1, which gives 2 hits. An empty row may still
        // become the value sought and so sets "may be greater".
        ZUVRationalNumber ergebnis;
        // Zero hits under a filter carry only "may be greater", because a count cannot fall below
        // 0.
        ZahlMitFlags erwartet;
    } faelle[] = {
        {"Text", anzahlWert(ctx, "a", kontext, {zeilen("ZText", 1, 3)}), {2}},
        {"Text mit leerem", anzahlWert(ctx, "a", kontext, {zeilen("ZText", 1, 4)}), {2, false, true}},
        {"Text gefiltert",
         anzahlWert(ctx, "a", kontext, {zeilen("ZText", 1, 3, &ersteZwei)}),
         {1, false, true, true}},
        {"Text ohne Treffer gefiltert",
         anzahlWert(ctx, "b", kontext, {einzeln("ZText", 1), zeilen("ZText", 3, 3, &ersteZwei)}),
         {0, false, true}},
        {"Zahl", anzahlWert(ctx, ZUVRationalNumber("1"), kontext, {zeilen("ZBetrag", 1, 3)}), {2}},
        {"Zahl bis Zeile 9",
         anzahlWert(ctx, ZUVRationalNumber("2"), kontext, {zeilen("ZBetrag", 1, 9)}),
         {1, false, true}},
        {"abwesend", anzahlWert(ctx, ZUVRationalNumber("1"), kontext, {zeilen("ZMenge", 1, 2)}),
         ungueltigeZahl()},
        {"keine Felder", anzahlWert(ctx, "a", kontext, {}), {0}},
    };
    for (const auto& fall : faelle) {
        EXPECT_EQ(ZahlMitFlags(fall.ergebnis), fall.erwartet) << fall.was;
    }
}

TEST_F(ZaehlfunktionenTest, HoechsterAusgefuellterIndex) {
    umgebung.setze(RtInternalIdentifier("RZeile", {1, 1}, -2), "a");
    umgebung.setze(RtInternalIdentifier("RZeile", {1, 3}, -2), "b");
    umgebung.state.markiereUngueltig(RtInternalIdentifier("RZeile", {1, 6}, -2));
    const struct {
        const char* was;
        std::vector<FeldIndexTemplate> felder;
        ZahlMitFlags index;
    } faelle[] = {
        {"bis zur letzten gefuellten", {linien(1, 3)}, {3}},
        // Not limited to the data: line 5 could be given.
        {"weiter", {linien(1, 5)}, {3, false, true}},
        // A walk without occurrences has no last line.
        {"leerer Lauf", {linien(1, 3), linien(5, 4)}, {3}},
        {"nur leerer Lauf", {linien(5, 4)}, {0}},
        {"keine Felder", {}, {0}},
        {"abwesend", {linien(1, 6)}, ungueltigeZahl()},
    };
    for (const auto& fall : faelle) {
        EXPECT_EQ(ZahlMitFlags(hoechsterAusgefuellterIndex(ctx, kontext, fall.felder)), fall.index)
            << fall.was;
    }
}

TEST_F(ZaehlfunktionenTest, IndexZaehlerUndUsb) {
    umgebung.setze(RtInternalIdentifier("ZBetrag", {2, 1, 1}, -2), "1");
    umgebung.setze(RtInternalIdentifier("ZBetrag", {1, 4, 1}, -2), "1");
    // The index returned is that of the first layer. {2, 1, 1} gives 2, while row 4 below, stored
    // as {1, 4, 1}, gives 1 and not 4.
    EXPECT_EQ(ZahlMitFlags(indexVon(ctx, RtInternalIdentifier("ZBetrag", {2, 1, 1}, -2))), ZahlMitFlags(2));
    EXPECT_EQ(ZahlMitFlags(indexVon(ctx, kontext, einzeln("ZBetrag", 4))), ZahlMitFlags(1));
    EXPECT_EQ(ZahlMitFlags(indexVon(ctx, kontext, einzeln("ZBetrag", 2))), ungueltigeZahl());
    // An identifier without any index has no first layer to report, which counts as an error in
    // the generated rule and not as an invalid number.
    erwarteFehlerhafteCodeerzeugung([&] { indexVon(ctx, RtInternalIdentifier("ZBetrag", {}, -2)); });
    EXPECT_EQ(ZahlMitFlags(zaehlerFuerIndex(ctx, "R", -2)), ZahlMitFlags(2, false, true));
    // Must come before the UBetrag value is stored below: with nothing met in form U the counter
    // is 0, though it may still grow.
    EXPECT_EQ(ZahlMitFlags(zaehlerFuerIndex(ctx, "U", 1)), ZahlMitFlags(0, false, true));
    UsbIndexInfo& usb = umgebung.state.getUsbIndexInfo();
    umgebung.setze(RtInternalIdentifier("UBetrag", {1, 1}, 1), "1");
    // Two different USB values under arts 1 and 2 give an index of 2, which more sub-forms could
    // raise.
    usb.registriereWert(RtInternalIdentifier("UNr", {1, 1}, 1), "7");
    usb.registriereWert(RtInternalIdentifier("UNr", {1, 1}, 2), "9");
    EXPECT_EQ(ZahlMitFlags(usbIndex(ctx)), ZahlMitFlags(2, false, true));
    // Under a layer mask neither can be told.
    ctx.getEbenenMaske().assign(3, true);
    EXPECT_EQ(ZahlMitFlags(zaehlerFuerIndex(ctx, "R", -2)), ungueltigeZahl());
    EXPECT_EQ(ZahlMitFlags(usbIndex(ctx)), ungueltigeZahl());
}

// Values are paired row by row: 2 x 4 + 3 x 5 = 23. With a single operand it is both the first and
// the last, so the values are squared: 2 x 2 + 3 x 3 = 13.
TEST_F(ZaehlfunktionenTest, SummeDerProdukte) {
    fuelle("ZBetrag", {"2", "3", "4"});
    fuelle("ZMenge", {"4", "5", LEER});
    // Stands in the middle of the three operands, where it is ignored, and as the last of two,
    // where its absent row 2 makes the sum invalid.
    fuelle("ZText", {"1", FEHLT});
    const struct {
        const char* was;
        std::vector<FeldIndexTemplate> felder;
        ZahlMitFlags summe;
    } faelle[] = {
        {"zwei Zeilen", {zeilen("ZBetrag", 1, 2), zeilen("ZMenge", 1, 2)}, {23}},
        // The empty third row of ZMenge may be larger.
        {"mit leerem", {zeilen("ZBetrag", 1, 3), zeilen("ZMenge", 1, 3)}, {23, false, true}},
        {"bis Zeile 9", {zeilen("ZBetrag", 1, 9), zeilen("ZMenge", 1, 2)}, {23, false, true, true}},
        {"gefiltert", {zeilen("ZBetrag", 1, 3, &ersteZwei), zeilen("ZMenge", 1, 3)}, {23, false, true, true}},
        // The first and the last operand only.
        {"drei Operanden", {zeilen("ZBetrag", 1, 2), zeilen("ZText", 1, 1), zeilen("ZMenge", 1, 2)}, {23}},
        {"ein Operand", {zeilen("ZBetrag", 1, 2)}, {13}},
        {"abwesend", {zeilen("ZBetrag", 1, 2), zeilen("ZText", 1, 2)}, ungueltigeZahl()},
    };
    for (const auto& fall : faelle) {
        EXPECT_EQ(ZahlMitFlags(summeDerProdukte(ctx, kontext, fall.felder)), fall.summe) << fall.was;
    }
    // With no operands there is neither a first nor a last one, so an error is expected instead of
    // a sum of 0.
    erwarteFehlerhafteCodeerzeugung([&] { summeDerProdukte(ctx, kontext, {}); });
}

TEST_F(ZaehlfunktionenTest, AnzahlAusgefuellterKombinationen) {
    fuelle("ZBetrag", {"1", LEER, LEER, "4"});
    fuelle("ZText", {"a", "b", LEER, "d"});
    // The outer template sets the rows to walk, and the inner templates are looked at for each of
    // them.
    const FeldIndexTemplate aussen =
        FeldIndexTemplateBuilder().setFeldname("/R/Z").setArt(-2).addEbene(-1).addEbene(1, 4).build();
    const std::map<FeldIndexTemplate, std::vector<FeldIndexTemplate>> kombinationen{
        {aussen, {zeilen("ZBetrag", 1, 4), zeilen("ZText", 1, 4)}}};
    // Rows 1, 2 and 4 have a filled operand, row 3 none.
    EXPECT_EQ(ZahlMitFlags(anzahlAusgefuellterKombinationen(ctx, kontext, kombinationen)),
              ZahlMitFlags(3, false, true));
    // This overload takes walks that are already built. With ZBetrag alone only rows 1 and 4 are
    // filled, which gives 2 instead of 3.
    std::vector<KombinierteFeldIteration> iterationen{
        KombinierteFeldIteration(aussen, {zeilen("ZBetrag", 1, 4)}, kontext)};
    EXPECT_EQ(ZahlMitFlags(anzahlAusgefuellterKombinationen(ctx, iterationen)), ZahlMitFlags(2, false, true));
    EXPECT_EQ(ZahlMitFlags(anzahlAusgefuellterKombinationen(ctx, kontext, {})), ZahlMitFlags(0));
    // One invalid operand makes the whole count invalid, even in row 3, which added nothing to it.
    // The mark stays in the state, so it comes last.
    umgebung.state.markiereUngueltig(zeile("ZText", 3));
    EXPECT_EQ(ZahlMitFlags(anzahlAusgefuellterKombinationen(ctx, kontext, kombinationen)), ungueltigeZahl());
}

}  // namespace
}  // namespace sarvekrules_42_0
