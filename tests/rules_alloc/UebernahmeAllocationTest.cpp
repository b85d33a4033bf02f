// Whichever allocation of a take-over fails, nothing it made stays behind
// and the caller receives nothing: seen through the counting operator new.

#include <functional>
#include <map>
#include <new>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "rules/interfaces/IDaten.h"
#include "rules/interfaces/IDefdatenSteuernummer.h"
#include "rules/interfaces/IErgebnis.h"
#include "rules/meta/DatenImpl.h"
#include "rules/meta/RtExternalIdentifier.h"
#include "rules/takeover/WertParamsDienste.h"
#include "rules/takeover/ZuordnungsAuswahl.h"
#include "tests/rules/UebernahmeTestHilfen.h"
#include "tests/support/AllocationCounter.h"
#include "tests/support/TestDatenart.h"

using namespace sarvekrules_42_0;
using namespace uebernahmetest;
using xarc::testing::allocationCount;
using xarc::testing::failAllocationAfter;
using xarc::testing::liveAllocations;

namespace {

// Fails each allocation of `aufruf` in turn (after one run that fills the
// caches built on first use); every failure, whatever the exception it
// becomes, frees all that the call made. Returns the number of failures.
int jedeAllokationScheitert(const std::function<void()>& aufruf) {
    // Memory a cache keeps from its first use would otherwise look like something the call left
    // behind.
    aufruf();
    int fehlschlaege = 0;
    for (int64_t n = 0;; ++n) {
        // The baseline is taken anew in each round, before the failure is armed.
        const int64_t vorher = liveAllocations();
        const uint64_t start = allocationCount();
        // Lets n allocations succeed and fails the next one, so round 0 fails the very first.
        failAllocationAfter(n);
        bool gescheitert = false;
        try {
            aufruf();
        } catch (const std::exception&) {
            gescheitert = true;
        }
        // Disarmed before anything else runs, because the test framework allocates as well and
        // must not meet the failure.
        failAllocationAfter(-1);
        // The failing allocation itself is not counted.
        if (!gescheitert && allocationCount() - start <= static_cast<uint64_t>(n)) {
            return fehlschlaege;
        }
        ++fehlschlaege;
        // Compared after the catch block, when the exception and its message are already released.
        EXPECT_EQ(liveAllocations(), vorher) << "failing allocation " << n;
    }
}

// Deletes what the answer holds.
void loesche(const boost::any& antwort) {
    // The cast to a reference avoids a copy of the vectors. A copy could itself be the allocation
    // that fails, and the pointers would then never be deleted.
    for (const auto& einheit :
         boost::any_cast<const std::vector<std::vector<const IMetaZuordnung*>>&>(antwort)) {
        for (const IMetaZuordnung* z : einheit) {
            delete z;
        }
    }
}

TEST(UebernahmeAllocationTest, EinsZuEins) {
    testsupport::TestDatenart datenart;
    datenart.datenart().setWertParamsDienste(&wertParamsDienste());
    DatenImpl daten;
    for (const auto& [name, indizes, wert] :
         std::vector<std::tuple<std::string, std::vector<int>, std::string>>{{"/V/Ja", {1, 1}, "X"},
                                                                             {"/V/Ja", {2, 1}, "X"},
                                                                             {"/V/Betrag", {1, 1}, "abc"},
                                                                             {"/W/Nr", {1}, "1"}}) {
        const RtExternalIdentifier id(name, indizes, -2);
        daten.setWert(&id, wert);
    }
    const int fehlschlaege = jedeAllokationScheitert([&] {
        // Made inside the call, so that entries from a failed run go away with it and do not count
        // as live.
        std::map<const IIdentifier*, std::string> rest;
        loesche(datenart.datenart().getWertParams(
            "DatenuebernahmeInnerhalbVonVZ",
            {boost::any(static_cast<IDaten*>(&daten)),
             boost::any(static_cast<IDefdatenSteuernummer*>(nullptr)), boost::any(&rest)}));
    });
    // A lower bound, so that the test cannot pass because the call returned early with hardly any
    // allocation.
    EXPECT_GT(fehlschlaege, 10);
}

// A sum folded over two groups beside a rule of one assignment per index.
TEST(UebernahmeAllocationTest, NachRegeln) {
    testsupport::UebernahmeDatenarten arten;
    arten.quelle().setWertParamsDienste(&wertParamsDienste());
    arten.neueRegel(1, {"/V/G/Betrag[1,0,1]"},
                    {{vorschrift({{"/Z/Summe[1,1]"}})}, {vorschrift({{"/Z/Summe[1,1]"}})}}, {4}, {1});
    // The two groups choose 1 and 2, the middle indices of the two amounts set below. Rule 2
    // instead lists both indices in a single group.
    arten.zuordnungsQuelle().auswahlen[1] = ZuordnungsAuswahl({{0, {1}}, {1, {2}}}, 1);
    arten.neueRegel(2, {"/V/Betrag[1,0]"}, {{vorschrift({{"/Z/Zweit[1,-1]"}, {"/Z/Text[1,-1]"}})}}, {1}, {1},
                    false, "/Z/Zweit[1,1]");
    arten.zuordnungsQuelle().auswahlen[2] = ZuordnungsAuswahl({{0, {1, 2}}}, 1);
    Eingabe quelle;
    quelle.setze("/V/G/Betrag", {1, 1, 1}, "10").setze("/V/G/Betrag", {1, 2, 1}, "5");
    quelle.setze("/V/Betrag", {1, 1}, "1").setze("/V/Betrag", {1, 2}, "2");
    const Eingabe ziel;
    EXPECT_GT(jedeAllokationScheitert([&] {
                  // The argument list copies the fields into boost::any, so its own allocations
                  // are failed in turn too.
                  loesche(arten.quelle().getWertParams("ZuordnungEinfuelldaten",
                                                       {boost::any(quelle.felder), boost::any(ziel.felder)}));
              }),
              50);

    DatenImpl daten;
    const RtExternalIdentifier id("/V/Betrag", {1, 1}, -2);
    daten.setWert(&id, "1");
    // Drops whatever is reported, so nothing stored here can disturb the count of live
    // allocations.
    struct : IErgebnis {
        void addRegelErgebnis(const std::string&, const std::string&, const IIdentifier*, const std::string&,
                              unsigned int, const FeldMenge&, const FeldMenge&, const FeldMenge&) override {}
        void addFormalesErgebnis(const std::string&, const std::string&, const IIdentifier*,
                                 const std::string&, unsigned int, const FeldMenge&, const FeldMenge&,
                                 const FeldMenge&) override {}
        unsigned int getAnzahl(unsigned int) override { return 0; }
    } ergebnis;
    EXPECT_GT(jedeAllokationScheitert([&] {
                  // This answer is discarded without loesche; the live count would show anything
                  // that outlived it.
                  arten.quelle().getWertParams("ZuordnungBenoetigteZielFelder",
                                               {boost::any(static_cast<IDaten*>(&daten)),
                                                boost::any(static_cast<IErgebnis*>(&ergebnis))});
              }),
              3);
}

}  // namespace
