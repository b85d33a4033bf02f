#include "rules/functions/ListenFunktionen.h"

#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "rules/functions/EinzelwertListen.h"
#include "tests/rules/RegelZeilen.h"
#include "tests/rules/ValidationResultDruck.h"

namespace sarvekrules_42_0 {
namespace {

using Texte = std::set<std::string>;

// ZBetrag (number) and ZText (text) in rows 1 to 4: a value written 1, a
// value, an occurrence present without value, a value.
class ListenFunktionenTest : public RegelZeilen {
protected:
    void SetUp() override {
        fuelle("ZBetrag", {"1", "5", LEER, "7"});
        fuelle("ZText", {"1", "abc", LEER, "x"});
    }

    const KombinationsFilter nurZeile4 = [](const IterationState& s) { return s.getIndex(2) == 4; };
    const KombinationsFilter keine = [](const IterationState&) { return false; };
};

TEST_F(ListenFunktionenTest, WertListenUeberFelder) {
    const ValidationResult W = WAHR, N = NICHT_AUSWERTBAR, F = FALSCH;
    const struct {
        const char* was;
        std::vector<FeldIndexTemplate> felder;
        Texte texte;
        ValidationResult in, nichtIn, keiner;
    } faelle[] = {
        // As numbers 1,0 is 1; as texts it is not.
        {"Zahl 1,0", {zeilen("ZBetrag", 1, 4)}, {"1,0"}, W, W, F},
        {"Text 1,0", {zeilen("ZText", 1, 4)}, {"1,0"}, F, W, N},
        {"Text 1", {zeilen("ZText", 1, 4)}, {"1"}, W, W, F},
        {"alle in der Liste", {zeilen("ZBetrag", 1, 2)}, {"1", "5"}, W, F, F},
        {"keiner in der Liste", {zeilen("ZBetrag", 1, 2)}, {"2"}, F, W, W},
        // Row 3 is present without value: it may yet hold a listed value.
        {"mit leerer Zeile", {zeilen("ZBetrag", 1, 4)}, {"9"}, F, W, N},
        {"nur leere Zeile", {einzeln("ZBetrag", 3)}, {"9"}, F, F, N},
        {"leere Liste, Zahlfeld", {zeilen("ZBetrag", 1, 2)}, {}, F, W, W},
        {"keine Felder", {}, {"1"}, F, F, W},
        {"einzeln", {einzeln("ZBetrag", 4)}, {"7"}, W, F, F},
        // A filter may have left rows out.
        {"gefiltert", {zeilen("ZBetrag", 1, 4, &nurZeile4)}, {"7"}, N, F, F},
        {"gefiltert, nicht in der Liste", {zeilen("ZBetrag", 1, 4, &nurZeile4)}, {"1"}, F, N, N},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.was);
        EXPECT_EQ(wertInListe(ctx, kontext, fall.felder, fall.texte), fall.in);
        EXPECT_EQ(wertNichtInListe(ctx, kontext, fall.felder, fall.texte), fall.nichtIn);
        EXPECT_EQ(keinWertInListe(ctx, kontext, fall.felder, fall.texte), fall.keiner);
    }
}

TEST_F(ListenFunktionenTest, AbwesendesVorkommenMachtKeinWertInListeFalsch) {
    umgebung.state.markiereUngueltig(zeile("ZBetrag", 2));
    EXPECT_EQ(keinWertInListe(ctx, kontext, {zeilen("ZBetrag", 1, 2)}, {"9"}), FALSCH);
    EXPECT_EQ(keinWertInListe(ctx, kontext, {einzeln("ZBetrag", 1)}, {"9"}), WAHR);
}

TEST_F(ListenFunktionenTest, AusdruecklicheFlags) {
    const std::vector<FeldIndexTemplate> felder{zeilen("ZBetrag", 1, 2)};
    const std::set<ZUVRationalNumber> zahlen = zahlenAusTexten(ctx, {"1,0"}, true);
    const Texte texte{"1,0"};
    EXPECT_EQ(wertInListe(ctx, kontext, felder, zahlen, texte, false, true), WAHR);
    EXPECT_EQ(wertInListe(ctx, kontext, felder, zahlen, texte, true, true), NICHT_AUSWERTBAR);
    // As texts, 1,0 is not found.
    EXPECT_EQ(wertInListe(ctx, kontext, felder, zahlen, texte, true, false), FALSCH);
    EXPECT_EQ(wertNichtInListe(ctx, kontext, felder, zahlen, texte, true, true), NICHT_AUSWERTBAR);
    EXPECT_EQ(wertNichtInListe(ctx, kontext, felder, zahlen, texte, false, true, true), FALSCH);
    EXPECT_EQ(wertNichtInListe(ctx, kontext, felder, zahlen, texte, false, false, true), WAHR);
    EXPECT_EQ(keinWertInListe(ctx, kontext, felder, {}, {"2"}, true, true), NICHT_AUSWERTBAR);
    EXPECT_EQ(keinWertInListe(ctx, kontext, felder, {}, {"2"}, false, true, false), FALSCH);
    EXPECT_EQ(keinWertInListe(ctx, kontext, felder, {}, {"2"}, false, false, false), WAHR);
}

TEST_F(ListenFunktionenTest, ZahlenAusTextenNurFuerZahlfelder) {
    EXPECT_TRUE(zahlenAusTexten(ctx, {"1", "2"}, false).empty());
    const std::set<ZUVRationalNumber> zahlen = zahlenAusTexten(ctx, {"1", "1,0", "-2,50"}, true);
    ASSERT_EQ(zahlen.size(), 2u);
    EXPECT_EQ(zahlen.begin()->getWert(), RationalNumber(std::string("-2,5")));
}

TEST_F(ListenFunktionenTest, WerteGegenAndereFelder) {
    const ValidationResult W = WAHR, N = NICHT_AUSWERTBAR, F = FALSCH;
    const struct {
        const char* was;
        std::vector<FeldIndexTemplate> felder, andere;
        ValidationResult in, nichtIn, keiner;
    } faelle[] = {
        {"Treffer", {zeilen("ZText", 1, 2)}, {einzeln("ZText", 4), einzeln("ZText", 1)}, W, W, F},
        {"kein Treffer", {zeilen("ZText", 1, 2)}, {einzeln("ZText", 4)}, F, W, W},
        {"alle getroffen", {zeilen("ZText", 1, 2)}, {zeilen("ZText", 1, 2)}, W, F, F},
        // A present occurrence without value among the others may hold anything.
        {"andere mit leerer Zeile", {zeilen("ZText", 1, 2)}, {zeilen("ZText", 3, 4)}, F, N, N},
        // Number fields compare as numbers: the ZText value 1 is the number 1.
        {"Zahl gegen Text", {einzeln("ZBetrag", 1)}, {einzeln("ZText", 1)}, W, F, F},
        {"gefiltert", {einzeln("ZText", 4)}, {zeilen("ZText", 1, 4, &nurZeile4)}, N, F, F},
        {"gefiltert, kein Treffer", {einzeln("ZText", 1)}, {zeilen("ZText", 1, 4, &nurZeile4)}, F, N, N},
        {"nichts ausgefuellt", {einzeln("ZText", 3)}, {einzeln("ZText", 1)}, F, F, N},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.was);
        EXPECT_EQ(wertInFeldern(ctx, kontext, fall.felder, fall.andere), fall.in);
        EXPECT_EQ(wertNichtInFeldern(ctx, kontext, fall.felder, fall.andere), fall.nichtIn);
        EXPECT_EQ(keinWertInFeldern(ctx, kontext, fall.felder, fall.andere), fall.keiner);
    }
    umgebung.state.markiereUngueltig(zeile("ZText", 2));
    EXPECT_EQ(wertNichtInFeldern(ctx, kontext, {einzeln("ZText", 1)}, {zeilen("ZText", 2, 4)}), FALSCH);
    EXPECT_EQ(keinWertInFeldern(ctx, kontext, {einzeln("ZText", 1)}, {zeilen("ZText", 2, 4)}), FALSCH);
}

