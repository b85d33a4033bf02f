/*
 * Tests the query ZuordnungEinfuelldaten, which turns source values into assignments for target
 * fields, grouped into units. A test puts values into quelle, builds rules with their selection of
 * variants and indices, and calls antwort, which unpacks the result of frage into comparable
 * values. How the selected indices become assignments depends on the kind of repetition, 0 to 4.
 * Rules and selections live in the source object inside arten and are joined by the rule id, so
 * both have to be set before the query. Error tests call frage directly, since there is no result
 * to unpack.
 */
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "rules/takeover/RegelUebernahme.h"
#include "rules/takeover/WertParamsDienste.h"
#include "rules/takeover/ZuordnungsAuswahl.h"
#include "rules/takeover/ZuordnungsRegel.h"
#include "tests/rules/ErwarteFehlerhafteCodeerzeugung.h"
#include "tests/rules/FehlerText.h"
#include "tests/rules/UebernahmeTestHilfen.h"
#include "tests/support/TestDatenart.h"

using namespace sarvekrules_42_0;
using namespace uebernahmetest;

namespace {

using Einheiten = std::vector<std::vector<Zuordnung>>;
using Ziele = std::vector<std::pair<std::vector<std::string>, std::string>>;

// Rules over the source fields /V/Betrag[1,i] (two templates: also
// /V/Text[1,i]) and /V/G/Betrag[1,i,1], the repeated index at position 1.
class Einfuelldaten : public ::testing::Test {
protected:
    Einfuelldaten() { arten.quelle().setWertParamsDienste(&wertParamsDienste()); }

    // boost::any takes copies of both maps, so a later change to quelle or ziel is seen only by a
    // new call.
    boost::any frage() {
        return arten.quelle().getWertParams("ZuordnungEinfuelldaten",
                                            {boost::any(quelle.felder), boost::any(ziel.felder)});
    }
    Einheiten antwort() { return auspacken(frage()); }

    // One rule of one group of that kind; per variant its targets and
    // indices.
    void regel(int art, const char* quellText,
               const std::vector<std::pair<const char*, std::vector<int>>>& varianten,
               bool werteFuerAlleIndizes = false, int regelId = 1) {
        // The two containers run in parallel: the position of a variant in vorschriften is its key
        // in indizes.
        std::vector<std::vector<ZielVorschrift>> vorschriften;
        ZuordnungsAuswahl::IndizesJeVariante indizes;
        for (const auto& [ziele, liste] : varianten) {
            // Pushed first, so that size minus 1 is the number of this variant: the first one gets
            // key 0. A key without a matching variant is refused, as FehlerhafteCodeerzeugung
            // shows.
            vorschriften.push_back({vorschrift({{ziele}})});
            indizes[static_cast<int>(vorschriften.size()) - 1] =
                std::vector<int32_t>(liste.begin(), liste.end());
        }
        arten.neueRegel(regelId, {quellText}, vorschriften, {art}, {1}, werteFuerAlleIndizes);
        // Stored under the same id as the rule. Without this entry the rule yields no unit.
        arten.zuordnungsQuelle().auswahlen[regelId] = ZuordnungsAuswahl(std::move(indizes), 1);
    }

