/*
 * Tests the query ZuordnungBenoetigteZielFelder, which takes the source data and a receiver for
 * findings and answers with the target fields needed by the rules that apply. The fixture sets up
 * three rules; a test then sets source fields and calls frage, which goes through getWertParams to
 * the service. The service first has the source data checked and reads the rules only if that
 * brings no findings. The answer holds the same pointers that the rules store, so tests compare it
 * with the rules themselves.
 */
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "rules/interfaces/IDaten.h"
#include "rules/interfaces/IErgebnis.h"
#include "rules/interfaces/ILogger.h"
#include "rules/meta/DatenImpl.h"
#include "rules/meta/RtExternalIdentifier.h"
#include "rules/takeover/WertParamsDienste.h"
#include "rules/takeover/ZuordnungsRegel.h"
#include "tests/rules/ErwarteFehlerhafteCodeerzeugung.h"
#include "tests/rules/FehlerText.h"
#include "tests/rules/MockLogger.h"
#include "tests/rules/UebernahmeTestHilfen.h"
#include "tests/support/TestDatenart.h"

using namespace sarvekrules_42_0;
using namespace uebernahmetest;

namespace {

// Counts the findings it receives.
class ZaehlendesErgebnis : public IErgebnis {
public:
    void addRegelErgebnis(const std::string&, const std::string&, const IIdentifier*, const std::string&,
                          unsigned int art, const FeldMenge&, const FeldMenge&, const FeldMenge&) override {
        // An art not seen before starts at 0, because operator[] inserts it.
        ++anzahl[art];
    }
    void addFormalesErgebnis(const std::string&, const std::string&, const IIdentifier*, const std::string&,
                             unsigned int art, const FeldMenge&, const FeldMenge&,
                             const FeldMenge&) override {
        ++anzahl[art];
    }
    unsigned int getAnzahl(unsigned int art) override { return anzahl[art]; }

    std::map<unsigned int, unsigned int> anzahl;
};

class BenoetigteZielFelder : public ::testing::Test {
protected:
    BenoetigteZielFelder() {
        arten.quelle().setWertParamsDienste(&wertParamsDienste());
        // Rules 1 and 2 overlap in /Z/Zweit[1,1], which rule 1 lists as needed and rule 2 as
        // further needed. Rule 3 reads /V/G/Betrag, which no test here sets, so its /Z/Text[2,2]
        // must not turn up in an answer.
        const std::vector<std::vector<ZielVorschrift>> eine{{vorschrift({{"/Z/Summe[1,1]"}})}};
        arten.neueRegel(1, {"/V/Betrag[1,1]"}, eine, {0}, {1}, false, "/Z/Summe[1,1];/Z/Zweit[1,1]",
                        "/Z/Text[1,1]");
        arten.neueRegel(2, {"/V/Text[1,1]"}, eine, {0}, {1}, false, "/Z/Summe[1,2]", "/Z/Zweit[1,1]");
        arten.neueRegel(3, {"/V/G/Betrag[1,1,1]"}, eine, {0}, {1}, false, "/Z/Text[2,2]");
    }

    // The casts to the interface pointers matter: boost::any gives back a value only under the
    // exact type it was stored with, and a DatenImpl* would not be found as an IDaten*.
    boost::any frage() {
        return arten.quelle().getWertParams(
            "ZuordnungBenoetigteZielFelder",
            {boost::any(static_cast<IDaten*>(&daten)), boost::any(static_cast<IErgebnis*>(&ergebnis))});
    }

    // The value is fixed, because these tests depend on which fields occur and not on what they
    // contain.
    void setze(const std::string& name, const std::vector<int>& indizes) {
        const RtExternalIdentifier id(name, indizes, -2);
        daten.setWert(&id, "1");
    }

    const ZuordnungsRegel& regel(std::size_t k) { return *arten.zuordnungsQuelle().regeln.at(k); }

