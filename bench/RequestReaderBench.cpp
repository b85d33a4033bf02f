// The request reader against a bare SAX2 parse of the same bytes: the same
// hardened reader set-up and features, one parse call, a handler that does
// nothing. The counter "ratio" is reader / bare parse.
#include <benchmark/benchmark.h>
#include <xercesc/framework/MemBufInputSource.hpp>
#include <xercesc/sax2/DefaultHandler.hpp>
#include <xercesc/sax2/SAX2XMLReader.hpp>
#include <xercesc/util/XMLUni.hpp>

#include <chrono>
#include <stdexcept>
#include <string>

#include "framework/XPathMapping.h"
#include "framework/XPathReader.h"
#include "framework/ZUVNutzdatenListe.h"
#include "host/FactoryFunctions.h"
#include "utility/xml/HardenedXmlReader.h"
#include "utility/xml/XercesGuard.h"
#include "xarcapi/StandInObjects.h"
#include "xarcapi/XarcApiControl.h"

namespace {

using namespace xarc::zuv2;

// Xerces needs its platform initialised before a parser is made. At namespace scope the guard is
// constructed before the benchmarks run and stays alive until the program ends.
const xarc::util::xml::XercesGuard xerces;

// Common start of the mapped paths. The wildcard stands at the one step that request() repeats,
// the Nutzdatenblock; the other steps are fixed to the first element.
const std::string kP = "/Sarvek[1]/DatenTeil[1]/Nutzdatenblock[*]/Nutzdaten[1]/Datenabholung[1]";

// The number changes nothing but the ticket, for example T7 for block 7, so the blocks are alike
// in structure and almost equal in size.
std::string block(int i) {
    return "\n    <Nutzdatenblock>\n      <NutzdatenHeader version=\"11\">\n        <NutzdatenTicket>T" +
           std::to_string(i) +
           "</NutzdatenTicket>\n        <Empfaenger id=\"F\">9198</Empfaenger>\n        <Hersteller>\n"
           "          <ProduktName>Beispielsoftware</ProduktName>\n          "
           "<ProduktVersion>1.0</ProduktVersion>\n"
           "        </Hersteller>\n        <DatenLieferant>Beispiel GmbH</DatenLieferant>\n"
           "      </NutzdatenHeader>\n      <Nutzdaten>\n        <Datenabholung version=\"12\">\n"
           "          <Fingerprint name=\"3f7a09c2e1\">bWVpbiBGaW5nZXJhYmRydWNr</Fingerprint>\n"
           "          <Anfrage einschraenkung=\"neue\" von=\"20240101\" bis=\"20240630\" "
           "veranlagungsjahr=\"2023\" "
           "bundesland=\"NW\" finanzamt=\"5117\" max=\"50\" geschaeftszeichen=\"AZ 2024/17\">"
           "<Id>ab123cdefghijkmnpqrstuvwxyz01234</Id></Anfrage>\n        </Datenabholung>\n      "
           "</Nutzdaten>\n"
           "    </Nutzdatenblock>";
}

// Puts blocks 1 to `blocks` into a single DatenTeil, so the header is a fixed cost and the rest
// grows with the number of blocks.
std::string request(int blocks) {
    std::string xml =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Sarvek xmlns=\"http://www.sarvek.example/11\" "
        "version=\"11\">\n  <TransferHeader>\n    <DatenArt>SarvekVBBescheidDaten</DatenArt>\n"
        "  </TransferHeader>\n  <DatenTeil>";
    for (int i = 1; i <= blocks; ++i) {
        xml += block(i);
    }
    return xml + "\n  </DatenTeil>\n</Sarvek>\n";
}

// The payload fields of the retrieval tables that the sample block holds.
XPathMapping mapping() {
    XPathMapping m;
    const std::pair<const char*, const char*> pairs[] = {
        {"/Anfrage[1]", "/Anfrage/Exists"},
        {"/Anfrage[1]/@einschraenkung", "/Anfrage/Einschraenkung"},
        {"/Anfrage[1]/@von", "/Anfrage/Von"},
        {"/Anfrage[1]/@bis", "/Anfrage/Bis"},
        {"/Anfrage[1]/@veranlagungsjahr", "/Anfrage/Veranlagungsjahr"},
        {"/Anfrage[1]/@bundesland", "/Anfrage/Bundesland"},
        {"/Anfrage[1]/@finanzamt", "/Anfrage/Finanzamt"},
        {"/Anfrage[1]/@max", "/Anfrage/Max"},
        {"/Anfrage[1]/@geschaeftszeichen", "/Anfrage/Geschaeftszeichen"},
        {"/Anfrage[1]/Id[%1]", "/Anfrage/Id"},
        {"/Fingerprint[1]", "/Fingerprint"},
        {"/Fingerprint[1]/@name", "/Fingerprint/Name"},
        {"/Abholung[1]", "/Abholung/Exists"},
        {"/Abholung[1]/@id", "/Abholung/Id"},
        {"/Statusabfrage[1]", "/Statusabfrage/Exists"},
    };
    for (const auto& [xpath, feld] : pairs) {
        // The key is the common start plus the tail, such as kP followed by /Anfrage[1]/@von. A
        // rejected entry throws, since a smaller mapping would give the reader less work and
        // distort the ratio.
        if (!m.addMapping(kP + xpath, feld)) {
            throw std::runtime_error("mapping rejected");
        }
    }
    return m;
}

void bareParse(const std::string& xml) {
    // Serves as content and error handler. Its callbacks do nothing, except that a fatal error is
    // thrown as an exception. Declared before the reader, it also outlives it.
    xercesc::DefaultHandler handler;
    xarc::util::xml::HardenedXmlReader hardened;
    xercesc::SAX2XMLReader& reader = hardened.reader();
    // These settings decide how much work the parser does, such as tracking source offsets. They
    // must stay equal to those of XPathReader, or the ratio would compare two different parses.
    reader.setFeature(xercesc::XMLUni::fgSAX2CoreValidation, false);
    reader.setFeature(xercesc::XMLUni::fgSAX2CoreNameSpaces, true);
    reader.setFeature(xercesc::XMLUni::fgSAX2CoreNameSpacePrefixes, false);
    reader.setFeature(xercesc::XMLUni::fgXercesCalculateSrcOfs, true);
    reader.setFeature(xercesc::XMLUni::fgXercesLoadExternalDTD, false);
    reader.setContentHandler(&handler);
    reader.setErrorHandler(&handler);
    // The final false leaves the buffer with `xml`: the source neither copies nor frees it, so the
    // string must stay unchanged until parse returns.
    const xercesc::MemBufInputSource source(reinterpret_cast<const XMLByte*>(xml.data()), xml.size(),
                                            "sonstige Datenarten (XPath, in Memory)", false);
    reader.parse(source);
    reader.setContentHandler(nullptr);
    reader.setErrorHandler(nullptr);
}

// Holds what the runs share: the request text, the mapping and the host. They are built once per
// benchmark, before its loop, so their cost is not measured. Use at least one block, as read()
// looks at the first entry of the list.
class Reading {
public:
    explicit Reading(int blocks) : xml_(request(blocks)), blocks_(blocks), mapping_(mapping()) {
        // The stand-in host keeps every log line and progress call; the
        // reader's own work is what is measured.
        xarcapi::setFactoryEnabled(xarc::plugin2::iface::LoggerFactoryId, false);
        xarcapi::setFactoryEnabled(xarc::plugin2::iface::ProgressFactoryId, false);
    }

