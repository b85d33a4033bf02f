#pragma once

#include <benchmark/benchmark.h>

#include <cstddef>

#include "tests/support/AllocationCounter.h"

// Runs `schritt(i)` for every iteration, i walking 0 to anzahl - 1 round and
// round, and reports the allocations per call as the counter allocs/call.
template <class Schritt>
void missMitAllokationen(benchmark::State& state, std::size_t anzahl, Schritt schritt) {
    std::size_t i = 0;
    const auto vorher = xarc::testing::allocationCount();
    for (auto _ : state) {
        schritt(i);
        i = (i + 1) % anzahl;
    }
    state.counters["allocs/call"] =
        benchmark::Counter(static_cast<double>(xarc::testing::allocationCount() - vorher) /
                           static_cast<double>(state.iterations()));
}