// Every template of these functions is walked, so the filter of a template
// without open layers may hide its occurrence: the answer is uncertain
// whether the filter keeps the occurrence or drops it.
TEST_F(ListenFunktionenTest, GefilterteEinzelneVorlageIstUnsicher) {
    const ValidationResult N = NICHT_AUSWERTBAR, F = FALSCH;
    const struct {
        const char* was;
        const KombinationsFilter* filter;
        Texte texte;
        ValidationResult keiner;
    } faelle[] = {
        {"behaelt, in der Liste", &nurZeile4, {"7"}, F},
        {"behaelt, nicht in der Liste", &nurZeile4, {"1"}, N},
        {"verwirft, in der Liste", &keine, {"7"}, N},
        {"verwirft, nicht in der Liste", &keine, {"1"}, N},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.was);
        const std::vector<FeldIndexTemplate> felder{einzeln("ZBetrag", 4, fall.filter)};
        EXPECT_EQ(keinWertInListe(ctx, kontext, felder, fall.texte), fall.keiner);
        EXPECT_EQ(keinWertInListe(ctx, kontext, felder, zahlenAusTexten(ctx, fall.texte, true), fall.texte,
                                  false, true),
                  fall.keiner);
    }
}

// The other fields' values are gathered by the same walk: a filtered
// template without open layers among them makes the answer uncertain.
TEST_F(ListenFunktionenTest, GefilterteEinzelneVorlageUnterDenAnderenIstUnsicher) {
    const ValidationResult N = NICHT_AUSWERTBAR, F = FALSCH;
    const struct {
        const char* was;
        const KombinationsFilter* filter;
        std::vector<FeldIndexTemplate> felder;
        ValidationResult nichtIn, keiner;
    } faelle[] = {
        // ZText row 4 holds x, rows 1 and 2 hold 1 and abc.
        {"behaelt, Wert unter den anderen", &nurZeile4, {einzeln("ZText", 4)}, F, F},
        {"behaelt, Wert nicht unter den anderen", &nurZeile4, {zeilen("ZText", 1, 2)}, N, N},
        {"verwirft, Wert unter den anderen", &keine, {einzeln("ZText", 4)}, N, N},
        {"verwirft, Wert nicht unter den anderen", &keine, {zeilen("ZText", 1, 2)}, N, N},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.was);
        const std::vector<FeldIndexTemplate> andere{einzeln("ZText", 4, fall.filter)};
        EXPECT_EQ(wertNichtInFeldern(ctx, kontext, fall.felder, andere), fall.nichtIn);
        EXPECT_EQ(keinWertInFeldern(ctx, kontext, fall.felder, andere), fall.keiner);
    }
}