    testsupport::UebernahmeDatenarten arten;
    Eingabe quelle;
    // Stays empty except in Eingabedaten; the query takes the map of target fields even when it
    // has no entries.
    Eingabe ziel;
};

TEST_F(Einfuelldaten, WiederholungsartenNullBisDrei) {
    // Kinds 0 and 1 give assignments for selected indices that occur, so in the second case index
    // 5 has a value but is not selected and stays out. In the expected entries the first number is
    // the group's index, and a -1 in the target is replaced by the 1 that regel passes to the
    // selection. Amounts for /Z/Summe and /Z/Zweit get two decimal places: 7 becomes 7,00.
    const struct {
        std::vector<std::pair<int, const char*>> werte;
        int art;
        std::vector<std::pair<const char*, std::vector<int>>> varianten;
        bool werteFuerAlleIndizes;
        Einheiten erwartet;
    } faelle[] = {
        // Only 5 of 3 and 5 occurs.
        {{{5, "7"}},
         0,
         {{"/Z/Summe[1,-1]", {3, 5}}},
         false,
         {{{5, false, {"/V/Betrag[1,5]"}, {{{"/Z/Summe[1,1]"}, "7,00"}}}}}},
        {{{1, "1"}, {2, "2"}, {5, "5"}},
         1,
         {{"/Z/Summe[1,-1]", {1, 2}}},
         false,
         {{{1, false, {"/V/Betrag[1,1]"}, {{{"/Z/Summe[1,1]"}, "1,00"}}},
           {2, false, {"/V/Betrag[1,2]"}, {{{"/Z/Summe[1,1]"}, "2,00"}}}}}},
        // Kind 2 reads the template itself; the group of index 5 has no
        // value and is dropped.
        {{{1, "1"}, {2, "2"}, {5, "5"}},
         2,
         {{"/Z/Summe[1,-1]", {2, 5}}},
         false,
         {{{2, false, {"/V/Betrag[1,2]"}, {{{"/Z/Summe[1,1]"}, "2,00"}}}}}},
        {{{1, "1"}, {2, "2"}, {5, "5"}},
         2,
         {{"/Z/Summe[1,-1]", {2, 5}}},
         true,
         {{{2, false, {"/V/Betrag[1,2]"}, {{{"/Z/Summe[1,1]"}, "2,00"}}},
           {5, false, {"/V/Betrag[1,2]"}, {{{"/Z/Summe[1,1]"}, "2,00"}}}}}},
        // The first index 2 is not the smallest one (1): no values.
        {{{1, "1"}, {2, "2"}, {5, "5"}},
         2,
         {{"/Z/Summe[1,-1]", {2, 5}}, {"/Z/Zweit[1,-1]", {1}}},
         false,
         {{{1, false, {"/V/Betrag[1,2]"}, {{{"/Z/Zweit[1,1]"}, "2,00"}}}}}},
        {{{1, "1"}, {2, "2"}, {5, "5"}},
         3,
         {{"/Z/Summe[1,-1]", {2}}, {"/Z/Zweit[1,-1]", {1}}},
         false,
         {{{1, false, {"/V/Betrag[1,2]"}, {{{"/Z/Zweit[1,1]"}, "2,00"}}}}}},
    };
    for (const auto& f : faelle) {
        // Starts each case without the values and rules of the one before. As regel only adds, an
        // old rule would contribute its own units.
        quelle = Eingabe();
        for (const auto& [index, wert] : f.werte) {
            quelle.setze("/V/Betrag", {1, index}, wert);
        }
        arten.zuordnungsQuelle().regeln.clear();
        // Index 0 is the place that the selected index fills, so /V/Betrag[1,0] is read as
        // /V/Betrag[1,5] for index 5. Kinds 2 and 3 name index 2 outright, which is why even the
        // group of index 5 above lists /V/Betrag[1,2] as its source.
        regel(f.art, f.art == 2 || f.art == 3 ? "/V/Betrag[1,2]" : "/V/Betrag[1,0]", f.varianten,
              f.werteFuerAlleIndizes);
        EXPECT_EQ(antwort(), f.erwartet) << "Art " << f.art;
    }
}

TEST_F(Einfuelldaten, ZweiVorlagenWerdenVerkettet) {
    quelle.setze("/V/Betrag", {1, 1}, "12").setze("/V/Text", {1, 1}, "abcdef");
    // This rule is built with true, and the expected assignment carries true as its second entry.
    const ZielVorschrift vorschriften[] = {vorschrift({{"/Z/Text[1,-1]"}}, true)};
    const std::vector<std::vector<ZielVorschrift>> varianten{{vorschriften[0]}};
    arten.neueRegel(1, {"/V/Betrag[1,0];/V/Text[1,0]"}, varianten, {1}, {1});
    // The 4 takes the place of -1 in the target: /Z/Text[1,-1] becomes /Z/Text[1,4].
    arten.zuordnungsQuelle().auswahlen[1] = ZuordnungsAuswahl({{0, {1}}}, 4);
    // Both sources are joined with a blank. 12 abcdef would have nine characters, and the target
    // receives the first six, 12 abc.
    EXPECT_EQ(antwort(),
              (Einheiten{{{1, true, {"/V/Betrag[1,1]", "/V/Text[1,1]"}, {{{"/Z/Text[1,4]"}, "12 abc"}}}}}));
}

TEST_F(Einfuelldaten, SummeUndFaltung) {
    // Summands for the same target are added, whether they come from one variant with two indices
    // or from several groups: 1,5 + 2,25 = 3,75. In the last case index 1 is selected by two
    // variants and counts twice, 1,5 + 1,5 + 2,25 = 5,25, yet each source is listed only once. The
    // sum keeps the index of its first summand.
    const struct {
        const char* name;
        std::vector<std::pair<const char*, std::vector<int>>> varianten;
        Einheiten erwartet;
    } faelle[] = {
        {"1,5 + 2,25",
         {{"/Z/Summe[1,1]", {1, 2}}},
         {{{1, false, {"/V/G/Betrag[1,1,1]", "/V/G/Betrag[1,2,1]"}, {{{"/Z/Summe[1,1]"}, "3,75"}}}}}},
        {"Gruppen 1 und 2",
         {{"/Z/Summe[1,1]", {1}}, {"/Z/Summe[1,1]", {2}}},
         {{{1, false, {"/V/G/Betrag[1,1,1]", "/V/G/Betrag[1,2,1]"}, {{{"/Z/Summe[1,1]"}, "3,75"}}}}}},
        // Two targets in each group: each sum takes the place of its own
        // first summand.
        {"zwei Ziele",
         {{"/Z/Summe[1,1]", {1}}, {"/Z/Zweit[1,1]", {1}}, {"/Z/Summe[1,1]", {2}}, {"/Z/Zweit[1,1]", {2}}},
         {{{1, false, {"/V/G/Betrag[1,1,1]", "/V/G/Betrag[1,2,1]"}, {{{"/Z/Summe[1,1]"}, "3,75"}}},
           {1, false, {"/V/G/Betrag[1,1,1]", "/V/G/Betrag[1,2,1]"}, {{{"/Z/Zweit[1,1]"}, "3,75"}}}}}},
        // Two summands of one first index: each counted once, none left.
        {"zwei Varianten eines Index",
         {{"/Z/Summe[1,1]", {1}}, {"/Z/Summe[1,1]", {1}}, {"/Z/Summe[1,1]", {2}}},
         {{{1, false, {"/V/G/Betrag[1,1,1]", "/V/G/Betrag[1,2,1]"}, {{{"/Z/Summe[1,1]"}, "5,25"}}}}}},
    };
    // Set once for all cases: only the rules change from one to the next.
    quelle.setze("/V/G/Betrag", {1, 1, 1}, "1,5").setze("/V/G/Betrag", {1, 2, 1}, "2,25");
    for (const auto& f : faelle) {
        arten.zuordnungsQuelle().regeln.clear();
        regel(4, "/V/G/Betrag[1,0,1]", f.varianten);
        EXPECT_EQ(antwort(), f.erwartet) << f.name;
    }
}

TEST_F(Einfuelldaten, ZehnUndFuenf) {
    quelle.setze("/V/G/Betrag", {1, 1, 1}, "10").setze("/V/G/Betrag", {1, 2, 1}, "5");
    regel(4, "/V/G/Betrag[1,0,1]", {{"/Z/Summe[1,1]", {1}}, {"/Z/Summe[1,1]", {2}}});
    EXPECT_EQ(
        antwort(),
        (Einheiten{
            {{1, false, {"/V/G/Betrag[1,1,1]", "/V/G/Betrag[1,2,1]"}, {{{"/Z/Summe[1,1]"}, "15,00"}}}}}));
}

// A group none of whose entries has a value other than "" and "null" is
// dropped with its assignments.
TEST_F(Einfuelldaten, GruppeOhneWertEntfaellt) {
    // 1 is the value that the second target names in its entry, 2 is not. So group 1 is left with
    // nothing but null and goes, while group 2 has 2,00 and keeps its null entry too.
    quelle.setze("/V/Betrag", {1, 1}, "1").setze("/V/Betrag", {1, 2}, "2");
    arten.neueRegel(
        1, {"/V/Betrag[1,0]"},
        {{vorschrift({{"/Z/Text[1,1]", 6, "", false, false, "null"}, {"/Z/Summe[1,1]", 0, "1"}})}}, {1}, {1});
    arten.zuordnungsQuelle().auswahlen[1] = ZuordnungsAuswahl({{0, {1, 2}}}, 1);
    EXPECT_EQ(
        antwort(),
        (Einheiten{
            {{2, false, {"/V/Betrag[1,2]"}, {{{"/Z/Text[1,1]"}, "null"}, {{"/Z/Summe[1,1]"}, "2,00"}}}}}));
}

TEST_F(Einfuelldaten, OhneAuswahlOderQuelleKeineEinheit) {
    // The rule and its selection are complete, but no source value occurs. Below it is the other
    // way round: the value is there and the selection is gone. Neither case is an error.
    regel(1, "/V/Betrag[1,0]", {{"/Z/Summe[1,1]", {1}}});
    EXPECT_TRUE(antwort().empty());
    quelle.setze("/V/Betrag", {1, 1}, "1");
    arten.zuordnungsQuelle().auswahlen.clear();
    EXPECT_TRUE(antwort().empty());
}

TEST_F(Einfuelldaten, UnbekannteWiederholungsart) {
    quelle.setze("/V/Betrag", {1, 1}, "1");
    // 7 is none of the kinds 0 to 4 used above. The value and the selection are in place, so the
    // kind is all that is wrong.
    regel(7, "/V/Betrag[1,0]", {{"/Z/Summe[1,1]", {1}}});
    EXPECT_EQ(fehlerText([this] { frage(); }), "Unbekannte Wiederholungsart 7");
}

// The first rule's assignments are built when the second fails: they are
// deleted (the sanitizer build sees a leak), whatever the exception.
class WerfendeQuelle : public testsupport::TestZuordnungsQuelle {
public:
    void ermittleAuswahl(ZuordnungsAuswahl& auswahl, int regelId, const Felder& q,
                         const Felder& z) const override {
        // Rule 1 still gets its selection from the base class, so its assignments exist by the
        // time rule 2 throws.
        if (regelId == 2) {
            throw std::logic_error("Abbruch");
        }
        TestZuordnungsQuelle::ermittleAuswahl(auswahl, regelId, q, z);
    }
};

TEST_F(Einfuelldaten, FehlerNachGebautenZuordnungen) {
    quelle.setze("/V/Betrag", {1, 1}, "1").setze("/V/Betrag", {1, 2}, "2");
    // Rule 1 is valid and gives two assignments. Rule 2 then fails because of its unknown kind,
    // with a std::runtime_error.
    regel(1, "/V/Betrag[1,0]", {{"/Z/Summe[1,1]", {1, 2}}}, false, 1);
    regel(7, "/V/Betrag[1,0]", {{"/Z/Summe[1,1]", {1}}}, false, 2);
    EXPECT_THROW(frage(), std::runtime_error);

    // The second half repeats this with std::logic_error, which does not derive from
    // std::runtime_error, so cleaning up must not depend on catching one of the two.
    WerfendeQuelle werfend;
    // The rules are moved, so the entries left in arten are no longer usable and the query below
    // must go through werfend.
    for (auto& r : arten.zuordnungsQuelle().regeln) {
        werfend.regeln.push_back(std::move(r));
    }
    werfend.auswahlen = arten.zuordnungsQuelle().auswahlen;
    // The query needs the meta model of the source; a null pointer here would be refused before
    // any rule is evaluated.
    werfend.metaDatenart = &arten.quelle();
    // Calls the service function itself, because arten.quelle() would answer from its own source
    // object and not from werfend.
    EXPECT_THROW(zuordnungEinfuelldaten(&werfend, {boost::any(quelle.felder), boost::any(ziel.felder)}),
                 std::logic_error);
}

TEST_F(Einfuelldaten, Parameter) {
    const boost::any felder(quelle.felder);
    const std::string typ =
        "Die zusaetzlich zum Schluessel uebergebenen Parameter muessen vom Typ std::map<PIIdentifier, std::string> "
        "sein.";
    // The checks run in stages: the number, then whether either parameter is empty, then the
    // types. That is why a wrong type in first place together with an empty second one is reported
    // as the empty second one. The type must match exactly, so a pointer to the map is refused
    // too.
    const struct {
        std::vector<boost::any> params;
        std::string meldung;
    } faelle[] = {
        {{felder}, "Anzahl der zusaetzlich zum Schluessel uebergebenen Parameter muss 2 sein"},
        {{felder, felder, felder},
         "Anzahl der zusaetzlich zum Schluessel uebergebenen Parameter muss 2 sein"},
        {{boost::any(), felder},
         "Der erste zusaetzlich zum Schluessel uebergebene Parameter muss die Quellfelder enthalten und darf nicht "
         "empty sein."},
        {{boost::any(std::string("x")), boost::any()},
         "Der zweite zusaetzlich zum Schluessel uebergebene Parameter muss die Zielfelder enthalten und darf nicht "
         "empty sein."},
        {{boost::any(&quelle.felder), felder}, typ},
        {{felder, boost::any(std::string("x"))}, typ},
        // A null occurrence is refused before it is read.
        {{boost::any(std::map<const IIdentifier*, std::string>{{nullptr, "1"}}), felder},
         "Die zum Schluessel uebergebenen Parameter duerfen nicht null sein."},
        {{felder, boost::any(std::map<const IIdentifier*, std::string>{{nullptr, "1"}})},
         "Die zum Schluessel uebergebenen Parameter duerfen nicht null sein."},
    };
    for (const auto& f : faelle) {
        EXPECT_EQ(fehlerText([&] { arten.quelle().getWertParams("ZuordnungEinfuelldaten", f.params); }),
                  f.meldung);
    }
}

TEST_F(Einfuelldaten, Eingabedaten) {
    const std::string leer =
        " wurde ein ungueltiger Wert uebergeben. Der Leerstring und nur aus Leerzeichen "
        "bestehende Werte sind nicht erlaubt.";
    // Values of only blanks or tabs are refused in both maps, as is the empty string. For the rest
    // the field must exist, the number of indices must fit it (two for /V/Betrag, three for
    // /V/G/Betrag), and the value must suit its type. No rule is set up here: the input is checked
    // even if nothing would use it.
    const struct {
        bool imZiel;
        const char* name;
        std::vector<int> indizes;
        const char* wert;
        std::string meldung;
    } faelle[] = {
        {false, "/V/Betrag", {1, 1}, "  ", "Fuer das Feld /V/Betrag" + leer},
        {false, "/V/Betrag", {1, 1}, "", "Fuer das Feld /V/Betrag" + leer},
        {true, "/Z/Summe", {1, 1}, " \t", "Fuer das Feld /Z/Summe" + leer},
        {false, "/V/Fehlt", {1, 1}, "1", "Feld /V/Fehlt unbekannt."},
        {false, "/V/Betrag", {1}, "1", "Anzahl der Indizes fuer Feld /V/Betrag muss 2 sein."},
        {false, "/V/G/Betrag", {1, 1}, "1", "Anzahl der Indizes fuer Feld /V/G/Betrag muss 3 sein."},
        {true, "/Z/Summe", {1, 1}, "abc", "Der Wert 'abc' ist fuer das Feld '/Z/Summe' nicht gueltig."},
    };
    for (const auto& f : faelle) {
        // Both maps are reset, so the only field present is the one under test, and the message
        // can come from no other.
        quelle = Eingabe();
        ziel = Eingabe();
        (f.imZiel ? ziel : quelle).setze(f.name, f.indizes, f.wert);
        EXPECT_EQ(fehlerText([this] { frage(); }), f.meldung);
    }
}

TEST_F(Einfuelldaten, FehlerhafteCodeerzeugung) {
    quelle.setze("/V/Betrag", {1, 1}, "1");
    auto& q = arten.zuordnungsQuelle();
    // Replaces rule 1 and its selection by a fresh pair, so that a fault put in for one check does
    // not carry over to the next.
    const auto mitRegel = [this](int art, const char* quellText, const char* ziele, int64_t position = 1) {
        arten.zuordnungsQuelle().regeln.clear();
        arten.neueRegel(1, {quellText}, {{vorschrift({{ziele}})}}, {art}, {position});
        arten.zuordnungsQuelle().auswahlen[1] = ZuordnungsAuswahl({{0, {1}}}, 1);
    };
    mitRegel(0, "/V/Betrag[1,0]", "/Z/Fehlt[1,1]");
    erwarteFehlerhafteCodeerzeugung([this] { frage(); });
    // /V/Betrag has two indices at positions 0 and 1, so the repeated index cannot be at position
    // 2, nor at -1 as in the next check.
    mitRegel(0, "/V/Betrag[1,0]", "/Z/Summe[1,1]", 2);
    erwarteFehlerhafteCodeerzeugung([this] { frage(); });
    mitRegel(0, "/V/Betrag[1,0]", "/Z/Summe[1,1]", -1);
    erwarteFehlerhafteCodeerzeugung([this] { frage(); });
    mitRegel(0, "/V/Betrag[1,0]", "/Z/Summe[1,1]");
    // front is the rule just built, because mitRegel clears the list first.
    q.regeln.front()->setQuellMetaDaten(nullptr);
    erwarteFehlerhafteCodeerzeugung([this] { frage(); });
    mitRegel(0, "/V/Betrag[1,0]", "/Z/Summe[1,1]");
    // The rule has a single variant with number 0, but the selection names variant 1.
    q.auswahlen[1] = ZuordnungsAuswahl({{1, {1}}}, 1);
    erwarteFehlerhafteCodeerzeugung([this] { frage(); });
    q.leereRegel = true;
    erwarteFehlerhafteCodeerzeugung([this] { frage(); });
    // Has to be reset, or the next check would meet the empty rule instead of the missing meta
    // model.
    q.leereRegel = false;
    q.metaDatenart = nullptr;
    erwarteFehlerhafteCodeerzeugung([this] { frage(); });
    // A source object whose meta model names no target Datenart.
    q.metaDatenart = &arten.ziel();
    // An empty source gives no field to look up, so the refusal does not come from an unknown
    // source field.
    quelle = Eingabe();
    erwarteFehlerhafteCodeerzeugung([this] { frage(); });
}

TEST(ZuordnungsRegelTest, FehlerhafteCodeerzeugung) {
    testsupport::UebernahmeDatenarten arten;
    const std::vector<std::vector<ZielVorschrift>> eine{{vorschrift({{"/Z/Summe[1,1]"}})}};
    // The source texts, kinds and positions must be equal in number. Here there are two texts for
    // one kind and one position; next come two kinds, and then no position. The two checks after
    // that pass references that cannot be read: an unclosed bracket and a name without indices.
    erwarteFehlerhafteCodeerzeugung([&] { arten.neueRegel(1, {"A[1]", "B[1]"}, eine, {0}, {1}); });
    erwarteFehlerhafteCodeerzeugung([&] { arten.neueRegel(1, {"A[1]"}, eine, {0, 1}, {1}); });
    erwarteFehlerhafteCodeerzeugung([&] { arten.neueRegel(1, {"A[1]"}, eine, {0}, {}); });
    erwarteFehlerhafteCodeerzeugung([&] { arten.neueRegel(1, {"A[1"}, eine, {0}, {1}); });
    erwarteFehlerhafteCodeerzeugung([&] { arten.neueRegel(1, {"A[1]"}, eine, {0}, {1}, false, "Z"); });
    // The counts passed below agree, but the one entry for the targets is null, and the
    // constructor refuses it.
    const char* const texte[] = {"A[1]", nullptr};
    const ZielVorschrift* const keine[] = {nullptr};
    erwarteFehlerhafteCodeerzeugung(
        [&] { ZuordnungsRegel(1, texte, keine, "", "", 1, 1, &arten.ziel(), false, {0}, {1}); });
    // A semicolon separates references within one text, so this is a single source text with two
    // references and not two source texts, which would need two kinds and positions.
    const ZuordnungsRegel& regel =
        arten.neueRegel(3, {"A[1,2];B[3]"}, eine, {0}, {1}, true, "Z[1]", "Y[2];X[3]");
    EXPECT_EQ(regel.quellReferenzen.at(0).size(), 2u);
    EXPECT_EQ(alsText(*regel.benoetigteZielFelder.at(0)), "Z[1]");
    EXPECT_EQ(regel.weitereBenoetigteZielFelder.size(), 2u);
    EXPECT_EQ(regel.varianten.at(0).size(), 1u);
}

}  // namespace