    const std::string& xml() const { return xml_; }

    // Starts with an empty list and a new reader each time, so their set-up and destruction belong
    // to the measured work. Return code 0 alone is not enough: 100 blocks must also give 100
    // entries, or a run that skipped blocks would pass as a fast one.
    void read() {
        ZUVNutzdatenListe liste;
        XPathReader reader(&host_, true);
        if (reader.readXml(&liste, &mapping_, xml_) != 0 ||
            liste.size() != static_cast<std::size_t>(blocks_)) {
            throw std::runtime_error("benchmark request not read");
        }
        benchmark::DoNotOptimize(liste.at(0)->getAnzahlFelder());
    }

private:
    std::string xml_;
    int blocks_;
    XPathMapping mapping_;
    xarcapi::HostObjekt host_;
};

void BM_RequestBareParse(benchmark::State& state) {
    Reading reading(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        bareParse(reading.xml());
    }
    // Bytes per second makes the runs with 1 and 100 blocks comparable, and likewise this
    // benchmark with the reader's.
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * reading.xml().size()));
}

void BM_RequestReadXml(benchmark::State& state) {
    Reading reading(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        reading.read();
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * reading.xml().size()));
}

// Times both parses in turn within the same iteration, so that changes in machine speed affect
// both sides about equally. The time reported for the benchmark itself is that of both together.
void BM_RequestReadXmlToBareParse(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    Reading reading(static_cast<int>(state.range(0)));
    Clock::duration bare{};
    Clock::duration read{};
    for (auto _ : state) {
        const auto t0 = Clock::now();
        bareParse(reading.xml());
        const auto t1 = Clock::now();
        reading.read();
        const auto t2 = Clock::now();
        bare += t1 - t0;
        read += t2 - t1;
    }
    // Divides the sums rather than averaging the ratios of single iterations: 2 ms of bare parsing
    // and 5 ms of reading in total give 2.5.
    state.counters["ratio"] = static_cast<double>(read.count()) / static_cast<double>(bare.count());
}

BENCHMARK(BM_RequestBareParse)->Arg(1)->Arg(100);
BENCHMARK(BM_RequestReadXml)->Arg(1)->Arg(100);
BENCHMARK(BM_RequestReadXmlToBareParse)->Arg(1)->Arg(100);

}  // namespace
