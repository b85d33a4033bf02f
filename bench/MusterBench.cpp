// The rule functions' patterns: a hit in the process-wide cache costs one
// hash look-up under its lock, alone and with eight threads contending; the
// pattern test on a cached pattern; and the bounded worst case, a pattern
// that backtracks without end on a value of 99,999 characters, which the
// match limit stops. Then the check of a string format with a pattern, and
// the searches that end at a limit: the match limit on a long and on a short
// value, the heap limit.

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "rules/base/LoggerImpl.h"
#include "rules/base/RegexMatch.h"
#include "rules/base/ValidationLogger.h"
#include "rules/formats/FormatCheckContext.h"
#include "rules/formats/FormatDefinitionString.h"
#include "rules/functions/PasstZuMuster.h"
#include "rules/functions/PatternCache.h"
#include "rules/values/DarstellungsKonverter.h"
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

void BM_StringFormatCheckValue(benchmark::State& state) {
    const FormatDefinitionString format(StringFormatSatz{-1, 20, -1, 20, MUSTER.c_str(), "", false, false});
    const DarstellungsKonverter konverter(',', DarstellungsInformation(), 2000);
    std::vector<FormatCheckContext> kontexte;
    for (const char* wert : {"DE123456789", "2024-01-31", "AT987654321", "1999-12-01"}) {
        kontexte.emplace_back(wert, nullptr, nullptr, false, &konverter, nullptr, nullptr, nullptr, false);
    }
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(format.checkValue(kontexte[i], nullptr));
        i = (i + 1) % kontexte.size();
    }
}
BENCHMARK(BM_StringFormatCheckValue);

void BM_Grenze(benchmark::State& state) {
    const std::string geschachtelt = "(?:" + std::string(20, '(') + "a" + std::string(20, ')') + ")*";
    const struct {
        std::string muster;
        std::string wert;
    } faelle[] = {
        {"(a|a)+", std::string(99998, 'a') + "!"},
        {"(a+)+", std::string(30, 'a') + "!"},
        {geschachtelt, std::string(99999, 'a')},
    };
    const auto& fall = faelle[state.range(0)];
    const Regex regex(fall.muster, 0);
    LoggerImpl still;
    for (auto _ : state) {
        RegexMatch match(regex, fall.wert, &still);
        benchmark::DoNotOptimize(match.matchesWhole());
        if (!match.hatMatchFehler()) {
            state.SkipWithError("no match error");
        }
    }
}
BENCHMARK(BM_Grenze)->ArgName("fall")->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

}  // namespace
