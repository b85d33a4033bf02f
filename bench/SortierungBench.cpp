// "SortedData" over a group of 1,000 and 100,000 occurrences, each with two
// fields and one nested occurrence, in reversed order of the sort field:
// time per occurrence should grow no more than n log n does (at most 2.5x
// from 1,000 to 100,000). The input block is built outside the timing, the
// result's deletion inside; allocations per occurrence are the sort's.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <string>

#include "rules/interfaces/IDaten.h"
#include "rules/interfaces/IMetaDataValidierung.h"
#include "rules/meta/DatenImpl.h"
#include "rules/meta/ErgebnisFacade.h"
#include "rules/meta/MetaDatenartVZApp.h"
#include "rules/meta/RtExternalIdentifier.h"
#include "rules/takeover/WertParamsDienste.h"
#include "tests/support/AllocationCounter.h"
#include "tests/support/KleineDatenartSaetze.h"

namespace {

using namespace sarvekrules_42_0;

const SortFeldDeskriptor NACH_X[] = {{"X", SORT_AUFSTEIGEND}, {nullptr, {}}};
const SortInfoDeskriptor SORT_INFO[] = {{"/V/G", NACH_X}, {nullptr, nullptr}};

// /V/G (up to 100,000 times) with X and Z and the nested /V/G/H with Y.
class SortierDatenart {
public:
    SortierDatenart() {
        satz.sortInfo = SORT_INFO;
        const FeldDeskriptor* const gruppen[] = {felder, nullptr};
        const RegelDeskriptor* const regelGruppen[] = {&testsupport::REGEL_ENDE, nullptr};
        modell = std::make_unique<MetaDatenartVZApp>(&satz, gruppen, regelGruppen, container, nullptr);
        modell->setWertParamsDienste(&wertParamsDienste());
        modell->getMetaDataValidierung()->setErlaubteZeichen(testsupport::druckbaresAscii());
    }

    DatenartDeskriptor satz = testsupport::kleinerDatenartSatz();
    const ContainerDeskriptor container[4] = {{"/V", 1, nullptr, -1, ""},
                                              {"/V/G", 100000, nullptr, -1, nullptr},
                                              {"/V/G/H", 1, nullptr, -1, nullptr},
                                              {}};
    const FeldDeskriptor felder[4] = {testsupport::zahlFeld(1, "X", "/V/G/X"),
                                      testsupport::zahlFeld(2, "Z", "/V/G/Z"),
                                      testsupport::zahlFeld(3, "Y", "/V/G/H/Y"), testsupport::FELD_ENDE};
    std::unique_ptr<MetaDatenartVZApp> modell;
};

std::unique_ptr<DatenImpl> rueckwaerts(int anzahl) {
    auto daten = std::make_unique<DatenImpl>();
    for (int g = 1; g <= anzahl; ++g) {
        const std::string wert = std::to_string(anzahl - g);
        const RtExternalIdentifier x("/V/G/X", {1, g, 1}, -2);
        const RtExternalIdentifier z("/V/G/Z", {1, g, 1}, -2);
        const RtExternalIdentifier y("/V/G/H/Y", {1, g, 1, 1}, -2);
        daten->setWert(&x, wert);
        daten->setWert(&z, wert);
        daten->setWert(&y, wert);
    }
    return daten;
}

void BM_SortedData(benchmark::State& state) {
    static const SortierDatenart datenart;
    const int anzahl = static_cast<int>(state.range(0));
    uint64_t allokationen = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto eingabe = rueckwaerts(anzahl);
        ErgebnisFacade ergebnis;
        state.ResumeTiming();
        const auto vorher = xarc::testing::allocationCount();
        const std::unique_ptr<const IDaten> sortiert(
            boost::any_cast<const IDaten*>(datenart.modell->getWertParams(
                "SortedData", {boost::any(static_cast<const IDaten*>(eingabe.release())),
                               boost::any(static_cast<IErgebnis*>(&ergebnis))})));
        allokationen += xarc::testing::allocationCount() - vorher;
        benchmark::DoNotOptimize(sortiert.get());
    }
    const double vorkommen = static_cast<double>(anzahl) * static_cast<double>(state.iterations());
    state.SetItemsProcessed(static_cast<int64_t>(vorkommen));
    state.counters["allocs/occurrence"] = benchmark::Counter(static_cast<double>(allokationen) / vorkommen);
}
BENCHMARK(BM_SortedData)->Arg(1000)->Arg(100000)->Unit(benchmark::kMillisecond);

}  // namespace
