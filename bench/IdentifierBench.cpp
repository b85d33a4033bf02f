// Identifiers key the check state's hashed value store, its ordered registers and every index walk:
// hashing, comparing and both look-ups must not allocate; nor must a look-up in the record of present
// index prefixes, beyond its by-value argument. Each benchmark reports its allocations per call.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "bench/AllokationenJeAufruf.h"
#include "rules/meta/IdentifierHash.h"
#include "rules/meta/IdentifierOrdnung.h"
#include "rules/meta/RtInternalIdentifier.h"
#include "rules/meta/VorhandeneIndizes.h"
#include "tests/support/AllocationCounter.h"

namespace {

using namespace sarvekrules_42_0;

constexpr int ANZAHL = 10000;

// Names of 20 to 40 bytes and `anzahlIndizes` indices, all different.
std::vector<RtInternalIdentifier> identifiers(int anzahlIndizes) {
    std::vector<RtInternalIdentifier> ids;
    ids.reserve(ANZAHL);
    for (int i = 0; i < ANZAHL; ++i) {
        char name[64];
        std::snprintf(name, sizeof name, "/ESt1A/%.*sGruppe%d/Feld%d", i % 15, "Unterabschnitt_", i % 37,
                      i % 101);
        std::vector<int> indizes;
        for (int k = 0; k < anzahlIndizes; ++k) {
            indizes.push_back(1 + (i >> (2 * k)) % 4);
        }
        ids.emplace_back(name, indizes, i % 3 == 0 ? -2 : 1 + i % 5);
    }
    return ids;
}

template <class Schritt>
void miss(benchmark::State& state, Schritt schritt) {
    missMitAllokationen(state, ANZAHL, schritt);
}

void BM_HashIdentifier(benchmark::State& state) {
    const auto ids = identifiers(static_cast<int>(state.range(0)));
    miss(state, [&](std::size_t i) { benchmark::DoNotOptimize(hashIdentifier(ids[i])); });
}
BENCHMARK(BM_HashIdentifier)->DenseRange(3, 5);

void BM_IdentifierLess(benchmark::State& state) {
    const auto ids = identifiers(static_cast<int>(state.range(0)));
    miss(state, [&](std::size_t i) { benchmark::DoNotOptimize(ids[i] < ids[(i * 7919) % ANZAHL]); });
}
BENCHMARK(BM_IdentifierLess)->DenseRange(3, 5);

// Equal identifiers compare every member: the dearest case.
void BM_IdentifierEqual(benchmark::State& state) {
    const auto ids = identifiers(static_cast<int>(state.range(0)));
    const auto kopien = ids;
    miss(state, [&](std::size_t i) { benchmark::DoNotOptimize(ids[i] == kopien[i]); });
}
BENCHMARK(BM_IdentifierEqual)->DenseRange(3, 5);

void BM_UnorderedMapFind(benchmark::State& state) {
    const auto ids = identifiers(static_cast<int>(state.range(0)));
    std::unordered_map<RtInternalIdentifier, int, IdentifierHash> werte;
    for (int i = 0; i < ANZAHL; ++i) {
        werte.emplace(ids[i], i);
    }
    miss(state, [&](std::size_t i) { benchmark::DoNotOptimize(werte.find(ids[i])); });
}
BENCHMARK(BM_UnorderedMapFind)->DenseRange(3, 5);

void BM_SetFind(benchmark::State& state) {
    const auto ids = identifiers(static_cast<int>(state.range(0)));
    const std::set<RtInternalIdentifier> register_(ids.begin(), ids.end());
    miss(state, [&](std::size_t i) { benchmark::DoNotOptimize(register_.find(ids[i])); });
}
BENCHMARK(BM_SetFind)->DenseRange(3, 5);

// The prefixes of 10,000 occurrences, and one full prefix of each to ask for.
struct Record {
    VorhandeneIndizes vorhanden;
    std::vector<std::vector<int>> praefixe;

    explicit Record(int anzahlIndizes) {
        for (const RtInternalIdentifier& id : identifiers(anzahlIndizes)) {
            vorhanden.fuegeHinzu(id);
            praefixe.push_back(id.getArtUndIndizes());
        }
    }
};

void BM_EnthaeltGenau(benchmark::State& state) {
    const Record record(static_cast<int>(state.range(0)));
    miss(state,
         [&](std::size_t i) { benchmark::DoNotOptimize(record.vorhanden.enthaelt(record.praefixe[i], -1)); });
}
BENCHMARK(BM_EnthaeltGenau)->DenseRange(3, 5);

// Layer 1 named by a key; its copy is built before the timing starts.
void BM_EnthaeltNormalisiert(benchmark::State& state) {
    const Record record(static_cast<int>(state.range(0)));
    record.vorhanden.normalisiere(2);
    miss(state,
         [&](std::size_t i) { benchmark::DoNotOptimize(record.vorhanden.enthaelt(record.praefixe[i], 1)); });
}
BENCHMARK(BM_EnthaeltNormalisiert)->DenseRange(3, 5);

}  // namespace
