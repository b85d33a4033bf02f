// VAT-id numbers checked one by one through the registry, over a mix of all validator classes,
// with the heap allocations per number counted by a replaced operator new.
// bench/ustidnr_stdnum_bench.py times python-stdnum on the same inputs and prints the ratio.

#include <benchmark/benchmark.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "rules/verifiers/UstIdNrValidatorRegistry.h"
#include "tests/support/AllocationCounter.h"

namespace {

using namespace sarvekrules_42_0;

struct Eingabe {
    std::string kuerzel;
    std::string nummer;
};

std::vector<Eingabe> leseEingaben() {
    std::vector<Eingabe> eingaben;
    std::ifstream datei(XARC_USTIDNR_EINGABEN);
    std::string zeile;
    while (std::getline(datei, zeile)) {
        if (zeile.empty() || zeile[0] == '#') {
            continue;
        }
        const std::size_t tab = zeile.find('\t');
        eingaben.push_back({zeile.substr(0, tab), zeile.substr(tab + 1)});
    }
    return eingaben;
}

void BM_UStIdNrMix(benchmark::State& state) {
    const std::vector<Eingabe> eingaben = leseEingaben();
    if (eingaben.empty()) {
        state.SkipWithError("no inputs in " XARC_USTIDNR_EINGABEN);
        return;
    }
    const UstIdNrValidatorRegistry& registry = getUstIdNrValidatorRegistry();
    const auto einmal = [&registry, &eingaben]() {
        int gueltig = 0;
        for (const Eingabe& e : eingaben) {
            const IUstIdNrValidator* validator = registry.find(e.kuerzel);
            gueltig += validator != nullptr && validator->isValid(e.nummer);
        }
        return gueltig;
    };
    // Once through first: the clock's time-zone data load on first use.
    benchmark::DoNotOptimize(einmal());
    // Counted on a pass of its own, as the benchmark library allocates now and then.
    const uint64_t vorher = xarc::testing::allocationCount();
    benchmark::DoNotOptimize(einmal());
    const uint64_t allokationen = xarc::testing::allocationCount() - vorher;
    for (auto _ : state) {
        benchmark::DoNotOptimize(einmal());
    }
    const auto nummern = static_cast<double>(state.iterations() * eingaben.size());
    state.SetItemsProcessed(static_cast<int64_t>(nummern));
    // Seconds per number: shown as 40n for 40 ns.
    state.counters["time_per_number"] =
        benchmark::Counter(nummern, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["allocs_per_number"] =
        static_cast<double>(allokationen) / static_cast<double>(eingaben.size());
}
BENCHMARK(BM_UStIdNrMix);

}  // namespace
