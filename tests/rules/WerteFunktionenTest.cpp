/*
 * Checks three rule functions: the search for repeated values, the comparison of the first two
 * values by four characters, and the test of a value against the codes its table lists for given
 * keys. The first two run on the rows of the shared fixture. The third needs a field bound to a
 * table, so a second fixture builds a small model of its own, from table source through cache and
 * model to the rule environment. Expected results are three-valued, and NICHT_AUSWERTBAR appears
 * where a filter keeps a repeated value from being certain.
 */
#include "rules/functions/WerteFunktionen.h"

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "rules/base/ITableCache.h"
#include "rules/formats/FormatDefinitionString.h"
#include "rules/meta/MetaDatenartVZApp.h"
#include "tests/rules/ErwarteFehlerhafteCodeerzeugung.h"
#include "tests/rules/RegelZeilen.h"
#include "tests/rules/ValidationResultDruck.h"
#include "tests/support/KleineDatenartSaetze.h"
#include "tests/support/TabellenQuelle.h"

namespace sarvekrules_42_0 {
namespace {

class WerteFunktionenTest : public RegelZeilen {
protected:
    // Index 2 of the state is the row. The filter is a member, so its address stays valid for the
    // templates throughout the test.
    const KombinationsFilter nurZeile3 = [](const IterationState& s) { return s.getIndex(2) == 3; };
};

TEST_F(WerteFunktionenTest, EnthaeltDoppelteWerte) {
    // 2 and 2,0 are one number; an invalid fraction is no value twice.
    fuelle("ZBetrag", {"2", "5", "2,0", LEER, LEER, "7"});
    // As texts, "2" and "2,0" differ, so rows 1 to 3 hold no repetition. Rows 1 to 5 do, through
    // the two "5", and the empty row between them does no harm.
    fuelle("ZText", {"2", "5", "2,0", LEER, "5", FEHLT});
    const ValidationResult W = WAHR, N = NICHT_AUSWERTBAR, F = FALSCH;
    const struct {
        const char* was;
        // Order matters for mixed fields, since the first template sets the kind of comparison.
        // With ZBetrag first, 2 and "2,0" are equal numbers; with ZText first, "2" and "2,0" are
        // different texts.
        std::vector<FeldIndexTemplate> felder;
        ValidationResult erwartet;
    } faelle[] = {
        {"keine Felder", {}, F},
        {"Zahlen 2 und 2,0", {zeilen("ZBetrag", 1, 3)}, W},
        {"Texte 2 und 2,0", {zeilen("ZText", 1, 3)}, F},
        {"Texte 5 und 5", {zeilen("ZText", 1, 5)}, W},
        {"Zahlen verschieden", {zeilen("ZBetrag", 2, 6)}, F},
        // The number field decides how the values of all templates compare.
        {"Zahl gegen Text", {einzeln("ZBetrag", 1), einzeln("ZText", 3)}, W},
        {"Text gegen Zahl", {einzeln("ZText", 1), einzeln("ZBetrag", 3)}, F},
        {"leere nicht doppelt", {zeilen("ZBetrag", 4, 5)}, F},
        // The repeated value came through a filtered walk.
        {"gefiltert", {einzeln("ZBetrag", 1), zeilen("ZBetrag", 1, 6, &nurZeile3)}, N},
        {"gefiltert davor", {zeilen("ZBetrag", 1, 6, &nurZeile3), einzeln("ZBetrag", 1)}, N},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.was);
        EXPECT_EQ(enthaeltDoppelteWerte(ctx, kontext, fall.felder), fall.erwartet);
    }
}

// Only the first value is cut to four characters, the second counts in full. ABCDEF against ABCD
// compares ABCD with ABCD and gives FALSCH; the other way round ABCD meets ABCDEF and gives WAHR.
TEST_F(WerteFunktionenTest, VierZeichenUngleich) {
    fuelle("ZText", {"ABCDEF", "ABCD", "ABC", "ABCDE", LEER, "AB"});
    const struct {
        const char* was;
        // Row numbers in the order in which the function gets them. In {6, 3, 6} the pair AB and
        // ABC already decides, and the third entry, equal to the first, changes nothing.
        std::vector<int> zeilen;
        ValidationResult erwartet;
    } faelle[] = {
        {"gleiche vier Zeichen", {1, 2}, FALSCH},
        {"zweiter laenger", {2, 1}, WAHR},
        {"erster kuerzer, gleich", {3, 3}, FALSCH},
        {"erster kuerzer, ungleich", {3, 2}, WAHR},
        {"zweiter mit fuenf Zeichen", {1, 4}, WAHR},
        // Occurrences without value are skipped.
        {"leer dazwischen", {1, 5, 2}, FALSCH},
        {"nur einer", {1, 5}, FALSCH},
        {"keiner", {}, FALSCH},
        {"nur die ersten zwei zaehlen", {6, 3, 6}, WAHR},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.was);
        std::vector<FeldIndexTemplate> felder;
        for (const int r : fall.zeilen) {
            felder.push_back(einzeln("ZText", r));
        }
        EXPECT_EQ(vierZeichenUngleich(ctx, kontext, felder), fall.erwartet);
    }
}

// A form /T whose field Art takes the codes of the table Arten, grouped by
// the column Gruppe; Frei is a text without table, Nr a number.
class WertPasstZuSchluesselnTest : public ::testing::Test {
protected:
    // The null pointer closes the list of key columns, of which there is one.
    static constexpr const char* GRUPPE[] = {"Gruppe", nullptr};

