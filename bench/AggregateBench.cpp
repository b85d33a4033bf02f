// summe, maxWert and anzahlAusgefuellt over 1,000, 10,000 and 100,000
// filled rows, beside a plain loop that reads the same values from the
// check state by identifier and adds them. Targets: each aggregate within
// 4x of the loop; per row at 100,000 within 1.5x of 1,000. Count
// instructions per call with callgrind on the noinline entry points (see
// the closing comment); wall time and allocations per row are side figures.
#include <benchmark/benchmark.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "rules/check/FeldIndexTemplateBuilder.h"
#include "rules/functions/Aggregate.h"
#include "rules/functions/Zaehlfunktionen.h"
#include "rules/meta/IterationState.h"
#include "tests/support/AllocationCounter.h"
#include "tests/support/RegelTestDatenart.h"
#include "tests/support/RegelUmgebung.h"

namespace {

using namespace sarvekrules_42_0;

// Rows 1 to n of ZBetrag in form /R[1], all filled.
struct Zeilen {
    explicit Zeilen(int n)
        : umgebung(datenart.meta()),
          felder{FeldIndexTemplateBuilder()
                     .setFeldname("ZBetrag")
                     .setArt(-2)
                     .addEbene(-1)
                     .addEbene(1, n)
                     .addEbene(1)
                     .build()} {
        for (int r = 1; r <= n; ++r) {
            umgebung.setze(RtInternalIdentifier("ZBetrag", {1, r, 1}, -2), std::to_string(r % 1000) + ",25");
        }
    }

    testsupport::RegelTestDatenart datenart;
    testsupport::RegelUmgebung umgebung;
    const IterationState kontext{{-2, 1}, ""};
    std::vector<FeldIndexTemplate> felder;
};

Zeilen& zeilen(int n) {
    static std::map<int, std::unique_ptr<Zeilen>> alle;
    std::unique_ptr<Zeilen>& z = alle[n];
    if (!z) {
        z = std::make_unique<Zeilen>(n);
    }
    return *z;
}

// The entry points that callgrind counts (--toggle-collect).
__attribute__((noinline)) ZUVRationalNumber miss_schleife(Zeilen& z, int n) {
    const CheckState& state = z.umgebung.state;
    RationalNumber summe;
    for (int r = 1; r <= n; ++r) {
        summe += RationalNumber(state.getWert(RtInternalIdentifier("ZBetrag", {1, r, 1}, -2)));
    }
    return ZUVRationalNumber(summe, false, false, false, false);
}

__attribute__((noinline)) ZUVRationalNumber miss_summe(Zeilen& z, int) {
    return summe(z.umgebung.ctx, z.kontext, z.felder);
}

__attribute__((noinline)) ZUVRationalNumber miss_maxWert(Zeilen& z, int) {
    return maxWert<ZUVRationalNumber>(z.umgebung.ctx, z.kontext, z.felder);
}

__attribute__((noinline)) ZUVRationalNumber miss_anzahlAusgefuellt(Zeilen& z, int) {
    return anzahlAusgefuellt(z.umgebung.ctx, z.kontext, z.felder);
}

template <ZUVRationalNumber (*Messung)(Zeilen&, int)>
void BM_Zeilen(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    Zeilen& z = zeilen(n);
    const auto vorher = xarc::testing::allocationCount();
    for (auto _ : state) {
        benchmark::DoNotOptimize(Messung(z, n));
    }
    const double zeilenGesamt = static_cast<double>(state.iterations()) * n;
    state.SetItemsProcessed(static_cast<int64_t>(zeilenGesamt));
    state.counters["allocs/row"] =
        benchmark::Counter(static_cast<double>(xarc::testing::allocationCount() - vorher) / zeilenGesamt);
    state.counters["ns/row"] =
        benchmark::Counter(zeilenGesamt, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void zeilenzahlen(benchmark::internal::Benchmark* b) {
    b->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);
}

BENCHMARK_TEMPLATE(BM_Zeilen, miss_schleife)->Apply(zeilenzahlen)->Name("Schleife");
BENCHMARK_TEMPLATE(BM_Zeilen, miss_summe)->Apply(zeilenzahlen)->Name("summe");
BENCHMARK_TEMPLATE(BM_Zeilen, miss_maxWert)->Apply(zeilenzahlen)->Name("maxWert");
BENCHMARK_TEMPLATE(BM_Zeilen, miss_anzahlAusgefuellt)->Apply(zeilenzahlen)->Name("anzahlAusgefuellt");

}  // namespace

// Instructions per call, e.g. for summe over 100,000 rows: run
//   valgrind --tool=callgrind --toggle-collect='*miss_summe*'
//       build/default/bench/aggregate_bench --benchmark_filter='summe/100000'
//       --benchmark_min_time=0.0001
// and divide the Ir of the entry point by its calls (callgrind_annotate
// --inclusive=yes); bench/aggregate_callgrind.sh does so for every case.
