// The read pass against a bare SAX2 parse of the same document: same reader
// set-up, same progressive parsing, a handler that does nothing.
#include "XmlResultDocument.h"

#include "utility/xml/HardenedXmlReader.h"
#include "utility/xml/XercesGuard.h"
#include "utility/xml/XmlReadPass.h"

#include <benchmark/benchmark.h>
#include <xercesc/framework/MemBufInputSource.hpp>
#include <xercesc/framework/XMLPScanToken.hpp>
#include <xercesc/sax2/DefaultHandler.hpp>
#include <xercesc/sax2/SAX2XMLReader.hpp>

#include <chrono>
#include <stdexcept>

namespace {

using namespace xarc::util::xml;

// Lives from before main until static destruction, so Xerces is initialised for each reader the
// benchmarks create.
const XercesGuard xerces;

// Splits the benchmark argument into errors and hints. The hints take the remainder, so the sum
// stays exact: 20 gives 10 and 10, 21 would give 10 and 11.
std::string documentOf(const benchmark::State& state) {
    const int records = static_cast<int>(state.range(0));
    return xarc::bench::resultDocument(records / 2, records - records / 2);
}

// DefaultHandler throws on a fatal error, so a malformed document ends the run instead of being
// timed as a short parse. The reader keeps plain pointers to the handler, which is therefore
// declared first and destroyed last.
void bareParse(const std::string& xml) {
    xercesc::DefaultHandler handler;
    HardenedXmlReader hardened;
    xercesc::SAX2XMLReader& reader = hardened.reader();
    reader.setContentHandler(&handler);
    reader.setErrorHandler(&handler);
    // The false leaves the buffer with the caller: the source reads xml in place, so xml must
    // outlive the parse.
    xercesc::MemBufInputSource source(reinterpret_cast<const XMLByte*>(xml.data()), xml.size(),
                                      "XML Document", false);
    xercesc::XMLPScanToken token;
    bool more = reader.parseFirst(source, token);
    while (more) {
        benchmark::DoNotOptimize(reader.getSrcOffset());
        more = reader.parseNext(token);
    }
}

// Throws when the read reports an error or yields no first value, so that a failed, and therefore
// quick, read cannot pass for a good time.
void readPass(const std::string& xml, const XmlQuery& query) {
    XmlResultSet result;
    readXmlValues(result, xml.data(), xml.size(), query, "", nullptr, "UTF-8");
    if (result.hasError() || !result.hasValue(0)) {
        throw std::runtime_error("benchmark document not read: " + result.getErrorText());
    }
    benchmark::DoNotOptimize(result);
}

void BM_BareParse(benchmark::State& state) {
    const std::string xml = documentOf(state);
    for (auto _ : state) {
        bareParse(xml);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * xml.size()));
}

void BM_ReadPass(benchmark::State& state) {
    const std::string xml = documentOf(state);
    const XmlQuery query = xarc::bench::resultDocumentQuery();
    for (auto _ : state) {
        readPass(xml, query);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * xml.size()));
}

// Both side by side in one loop; the counter "ratio" is read pass / bare parse.
void BM_ReadPassToBareParse(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    const std::string xml = documentOf(state);
    const XmlQuery query = xarc::bench::resultDocumentQuery();
    Clock::duration bare{};
    Clock::duration pass{};
    for (auto _ : state) {
        const auto t0 = Clock::now();
        bareParse(xml);
        const auto t1 = Clock::now();
        readPass(xml, query);
        const auto t2 = Clock::now();
        bare += t1 - t0;
        pass += t2 - t1;
    }
    // Divides the summed times, not the single rounds, so longer rounds weigh more. Both counts
    // use the same clock unit: 30 ms against 10 ms gives 3.0.
    state.counters["ratio"] = static_cast<double>(pass.count()) / static_cast<double>(bare.count());
}

BENCHMARK(BM_BareParse)->Arg(20)->Arg(1000);
BENCHMARK(BM_ReadPass)->Arg(20)->Arg(1000);
BENCHMARK(BM_ReadPassToBareParse)->Arg(20)->Arg(1000);

}  // namespace
