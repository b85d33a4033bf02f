// The rule functions' patterns: a hit in the process-wide cache costs one
// hash look-up under its lock, alone and with eight threads contending; the
// pattern test on a cached pattern; and the bounded worst case, a pattern
// that backtracks without end on a value of 99,999 characters, which the
// match limit stops.

#include <benchmark/benchmark.h>

#include <string>

#include "rules/base/LoggerImpl.h"
#include "rules/base/ValidationLogger.h"
#include "rules/functions/PasstZuMuster.h"
#include "rules/functions/PatternCache.h"
#include "rules/values/ZUVString.h"

namespace {

using namespace sarvekrules_42_0;

// A pattern of the size generated rules use.
const std::string MUSTER = "[A-Z]{2}[0-9]{9}|[0-9]{4}-[0-9]{2}-[0-9]{2}";

void BM_PatternCacheTreffer(benchmark::State& state) {
    PatternCache::getCompiledPattern(MUSTER);
    for (auto _ : state) {
        benchmark::DoNotOptimize(&PatternCache::getCompiledPattern(MUSTER));
    }
}
BENCHMARK(BM_PatternCacheTreffer)->Threads(1)->Threads(8)->UseRealTime();

void passtZuMusterMessen(benchmark::State& state, const std::string& muster, const std::string& wert) {
    LoggerImpl still;
    const ValidationLogger logger(&still);
    const ZUVString text(wert, false, false);
    PatternCache::getCompiledPattern(muster);
    for (auto _ : state) {
        benchmark::DoNotOptimize(passtZuMuster(3, text, muster, logger));
    }
}

void BM_PasstZuMuster(benchmark::State& state) {
    passtZuMusterMessen(state, MUSTER, "DE123456789");
}
BENCHMARK(BM_PasstZuMuster);

void BM_PasstZuMusterSchlimmsterFall(benchmark::State& state) {
    passtZuMusterMessen(state, "(a|a)+", std::string(99998, 'a') + "!");
}
BENCHMARK(BM_PasstZuMusterSchlimmsterFall)->Unit(benchmark::kMillisecond);

}  // namespace
