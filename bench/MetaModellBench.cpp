// The meta-data view answers the checks and rule functions for every field
// occurrence: its look-ups must not allocate. Each is measured beside the
// same answer asked through getWertParams("MetaFeld", ...), which builds a
// parameter vector per call. Each benchmark reports its allocations per call.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "bench/AllokationenJeAufruf.h"
#include "bench/GenerierteDatenart.h"
#include "rules/formats/FormatDefinitionFactory.h"
#include "rules/formats/FormatDefinitionZahl.h"
#include "rules/interfaces/IMetaDataValidierung.h"
#include "rules/interfaces/IMetaFeld.h"
#include "rules/meta/MetaDatenartVZApp.h"
#include "rules/meta/MetaFeld.h"
#include "tests/support/KleineDatenartSaetze.h"

namespace {

using namespace sarvekrules_42_0;

using benchsupport::ANZAHL;
using benchsupport::datenart;

// Calls `schritt` with positions 0 to 999, round and round, so i is a valid position in namen and
// pfade. Asking for the Datenart first keeps its construction out of the allocation count.
template <class Schritt>
void miss(benchmark::State& state, Schritt schritt) {
    datenart();
    missMitAllokationen(state, ANZAHL, schritt);
}

void BM_GetUniqueName(benchmark::State& state) {
    const auto& d = datenart();
    // The look-up yields a reference; passing on its address keeps the call from being optimised
    // away without copying the string.
    miss(state, [&](std::size_t i) { benchmark::DoNotOptimize(&d.meta().getUniqueName(d.pfade[i])); });
}
BENCHMARK(BM_GetUniqueName);

// Takes two steps: find the field by its path, then ask it for the property. The result is
// dereferenced without a test, so each path must name a known field.
void BM_GetUniqueNameUeberParameter(benchmark::State& state) {
    const auto& d = datenart();
    miss(state, [&](std::size_t i) {
        benchmark::DoNotOptimize(&d.feldUeberParameter(d.pfade[i])->getWert("UniqueName"));
    });
}
BENCHMARK(BM_GetUniqueNameUeberParameter);

void BM_HatMetaFeld(benchmark::State& state) {
    const auto& d = datenart();
    miss(state, [&](std::size_t i) { benchmark::DoNotOptimize(d.meta().hatMetaFeld(d.namen[i])); });
}
BENCHMARK(BM_HatMetaFeld);

void BM_HatMetaFeldUeberParameter(benchmark::State& state) {
    const auto& d = datenart();
    // Finding the field is the whole answer here: a null pointer means that the name is unknown.
    miss(state,
         [&](std::size_t i) { benchmark::DoNotOptimize(d.feldUeberParameter(d.namen[i]) != nullptr); });
}
BENCHMARK(BM_HatMetaFeldUeberParameter);

void BM_GetMaxIndicesFuerFeld(benchmark::State& state) {
    const auto& d = datenart();
    miss(state,
         [&](std::size_t i) { benchmark::DoNotOptimize(&d.meta().getMaxIndicesFuerFeld(d.namen[i])); });
}
BENCHMARK(BM_GetMaxIndicesFuerFeld);

void BM_GetMaxIndicesUeberParameter(benchmark::State& state) {
    const auto& d = datenart();
    miss(state, [&](std::size_t i) {
        benchmark::DoNotOptimize(&d.feldUeberParameter(d.namen[i])->getWert("MaxIndices"));
    });
}
BENCHMARK(BM_GetMaxIndicesUeberParameter);

void BM_GetFormatDefinition(benchmark::State& state) {
    const auto& d = datenart();
    miss(state, [&](std::size_t i) { benchmark::DoNotOptimize(d.meta().getFormatDefinition(d.namen[i])); });
}
BENCHMARK(BM_GetFormatDefinition);

void BM_GetFormatDefinitionUeberParameter(benchmark::State& state) {
    const auto& d = datenart();
    miss(state, [&](std::size_t i) {
        // getFormatDefinition is called on MetaFeld, not on the interface. The static_cast checks
        // nothing at run time, so it relies on the model handing out MetaFeld objects.
        const auto* feld = static_cast<const MetaFeld*>(d.feldUeberParameter(d.namen[i]));
        benchmark::DoNotOptimize(feld->getFormatDefinition());
    });
}
BENCHMARK(BM_GetFormatDefinitionUeberParameter);

void BM_GetMaxUsbFuerVordruck(benchmark::State& state) {
    const auto& d = datenart();
    miss(state, [&](std::size_t i) { benchmark::DoNotOptimize(d.meta().getMaxUsbFuerVordruck(d.namen[i])); });
}
BENCHMARK(BM_GetMaxUsbFuerVordruck);

// The longest of the detours: the field, then its main container, then that container's MaxUSB.
// The direct call above gets its answer from the field name alone.
void BM_GetMaxUsbUeberParameter(benchmark::State& state) {
    const auto& d = datenart();
    miss(state, [&](std::size_t i) {
        const auto* feld = static_cast<const MetaFeld*>(d.feldUeberParameter(d.namen[i]));
        benchmark::DoNotOptimize(&feld->getHauptContainer()->getWert("MaxUSB"));
    });
}
BENCHMARK(BM_GetMaxUsbUeberParameter);

// A field's own property: one from its format, one from its record.
void BM_MetaFeldGetWert(benchmark::State& state) {
    const auto& d = datenart();
    // Argument 0 asks for Feldtyp, argument 1 for PfadName. The key is built once, before the
    // measurement starts, so its construction adds nothing to the allocations per call.
    const std::string key = state.range(0) == 0 ? "Feldtyp" : "PfadName";
    std::vector<const IMetaFeld*> felder;
    // Resolves the fields beforehand, felder[i] belonging to namen[i], so that the loop measures
    // getWert without the search for the field.
    for (const std::string& name : d.namen) {
        felder.push_back(d.meta().getMetaFeld(name));
    }
    miss(state, [&](std::size_t i) { benchmark::DoNotOptimize(&felder[i]->getWert(key)); });
}
BENCHMARK(BM_MetaFeldGetWert)->Arg(0)->Arg(1);

// Unlike the benchmark above, this one finds the field again in each call, so the difference
// between the two includes that look-up as well as the parameter vector.
void BM_MetaFeldGetWertUeberParameter(benchmark::State& state) {
    const auto& d = datenart();
    const std::string key = state.range(0) == 0 ? "Feldtyp" : "PfadName";
    miss(state,
         [&](std::size_t i) { benchmark::DoNotOptimize(&d.feldUeberParameter(d.namen[i])->getWert(key)); });
}
BENCHMARK(BM_MetaFeldGetWertUeberParameter)->Arg(0)->Arg(1);

}  // namespace
