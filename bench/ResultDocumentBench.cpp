// Reading and writing the result document with 1,000 records.
#include <benchmark/benchmark.h>

#include <stdexcept>
#include <string>

#include "framework/ResultDocument.h"
#include "framework/SettingsKey.h"
#include "host/FactoryFunctions.h"
#include "utility/xml/XercesGuard.h"
#include "xarcapi/StandInObjects.h"
#include "xarcapi/XarcApiControl.h"

namespace {

using namespace xarc::zuv2;

// Built during static initialisation, before the benchmarks run, and kept until the program exits,
// so both benchmarks share one guard.
const xarc::util::xml::XercesGuard xerces;
// Must be even: ergebnis() halves it with integer division, so 1001 would give 500 + 500 = 1000
// records and the count check in the read benchmark would throw.
constexpr int kRecords = 1000;

VerarbeitungsErgebnis ergebnis() {
    VerarbeitungsErgebnis e;
    for (int i = 0; i < kRecords / 2; ++i) {
        // The ampersand may not stand bare in XML text, so the message needs escaping on writing
        // and resolving on reading.
        e.addFehler(ErgebnisEintrag(std::to_string(i), "/Anfrage/Von", "", "", "", "1", "", "", "PruefeDatum",
                                    "10481", "Das Datum \"von\" liegt in der Zukunft & ist ungueltig"));
        e.addHinweis(ErgebnisEintrag(std::to_string(i), "/Abholung/Id", "", "", "", "", "", "", "", "7",
                                     "Hinweis zur Abholung"));
    }
    return e;
}

// The members are constructed before the constructor body makes its settings. Both limits are
// 1000, above the 500 entries of either kind, so that the whole result can come back from the
// document.
struct Host {
    Host() {
        xarcapi::setFactoryEnabled(xarc::plugin2::iface::LoggerFactoryId, false);
        xarcapi::setSettingInt(SettingsKey::MaxFehlerAusgabe, kRecords);
        xarcapi::setSettingInt(SettingsKey::MaxHinweisAusgabe, kRecords);
    }
    xarcapi::HostObjekt host;
    xarcapi::ControlData controlData;
};

void BM_ResultDocumentWrite(benchmark::State& state) {
    Host h;
    const VerarbeitungsErgebnis e = ergebnis();
    std::size_t bytes = 0;
    for (auto _ : state) {
        const std::string xml = writeErgebnisXml(&h.host, &h.controlData, e);
        // Keeps the size of the last document; as e does not change, it stands for the other
        // iterations when the bytes are summed up after the loop.
        bytes = xml.size();
        benchmark::DoNotOptimize(xml.data());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes));
}

void BM_ResultDocumentRead(benchmark::State& state) {
    Host h;
    // Written once outside the timed loop, so the loop measures reading alone.
    const std::string xml = writeErgebnisXml(&h.host, &h.controlData, ergebnis());
    for (auto _ : state) {
        const VerarbeitungsErgebnis e = readErgebnisXml(xml);
        // Compares the sum of both kinds, 500 + 500. Without it, a document read as empty would
        // show up as a very fast run.
        if (e.getAnzahlFehler() + e.getAnzahlHinweise() != kRecords) {
            throw std::runtime_error("result document not read");
        }
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * xml.size()));
}

BENCHMARK(BM_ResultDocumentWrite)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ResultDocumentRead)->Unit(benchmark::kMicrosecond);

}  // namespace
