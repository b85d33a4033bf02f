// One xarc-check-style run in process: the plugin loaded and registered
// once, then readData and processData of a 100-block request per
// iteration, next to a bare Xerces SAX2 parse of the same document.

#include <dlfcn.h>

#include <xercesc/framework/MemBufInputSource.hpp>
#include <xercesc/sax2/DefaultHandler.hpp>
#include <xercesc/sax2/SAX2XMLReader.hpp>
#include <xercesc/sax2/XMLReaderFactory.hpp>

#include <benchmark/benchmark.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>

#include "host/PluginSignatures.h"
#include "utility/xml/XercesGuard.h"
#include "xarcapi/StandInObjects.h"
#include "xarcapi/XarcApiControl.h"

namespace {

namespace iface = xarc::plugin2::iface;

std::string readRequest() {
    std::ifstream in(XARC_BENCH_REQUEST, std::ios::binary);
    std::ostringstream text;
    // A file that cannot be opened and an empty file both leave the text empty, so the one test
    // below covers both.
    text << in.rdbuf();
    if (text.str().empty()) {
        // The macro must be a string literal, since it is joined to the message at compile time.
        throw std::runtime_error("request missing: " XARC_BENCH_REQUEST);
    }
    return text.str();
}

// The plugin as a host holds it for the whole run.
class LoadedPlugin {
public:
    // RTLD_NOW resolves the plugin's undefined functions here, so a missing one fails at load and
    // not in a timed iteration. RTLD_LOCAL keeps the plugin's symbols out of the lookup for
    // libraries loaded later.
    LoadedPlugin() : handle_(dlopen(XARC_PLUGIN_FILE, RTLD_NOW | RTLD_LOCAL)) {
        if (handle_ == nullptr) {
            throw std::runtime_error(dlerror());
        }
        xarcapi::PluginRegistrar registrar;
        // Initialisation comes before the request for the service, the order in which this class
        // takes a plugin into use.
        symbol<xarc::plugin2::iface::InitializeFunc>("xarc_plugin2_initialize")(&registrar);
        service_.reset(symbol<xarc::plugin2::iface::DataProcessingFactory>(
            "xarc_plugin_get_dataprocessing_service_datenabholung")(new xarcapi::HostObjekt()));
    }
    ~LoadedPlugin() {
        // The service's code lies in the loaded library, so it must be destroyed before dlclose.
        // Left to the unique_ptr member, destruction would follow this body and run code that may
        // already be unmapped.
        service_.reset();
        dlclose(handle_);
    }

    iface::ISarvekDataProcessingService& service() { return *service_; }

private:
    // Function appears only as the return type, so callers have to name it; it must match the
    // signature of the exported symbol, which the cast cannot check.
    template <class Function>
    Function symbol(const char* name) {
        return reinterpret_cast<Function>(dlsym(handle_, name));
    }

    void* handle_;
    std::unique_ptr<iface::ISarvekDataProcessingService> service_;
};

void BM_PluginReadAndProcess100Blocks(benchmark::State& state) {
    // Declared before the plugin, so it is destroyed after the plugin has been unloaded.
    const xarc::util::xml::XercesGuard xerces;
    const std::string xml = readRequest();
    LoadedPlugin plugin;
    xarcapi::IdNrChecker idNrChecker;
    xarcapi::Fehlertexte fehlertexte;
    for (auto _ : state) {
        // A new object per iteration, so that no state of the previous run is carried over; its
        // construction from the XML is part of the measured time.
        xarcapi::Vorgang vorgang(xml);
        vorgang.controlData().datenart = "SarvekVBBescheidDaten";
        std::string resultXml;
        std::string text;
        // Reading comes first, as processData works on the same vorgang. It is called even after a
        // failed read, and the test below needs 0 from both.
        const int read = plugin.service().readData(&vorgang);
        const int processed =
            plugin.service().processData(&vorgang, &idNrChecker, &fehlertexte, resultXml, text);
        if (read != 0 || processed != 0) {
            // The benchmark library reports the run as an error; the loop still has to be left by
            // hand.
            state.SkipWithError("the request did not pass");
            break;
        }
        benchmark::DoNotOptimize(resultXml.data());
        // Keeps log entries from piling up over the iterations; the cost falls within the timing.
        xarcapi::clearLog();
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * xml.size()));
}
BENCHMARK(BM_PluginReadAndProcess100Blocks)->Unit(benchmark::kMicrosecond);

void BM_XercesSax2Parse100Blocks(benchmark::State& state) {
    const xarc::util::xml::XercesGuard xerces;
    const std::string xml = readRequest();
    xercesc::DefaultHandler handler;
    // Made once and reused, so its creation is not timed. It is released before the handler and
    // the Xerces guard, which are declared above it.
    std::unique_ptr<xercesc::SAX2XMLReader> reader(xercesc::XMLReaderFactory::createXMLReader());
    reader->setFeature(xercesc::XMLUni::fgSAX2CoreNameSpaces, true);
    reader->setContentHandler(&handler);
    // DefaultHandler throws on a fatal error, so a malformed request ends the run and does not
    // pass as a fast parse.
    reader->setErrorHandler(&handler);
    for (auto _ : state) {
        // The source reads from the memory of xml without owning it, so xml must outlive the
        // parse.
        xercesc::MemBufInputSource source(reinterpret_cast<const XMLByte*>(xml.data()), xml.size(),
                                          "request");
        reader->parse(source);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * xml.size()));
}
BENCHMARK(BM_XercesSax2Parse100Blocks)->Unit(benchmark::kMicrosecond);

}  // namespace
