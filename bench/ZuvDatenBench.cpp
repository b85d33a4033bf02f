// Filling one data block with a repeated group: one index list per row.
// Time per row should stay flat from 1,000 to 100,000 rows.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "framework/ZUVDaten.h"
#include "framework/ZUVIdentifier.h"

namespace {

using xarc::zuv2::ZUVDaten;
using xarc::zuv2::ZUVIdentifier;

void BM_WiederholteGruppeFuellen(benchmark::State& state) {
    const int zeilen = static_cast<int>(state.range(0));
    for (auto _ : state) {
        ZUVDaten daten;
        for (int z = 1; z <= zeilen; ++z) {
            const ZUVIdentifier betrag("/G/Betrag", std::vector<int>{1, z});
            daten.setWert(&betrag, "1");
        }
        benchmark::DoNotOptimize(daten.getAnzahlFelder());
    }
    state.SetItemsProcessed(state.iterations() * zeilen);
}
BENCHMARK(BM_WiederholteGruppeFuellen)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

}  // namespace
