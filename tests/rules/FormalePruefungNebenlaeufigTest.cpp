/*
 * Runs the same formal check in several threads at once over one shared Datenart and expects the
 * same outcome from all of them. Data, validator, command and result container are built inside
 * the thread body, so the meta-data is the object under contention. The threads leave their
 * findings and values in vectors that are compared afterwards.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "rules/check/CheckCommand.h"
#include "rules/check/IValidatorIntern.h"
#include "rules/meta/DatenImpl.h"
#include "rules/meta/ErgebnisFacade.h"
#include "tests/rules/Gleichzeitig.h"
#include "tests/support/TestDatenart.h"

using namespace sarvekrules_42_0;

namespace {

// Blocks of one Datenart checked in many threads at once: the meta-data view
// gathers the records of the names they bring for all of them.
TEST(FormalePruefungNebenlaeufigTest, BloeckeEinerDatenartAusVielenThreads) {
    testsupport::TestDatenart datenart;
    const RtExternalIdentifier betrag("/V/Betrag", {1, 1}, -2);
    const RtExternalIdentifier zuWenigIndizes("/V/Text", {1}, -2);
    const RtExternalIdentifier gruppe("/V/G/Betrag", {1, 2, 1}, -2);
    const RtExternalIdentifier unbekannt("/V/Unbekannt", {1, 1}, -2);
    std::vector<std::vector<std::string>> keys(THREADS);
    std::vector<std::string> werte(THREADS);
    // The vectors already have THREADS slots and a thread writes only slot t, so no lock is
    // needed. gtest expectations stay outside this body.
    gleichzeitig([&](int t) {
        DatenImpl daten;
        daten.setWert(&betrag, "12,50");
        daten.setWert(&zuWenigIndizes, "eins");
        daten.setWert(&gruppe, "3,00");
        daten.setWert(&unbekannt, "x");
        ValidatorInternDummy validator;
        CheckCommand befehl(&validator, &datenart.meta(), nullptr, &daten);
        ErgebnisFacade ergebnis;
        befehl.pruefeFormal(nullptr, &ergebnis);
        for (const PruefErgebnis& befund : ergebnis.getErgebnisse()) {
            keys[t].push_back(befund.fehlerKey);
        }
        const CheckState& state = befehl.getCheckState();
        werte[t] = state.getWert(RtInternalIdentifier("Betrag", {1, 1}, -2)) + ";" +
                   state.getWert(RtInternalIdentifier("GBetrag", {1, 2, 1}, -2));
    });
    for (int t = 0; t < THREADS; ++t) {
        // The unknown name comes last because it is reported after the walk.
        EXPECT_EQ(keys[t], (std::vector<std::string>{"falscheAnzahlIndices", "feldUnbekannt"})) << t;
        EXPECT_EQ(werte[t], "12,50;3,00") << t;
    }
}

}  // namespace
