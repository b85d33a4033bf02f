// zeileMehrfachVorhanden over 1,000 rows of two fields: the first call of a
// flag word, which compares every row with every other, and a reusing call,
// which looks the row up in the sets of the first (target: under 1 us);
// istGueltigerVordefinierterWert of a filled IBAN field. Count instructions
// per call with callgrind on the noinline entry points (see the closing
// comment); wall time and allocations per call are side figures.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <vector>

#include "bench/AllokationenJeAufruf.h"
#include "rules/check/FeldIndexTemplateBuilder.h"
#include "rules/functions/VordefinierteWerte.h"
#include "rules/functions/ZeilenFunktionen.h"
#include "rules/meta/IterationState.h"
#include "tests/support/RegelTestDatenart.h"
#include "tests/support/RegelUmgebung.h"

namespace {

using namespace sarvekrules_42_0;

constexpr int ZEILEN = 1000;

// Rows 1 to 1,000 of ZBetrag and ZText in form /R[1]; every tenth row
// repeats the row before it. Line 1 of /R[1] holds a valid IBAN.
struct Zeilen {
    Zeilen() : umgebung(datenart.meta()) {
        for (int r = 1; r <= ZEILEN; ++r) {
            const int wert = r % 10 == 0 ? r - 1 : r;
            umgebung.setze(RtInternalIdentifier("ZBetrag", {1, r, 1}, -2), std::to_string(wert) + ",5");
            umgebung.setze(RtInternalIdentifier("ZText", {1, r, 1}, -2), "T" + std::to_string(wert % 97));
            kontexte.emplace_back(std::vector<int>{-2, 1, r, 1}, "");
        }
        umgebung.setze(RtInternalIdentifier("IBAN", {1, 1}, -2), "DE89370400440532013000");
    }

    testsupport::RegelTestDatenart datenart;
    testsupport::RegelUmgebung umgebung;
    const std::vector<FeldIndexTemplate> felder{testsupport::zeilenFeld("ZBetrag"),
                                                testsupport::zeilenFeld("ZText")};
    const std::vector<int> ebenen{2};
    std::vector<IterationState> kontexte;
    const IterationState formular{{-2}, ""};
    const FeldIndexTemplate iban =
        FeldIndexTemplateBuilder().setFeldname("IBAN").setArt(-2).addEbene(1).addEbene(1).build();
};

Zeilen& zeilen() {
    static Zeilen z;
    return z;
}

// The entry points that callgrind counts (--toggle-collect).
__attribute__((noinline)) ValidationResult miss_ersterAufruf(Zeilen& z, std::size_t i) {
    ZeilenSchluessel gleich;
    ZeilenSchluessel unsicher;
    uint32_t merker = 0;
    uint32_t* erledigt = &merker;
    return zeileMehrfachVorhanden(z.umgebung.ctx, z.kontexte[i], z.felder, z.ebenen, gleich, unsicher,
                                  erledigt, -1);
}

struct Wiederverwendet {
    ZeilenSchluessel gleich;
    ZeilenSchluessel unsicher;
    uint32_t merker = 0;
    uint32_t* erledigt = &merker;
};

__attribute__((noinline)) ValidationResult miss_wiederverwendet(Zeilen& z, Wiederverwendet& w,
                                                                std::size_t i) {
    return zeileMehrfachVorhanden(z.umgebung.ctx, z.kontexte[i], z.felder, z.ebenen, w.gleich, w.unsicher,
                                  w.erledigt, -1);
}

__attribute__((noinline)) ValidationResult miss_vordefiniert(Zeilen& z) {
    return istGueltigerVordefinierterWert(z.umgebung.ctx, z.formular, z.iban, "IBAN");
}

void BM_ErsterAufruf(benchmark::State& state) {
    Zeilen& z = zeilen();
    missMitAllokationen(state, ZEILEN,
                        [&](std::size_t i) { benchmark::DoNotOptimize(miss_ersterAufruf(z, i)); });
}
BENCHMARK(BM_ErsterAufruf)->Unit(benchmark::kMillisecond);

void BM_Wiederverwendet(benchmark::State& state) {
    Zeilen& z = zeilen();
    Wiederverwendet w;
    // The first call, outside the counted entry point.
    zeileMehrfachVorhanden(z.umgebung.ctx, z.kontexte[0], z.felder, z.ebenen, w.gleich, w.unsicher,
                           w.erledigt, -1);
    missMitAllokationen(state, ZEILEN,
                        [&](std::size_t i) { benchmark::DoNotOptimize(miss_wiederverwendet(z, w, i)); });
    state.counters["gleich"] = static_cast<double>(w.gleich.size());
}
BENCHMARK(BM_Wiederverwendet);

void BM_IstGueltigerVordefinierterWert(benchmark::State& state) {
    Zeilen& z = zeilen();
    missMitAllokationen(state, 1, [&](std::size_t) { benchmark::DoNotOptimize(miss_vordefiniert(z)); });
}
BENCHMARK(BM_IstGueltigerVordefinierterWert);

}  // namespace

// Instructions per call: run
//   valgrind --tool=callgrind --toggle-collect='*miss_wiederverwendet*'
//       build/default/bench/zeilen_bench --benchmark_filter=Wiederverwendet
//       --benchmark_min_time=0.0001
// and divide the inclusive Ir of the entry point by its calls (the calls=
// lines of the output); likewise miss_ersterAufruf and miss_vordefiniert.
// bench/zeilen_callgrind.sh does so for all three.