ZUVRationalNumber zahl(const char* text, bool ungueltig = false, bool groesser = false,
                       bool kleiner = false) {
    return ZUVRationalNumber(RationalNumber(std::string(text)), ungueltig, groesser, kleiner, false);
}

TEST_F(ListenFunktionenTest, ZahlInListeMitUnsicherenElementen) {
    const ValidationResult W = WAHR, N = NICHT_AUSWERTBAR, F = FALSCH;
    const struct {
        const char* was;
        int zeile;
        std::set<ZUVRationalNumber> zahlen;
        ValidationResult in, nichtIn;
    } faelle[] = {
        {"gleich", 2, {zahl("5,00")}, W, F},
        {"ungleich", 2, {zahl("4"), zahl("6")}, F, W},
        {"gleich, vielleicht groesser", 2, {zahl("5", false, true)}, F, N},
        {"ungleich, vielleicht kleiner", 2, {zahl("3", false, false, true)}, F, N},
        {"ungueltiges Element", 2, {zahl("3", true)}, F, F},
        {"leerer Wert", 3, {zahl("0")}, F, F},
        {"leere Liste", 2, {}, F, W},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.was);
        EXPECT_EQ(zahlInListe(ctx, zeile("ZBetrag", fall.zeile), fall.zahlen), fall.in);
        EXPECT_EQ(zahlNichtInListe(ctx, zeile("ZBetrag", fall.zeile), fall.zahlen), fall.nichtIn);
        EXPECT_EQ(zahlInListe(ctx, kontext, einzeln("ZBetrag", fall.zeile), fall.zahlen), fall.in);
        EXPECT_EQ(zahlNichtInListe(ctx, kontext, einzeln("ZBetrag", fall.zeile), fall.zahlen), fall.nichtIn);
    }
}

TEST_F(ListenFunktionenTest, TextInListeMitUnsicherenElementen) {
    const ValidationResult W = WAHR, N = NICHT_AUSWERTBAR, F = FALSCH;
    const struct {
        const char* was;
        int zeile;
        std::set<ZUVString> werte;
        ValidationResult in, nichtIn;
    } faelle[] = {
        {"gleich", 2, {ZUVString("abc", false, false)}, W, F},
        {"ungleich", 2, {ZUVString("ab", false, false)}, F, W},
        // The elements in order: the first uncertain one decides.
        {"unvollstaendig zuerst", 2, {ZUVString("a", true, false), ZUVString("b", false, true)}, F, N},
        {"ungueltig zuerst", 2, {ZUVString("a", false, true), ZUVString("b", true, false)}, F, F},
        {"leerer Wert", 3, {ZUVString("", false, false)}, F, F},
        {"abwesend", 9, {ZUVString("abc", false, false)}, F, F},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.was);
        EXPECT_EQ(textInListe(ctx, zeile("ZText", fall.zeile), fall.werte), fall.in);
        EXPECT_EQ(textNichtInListe(ctx, zeile("ZText", fall.zeile), fall.werte), fall.nichtIn);
        EXPECT_EQ(textInListe(ctx, kontext, einzeln("ZText", fall.zeile), fall.werte), fall.in);
        EXPECT_EQ(textNichtInListe(ctx, kontext, einzeln("ZText", fall.zeile), fall.werte), fall.nichtIn);
    }
}

}  // namespace
}  // namespace sarvekrules_42_0
