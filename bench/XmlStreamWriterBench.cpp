// The stream writer on a result document of 20 errors and 20 hints.
#include "XmlResultDocument.h"

#include <benchmark/benchmark.h>

namespace {

void BM_WriteResultDocument(benchmark::State& state) {
    std::size_t size = 0;
    for (auto _ : state) {
        std::string text;
        xarc::util::xml::XmlStreamWriter writer(&text, "UTF-8", true);
        xarc::bench::writeResultDocument(writer, 20, 20);
        size = text.size();
        benchmark::DoNotOptimize(text);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * size));
}

BENCHMARK(BM_WriteResultDocument);

}  // namespace
