// The formal check over clean blocks of 1,000 and 100,000 values on the
// generated Datenart, beside the bare format work on the same values
// (checkValue and convertValue alone): time per value should hardly grow
// with the block and stay within 3x of the bare work. Then a walk over a
// fixed art and two levels of 1 to 1,000 with 1,000 present occurrences
// under 10 first-level values, with and without the record of present
// prefixes. Each benchmark reports allocations per value or per walk.
#include <benchmark/benchmark.h>

#include <cstddef>
#include <string>
#include <vector>

#include "bench/GenerierteDatenart.h"
#include "rules/check/CheckCommand.h"
#include "rules/check/IValidatorIntern.h"
#include "rules/check/IndexRaum.h"
#include "rules/check/IndexRaumIterator.h"
#include "rules/formats/FormatCheckContext.h"
#include "rules/formats/IFormatDefinition.h"
#include "rules/meta/DatenImpl.h"
#include "rules/meta/ErgebnisFacade.h"
#include "rules/meta/VorhandeneIndizes.h"
#include "rules/values/DarstellungsKonverter.h"
#include "tests/support/AllocationCounter.h"

namespace {

using namespace sarvekrules_42_0;

// Occurrences per field: /V fields [lfd, 1] with art 1 to 3, /V/G fields
// [lfd, g, 1].
struct Wert {
    RtExternalIdentifier id;
    std::string text;
};

std::vector<Wert> saubereWerte(std::size_t anzahl) {
    const auto& d = benchsupport::datenart();
    std::vector<Wert> werte;
    for (int n = 0; werte.size() < anzahl; ++n) {
        for (std::size_t i = 0; i < benchsupport::ANZAHL && werte.size() < anzahl; ++i) {
            const bool gruppe = i % 2 == 1;
            const int art = 1 + n % 3;
            const int lfd = 1 + (n / 3) % 10;
            const int g = 1 + n / 30;
            if (!gruppe && n >= 30) {
                continue;
            }
            std::vector<int> indizes = gruppe ? std::vector<int>{lfd, g, 1} : std::vector<int>{lfd, 1};
            werte.push_back(
                {RtExternalIdentifier(d.pfade[i], std::move(indizes), art), std::to_string(10 + n)});
        }
    }
    return werte;
}

void zaehle(benchmark::State& state, std::size_t werteJeLauf, uint64_t vorher) {
    const double werte = static_cast<double>(werteJeLauf) * static_cast<double>(state.iterations());
    state.SetItemsProcessed(static_cast<int64_t>(werte));
    state.counters["allocs/value"] =
        benchmark::Counter(static_cast<double>(xarc::testing::allocationCount() - vorher) / werte);
    state.counters["ns/value"] =
        benchmark::Counter(werte, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_PruefeFormal(benchmark::State& state) {
    const auto& d = benchsupport::datenart();
    const std::vector<Wert> werte = saubereWerte(static_cast<std::size_t>(state.range(0)));
    DatenImpl block;
    for (const Wert& w : werte) {
        block.setWert(&w.id, w.text);
    }
    ValidatorInternDummy validator;
    const auto pruefe = [&] {
        CheckCommand befehl(&validator, &d.meta(), nullptr, &block);
        ErgebnisFacade ergebnis;
        befehl.pruefeFormal(nullptr, &ergebnis);
        if (!ergebnis.getErgebnisse().empty()) {
            state.SkipWithError("the clean block has findings");
        }
    };
    // The first check of the Datenart gathers the view's records of its
    // names; the checks after it, as of every later block, are measured.
    pruefe();
    const uint64_t vorher = xarc::testing::allocationCount();
    for (auto _ : state) {
        pruefe();
    }
    zaehle(state, werte.size(), vorher);
}
BENCHMARK(BM_PruefeFormal)->Arg(1000)->Arg(100000)->Unit(benchmark::kMillisecond);

// Not inlined, so that callgrind can count it alone (formale_pruefung_ratio.sh).
__attribute__((noinline)) void nurFormatArbeit(const std::vector<Wert>& werte,
                                               const std::vector<const IFormatDefinition*>& formate,
                                               const DarstellungsKonverter& konverter,
                                               ErgebnisFacade& ergebnis) {
    const IMetaDataValidierung* meta = &benchsupport::datenart().meta();
    for (std::size_t i = 0; i < werte.size(); ++i) {
        const FormatCheckContext kontext(werte[i].text, &werte[i].id, &ergebnis, false, &konverter, nullptr,
                                         nullptr, nullptr, false);
        benchmark::DoNotOptimize(formate[i]->checkValue(kontext, meta));
        benchmark::DoNotOptimize(formate[i]->convertValue(werte[i].text, konverter, false, nullptr));
    }
}

void BM_NurFormatArbeit(benchmark::State& state) {
    const auto& d = benchsupport::datenart();
    const std::vector<Wert> werte = saubereWerte(static_cast<std::size_t>(state.range(0)));
    std::vector<const IFormatDefinition*> formate;
    for (const Wert& w : werte) {
        formate.push_back(d.meta().getFormatDefinition(d.meta().getUniqueName(w.id.getName())));
    }
    const ValidierungsModus modus;
    const DarstellungsKonverter konverter(d.meta().getDezimaltrenner(), modus.darstellung,
                                          d.meta().getVZFuerDatumsErgaenzung());
    ErgebnisFacade ergebnis;
    const uint64_t vorher = xarc::testing::allocationCount();
    for (auto _ : state) {
        nurFormatArbeit(werte, formate, konverter, ergebnis);
    }
    zaehle(state, werte.size(), vorher);
}
BENCHMARK(BM_NurFormatArbeit)->Arg(1000)->Arg(100000)->Unit(benchmark::kMillisecond);

// 1,000 occurrences [art 1, i, j]: 10 values of i, 100 of j each.
const VorhandeneIndizes& vorhandene() {
    static const VorhandeneIndizes record = [] {
        VorhandeneIndizes r;
        for (int i = 1; i <= 10; ++i) {
            for (int j = 1; j <= 100; ++j) {
                r.fuegeHinzu(RtInternalIdentifier("F", {i * 97, j * 7}, 1));
            }
        }
        return r;
    }();
    return record;
}

void BM_Walk(benchmark::State& state) {
    IndexRaum raum({1, 1, 1}, {1, 1000, 1000});
    if (state.range(0) != 0) {
        raum.setzeVorhandeneIndizes(&vorhandene());
    }
    std::size_t kombinationen = 0;
    const uint64_t vorher = xarc::testing::allocationCount();
    for (auto _ : state) {
        for (IndexRaumIterator it = raum.createIterator(); it.hasNext();) {
            benchmark::DoNotOptimize(it.next());
            ++kombinationen;
        }
    }
    state.counters["combinations/walk"] =
        benchmark::Counter(static_cast<double>(kombinationen) / static_cast<double>(state.iterations()));
    state.counters["allocs/walk"] =
        benchmark::Counter(static_cast<double>(xarc::testing::allocationCount() - vorher) /
                           static_cast<double>(state.iterations()));
}
BENCHMARK(BM_Walk)->ArgName("pruned")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