    // The steps depend on each other: the cache takes the filled source, the model takes the
    // cache, and the environment takes the model's validation data. The records below are
    // initialised before this body runs, so their addresses can be handed over here.
    WertPasstZuSchluesselnTest() {
        // C shares group g1 with A, while B is alone in g2. The tests rely on C fitting g1 and not
        // g2.
        quelle.add("Arten", "Code;Gruppe\nA;g1\nB;g2\nC;g1\n");
        cache = std::make_unique<ITableCache>(quelle.get());
        modell =
            std::make_unique<MetaDatenartVZApp>(&datenart, gruppen, regelGruppen, container, cache.get());
        modell->getMetaDataValidierung()->setErlaubteZeichen(testsupport::druckbaresAscii());
        umgebung = std::make_unique<testsupport::RegelUmgebung>(*modell->getMetaDataValidierung());
    }

    // Points at the one occurrence with index 1 and art -2, which is where the tests store their
    // values.
    static FeldIndexTemplate feld(const char* name) {
        return FeldIndexTemplateBuilder().setFeldname(name).setArt(-2).addEbene(1).build();
    }

    ValidationResult passt(const char* name, const std::vector<ZUVString>& schluessel) {
        return wertPasstZuSchluesseln(umgebung->ctx, kontext, {feld(name)}, schluessel);
    }

    // Builds the changed record before datenart is initialised, as that member is const and cannot
    // be adjusted later.
    static DatenartDeskriptor eindeutig() {
        DatenartDeskriptor satz = testsupport::kleinerDatenartSatz();
        satz.feldnamenEindeutig = true;
        return satz;
    }

    // Table and column names must match those added to quelle in the constructor.
    const TabellenEnumerationFormatSatz arten{"", "Arten", "Code", GRUPPE};
    const StringFormatSatz textSatz{-1, 40, 0, 40, "", "", true, false};
    // This list and the ones below carry no count. Each closes with an end entry: FELD_ENDE, a
    // null pointer, REGEL_ENDE or a container without a name. New entries go before it.
    const FeldDeskriptor felder[4] = {
        testsupport::formatFeld(1, "Art", "/T/Art", FORMAT_ART_TABELLEN_ENUMERATION, &arten),
        testsupport::formatFeld(2, "Frei", "/T/Frei", FORMAT_ART_STRING, &textSatz),
        testsupport::zahlFeld(3, "Nr", "/T/Nr"),
        testsupport::FELD_ENDE,
    };
    const FeldDeskriptor* const gruppen[2] = {felder, nullptr};
    const RegelDeskriptor* const regelGruppen[2] = {&testsupport::REGEL_ENDE, nullptr};
    const ContainerDeskriptor container[2] = {{"/T", 1, "", -1, nullptr}, {nullptr, 0, nullptr, 0, nullptr}};
    const DatenartDeskriptor datenart = eindeutig();
    // Members are destroyed in reverse order, so the environment goes first, then the model, the
    // cache and the source. Keep this order, so that nothing outlives what it was built from.
    testsupport::TabellenQuelle quelle;
    std::unique_ptr<ITableCache> cache;
    std::unique_ptr<MetaDatenartVZApp> modell;
    std::unique_ptr<testsupport::RegelUmgebung> umgebung;
    const IterationState kontext{{-2}, ""};
};

ZUVString text(const char* wert) {
    return ZUVString(wert, false, false);
}

// A second key is refused even when it repeats the fitting g1, since the table has a single key
// column. An incomplete or invalid key is refused although its text is g1.
TEST_F(WertPasstZuSchluesselnTest, WertGegenDieCodesDerSchluessel) {
    umgebung->setze(RtInternalIdentifier("Art", {1}, -2), "C");
    const struct {
        const char* was;
        std::vector<ZUVString> schluessel;
        ValidationResult erwartet;
    } faelle[] = {
        {"in der Gruppe", {text("g1")}, WAHR},
        {"andere Gruppe", {text("g2")}, FALSCH},
        {"unbekannte Gruppe", {text("g9")}, FALSCH},
        {"zu viele Schluessel", {text("g1"), text("g1")}, FALSCH},
        {"leerer Schluessel", {text("")}, FALSCH},
        {"unvollstaendiger Schluessel", {ZUVString("g1", true, false)}, FALSCH},
        {"ungueltiger Schluessel", {ZUVString("g1", false, true)}, FALSCH},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.was);
        EXPECT_EQ(passt("Art", fall.schluessel), fall.erwartet);
    }
}

// An absent value and one marked invalid both give FALSCH, not NICHT_AUSWERTBAR. The marking comes
// second because it stays in the state.
TEST_F(WertPasstZuSchluesselnTest, OhneWertFalsch) {
    EXPECT_EQ(passt("Art", {text("g1")}), FALSCH);
    umgebung->state.markiereUngueltig(RtInternalIdentifier("Art", {1}, -2));
    EXPECT_EQ(passt("Art", {text("g1")}), FALSCH);
}

TEST_F(WertPasstZuSchluesselnTest, VerweigerteOperanden) {
    // Without a template there is no value to test, and the call throws instead of answering
    // FALSCH.
    EXPECT_THROW(wertPasstZuSchluesseln(umgebung->ctx, kontext, {}, {text("g1")}), std::out_of_range);
    // A text format without table has no codes for any key.
    umgebung->setze(RtInternalIdentifier("Frei", {1}, -2), "C");
    EXPECT_EQ(passt("Frei", {text("g1")}), FALSCH);
    // The value is stored first, so that the expected error cannot be confused with the plain
    // FALSCH that a missing value gives for Art.
    umgebung->setze(RtInternalIdentifier("Nr", {1}, -2), "1");
    erwarteFehlerhafteCodeerzeugung([&] { passt("Nr", {text("g1")}); });
}

}  // namespace
}  // namespace sarvekrules_42_0
