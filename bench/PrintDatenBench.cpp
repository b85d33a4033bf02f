// The print data of one block: construction, which renumbers the keyed
// groups, over blocks of 1,000 and 10,000 values, and slots 1 to 11 per
// field. Time per value should stay flat from 1,000 to 10,000 values.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/PrintDaten.h"
#include "framework/ZUVIdentifier.h"
#include "tests/support/DruckTestDatenart.h"
#include "xarcapi/StandInObjects.h"
#include "xarcapi/XarcApiControl.h"

namespace {

using xarc::zuv2::PrintDaten;
using xarc::zuv2::ZUVDaten;
using xarc::zuv2::ZUVIdentifier;

// anzahl values: occurrences of /D with the key /D/Nr (in falling order,
// so every occurrence moves) and one /D/Betrag each.
std::unique_ptr<ZUVDaten> block(int anzahl) {
    auto daten = std::make_unique<ZUVDaten>();
    // Each occurrence has two values, so 1,000 values make 500 occurrences. The division drops a
    // remainder: an odd anzahl gives one value fewer than asked for.
    const int vorkommen = anzahl / 2;
    for (int o = 1; o <= vorkommen; ++o) {
        const ZUVIdentifier nr("/D/Nr", std::vector<int>{o, 1});
        // With 500 occurrences, the first gets the key 499 and the last gets 0.
        daten->setWert(&nr, std::to_string(vorkommen - o));
        const ZUVIdentifier betrag("/D/Betrag", std::vector<int>{o, 1});
        daten->setWert(&betrag, std::to_string(o) + ",50");
    }
    return daten;
}

void BM_PrintDatenBauen(benchmark::State& state) {
    xarcapi::setLogKept(false);
    const testsupport::DruckTestDatenart quelle;
    xarcapi::ControlData steuerdaten;
    const int anzahl = static_cast<int>(state.range(0));
    for (auto _ : state) {
        // Each iteration gets a new block, so that every construction meets the keys in falling
        // order; building it is kept off the clock. The destructors of druck and daten run at the
        // end of the loop body, when the clock is on again, and so count towards the time.
        state.PauseTiming();
        auto daten = block(anzahl);
        state.ResumeTiming();
        PrintDaten druck(daten.get(), 0, 1, &quelle, &steuerdaten, 0, "a.pdf");
        benchmark::DoNotOptimize(daten->getAnzahlFelder());
    }
    state.SetItemsProcessed(state.iterations() * anzahl);
}
BENCHMARK(BM_PrintDatenBauen)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

void BM_PrintDatenSlotsJeFeld(benchmark::State& state) {
    xarcapi::setLogKept(false);
    const testsupport::DruckTestDatenart quelle;
    xarcapi::ControlData steuerdaten;
    // One block and one PrintDaten serve all iterations, so construction stays outside the timing.
    auto daten = block(1000);
    PrintDaten druck(daten.get(), 0, 1, &quelle, &steuerdaten, 0, "a.pdf");
    for (auto _ : state) {
        // The unique_ptr takes over the iterator and deletes it after the walk, so its creation
        // and deletion are part of each iteration.
        std::unique_ptr<xarc::plugin2::iface::IPrintDatenIterator> it(druck.createPrintIterator());
        for (; it->isValid(); it->next()) {
            // Fetched anew after each next(), so no identifier is used beyond its own step.
            const auto* id = it->getIdentifier();
            benchmark::DoNotOptimize(druck.getWert(id));
            benchmark::DoNotOptimize(druck.getFeldPfad(id));
            benchmark::DoNotOptimize(druck.getSbKzText(id));
            benchmark::DoNotOptimize(druck.getFeldtyp(id));
            benchmark::DoNotOptimize(druck.getSbKzSchluessel(id));
            benchmark::DoNotOptimize(druck.getOberflaechenwert(id->getName(), it->getWert()));
            benchmark::DoNotOptimize(druck.getSonderdruck(id));
            benchmark::DoNotOptimize(druck.getFormat(id));
            benchmark::DoNotOptimize(druck.getNachkommastellen(id));
            benchmark::DoNotOptimize(druck.isErsteSeiteFeld(id));
        }
    }
    // An item is a field, not a call: the ten calls on druck for one field count as one.
    state.SetItemsProcessed(state.iterations() * static_cast<long>(daten->getAnzahlFelder()));
}
BENCHMARK(BM_PrintDatenSlotsJeFeld)->Unit(benchmark::kMicrosecond);

}  // namespace