    testsupport::UebernahmeDatenarten arten;
    DatenImpl daten;
    ZaehlendesErgebnis ergebnis;
};

// Both rules list /Z/Zweit[1,1]: the first rule's pointer stays.
TEST_F(BenoetigteZielFelder, JedesZielEinmal) {
    // Rule 1 names /V/Betrag[1,1], yet only index 7 is set. Its targets are expected all the same,
    // so the occurrence need not have the indices of the rule.
    setze("/V/Betrag", {1, 7});
    setze("/V/Text", {1, 1});
    const auto antwort = boost::any_cast<std::set<const IIdentifier*>>(frage());
    // The set orders by pointer, not by content. If rule 2's own pointer for /Z/Zweit[1,1] were
    // added too, it would show up as a fifth entry.
    const std::set<const IIdentifier*> erwartet{
        regel(0).benoetigteZielFelder[0], regel(0).benoetigteZielFelder[1],
        regel(0).weitereBenoetigteZielFelder[0], regel(1).benoetigteZielFelder[0]};
    EXPECT_EQ(antwort, erwartet);
    // The check runs once per query, although two rules apply.
    EXPECT_EQ(arten.zuordnungsQuelle().validator.aufrufe, 1);
}

TEST_F(BenoetigteZielFelder, OhneAnwendbareRegelLeereAntwort) {
    setze("/V/Datum", {1, 1});
    // No rule reads /V/Datum. The answer is then an empty boost::any, not one that holds an empty
    // set, and a caller must test for this before casting.
    EXPECT_TRUE(frage().empty());
}

// Findings of the source check: an empty set, the rules unread; the
// caller's logger hears the check.
TEST_F(BenoetigteZielFelder, BefundGibtLeereMenge) {
    setze("/V/Betrag", {1, 1});
    arten.zuordnungsQuelle().validator.befund = true;
    // Reading an empty rule raises an error, as FehlerhafteCodeerzeugung below shows. Getting an
    // answer at all therefore proves that the rules were not touched.
    arten.zuordnungsQuelle().leereRegel = true;
    ::testing::NiceMock<MockLogger> logger;
    EXPECT_CALL(logger, warn("Befund"));
    const boost::any antwort = arten.quelle().getWertParams(
        "ZuordnungBenoetigteZielFelder",
        {boost::any(static_cast<IDaten*>(&daten)), boost::any(static_cast<IErgebnis*>(&ergebnis)),
         boost::any(static_cast<const ILogger*>(&logger))});
    // Unlike the case where no rule applies, the answer here does hold a value: a set without
    // elements.
    ASSERT_FALSE(antwort.empty());
    EXPECT_TRUE(boost::any_cast<std::set<const IIdentifier*>>(antwort).empty());
    EXPECT_EQ(ergebnis.anzahl[1], 1u);
}

TEST_F(BenoetigteZielFelder, Parameter) {
    const boost::any d(static_cast<IDaten*>(&daten));
    const boost::any e(static_cast<IErgebnis*>(&ergebnis));
    const std::string erster = "Der erste zusaetzlich zum Schluessel uebergebene Parameter muss ";
    const std::string zweiter = "Der zweite zusaetzlich zum Schluessel uebergebene Parameter muss ";
    const std::string ersterLeer = erster + "die Quellfelder enthalten und darf nicht empty sein.";
    const std::string zweiterLeer =
        zweiter + "eine Instanz von IErgebnis enthalten und darf nicht null sein.";
    const std::string dritter =
        "Der dritte zusaetzlich zum Schluessel uebergebene Parameter muss vom Typ const ILogger* sein.";
    // The number of parameters is checked first, then the parameters in turn: with two empty ones
    // the message is about the first. An empty value and a null pointer give the same text. The
    // third may be left out, but if it is passed, it must not be empty.
    const struct {
        std::vector<boost::any> params;
        std::string meldung;
    } faelle[] = {
        {{d}, "Anzahl der zusaetzlich zum Schluessel uebergebenen Parameter muss zwei oder drei sein."},
        {{d, e, d, d},
         "Anzahl der zusaetzlich zum Schluessel uebergebenen Parameter muss zwei oder drei sein."},
        {{boost::any(), boost::any()}, ersterLeer},
        {{d, boost::any()}, zweiterLeer},
        {{boost::any(1), e}, erster + "vom Typ IDaten* sein."},
        {{boost::any(static_cast<IDaten*>(nullptr)), e}, ersterLeer},
        {{d, d}, zweiter + "vom Typ IErgebnis* sein."},
        {{d, boost::any(static_cast<IErgebnis*>(nullptr))}, zweiterLeer},
        {{d, e, boost::any()}, dritter},
        {{d, e, boost::any(static_cast<ILogger*>(nullptr))}, dritter},
    };
    for (const auto& f : faelle) {
        EXPECT_EQ(
            fehlerText([&] { arten.quelle().getWertParams("ZuordnungBenoetigteZielFelder", f.params); }),
            f.meldung);
    }
    // All these calls are refused before the source data is checked.
    EXPECT_EQ(arten.zuordnungsQuelle().validator.aufrufe, 0);
}

TEST_F(BenoetigteZielFelder, FehlerhafteCodeerzeugung) {
    // Makes rule 1 apply. As the check brings no findings, the query goes on to the rules and
    // meets the empty one.
    setze("/V/Betrag", {1, 1});
    arten.zuordnungsQuelle().leereRegel = true;
    erwarteFehlerhafteCodeerzeugung([this] { frage(); });
    arten.zuordnungsQuelle().pruefer = nullptr;
    erwarteFehlerhafteCodeerzeugung([this] { frage(); });
}

}  // namespace
