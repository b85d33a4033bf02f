// The XPath mapping on the road of one request: every stored value of a data
// block is looked up by its concrete XPath, and every block is made over the
// request's mapping, shared or copied.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/XPathMapping.h"
#include "framework/ZuvMappedDaten.h"

namespace {

using namespace xarc::zuv2;

const std::string kBlock = "/Sarvek[1]/DatenTeil[1]/Nutzdatenblock[*]/Nutzdaten[1]/Datenabholung[1]";

// Sections and attributes of the size of the retrieval plugin's table.
struct Abschnitt {
    const char* element;
    const char* feld;
    std::vector<const char*> attribute;
};

const std::vector<Abschnitt>& abschnitte() {
    static const std::vector<Abschnitt> table{
        {"Abholung",
         "/Abholung",
         {"bescheiddatum", "dokumenttyp", "encoding", "id", "idnr", "lieferticket", "mandantennummer",
          "metadaten", "steuernummer", "uebertragungsweg"}},
        {"Anfrage",
         "/Anfrage",
         {"agstnr", "belegart", "bis", "bundesland", "finanzamt", "idnr", "max", "steuerart",
          "veranlagungsjahr", "von"}},
        {"Empfangsbestaetigung", "/Empfangsbestaetigung", {"id", "idnr", "veranlagungsjahr"}},
        {"Statusabfrage", "/Statusabfrage", {"rolle"}},
    };
    return table;
}

std::shared_ptr<const XPathMapping> buildMapping() {
    auto mapping = std::make_shared<XPathMapping>();
    for (const Abschnitt& a : abschnitte()) {
        const std::string element = kBlock + "/" + a.element + "[1]";
        mapping->addMapping(element, std::string(a.feld) + "/Exists");
        for (const char* attribut : a.attribute) {
            mapping->addMapping(element + "/@" + attribut, std::string(a.feld) + "/" + attribut);
        }
    }
    mapping->addMapping(kBlock + "/Statusabfrage[1]/Tickets[1]/Ticket[%1]", "/Statusabfrage/Tickets/Ticket");
    return mapping;
}

// The concrete XPaths of one block (the second Nutzdatenblock) that hit the mapping.
std::vector<std::string> concreteXPaths() {
    const std::string block = "/Sarvek[1]/DatenTeil[1]/Nutzdatenblock[2]/Nutzdaten[1]/Datenabholung[1]";
    std::vector<std::string> xpaths;
    for (const Abschnitt& a : abschnitte()) {
        const std::string element = block + "/" + a.element + "[1]";
        xpaths.push_back(element);
        for (const char* attribut : a.attribute) {
            xpaths.push_back(element + "/@" + attribut);
        }
    }
    for (int i = 1; i <= 5; ++i) {
        xpaths.push_back(block + "/Statusabfrage[1]/Tickets[1]/Ticket[" + std::to_string(i) + "]");
    }
    return xpaths;
}

void BM_FindIdentifier(benchmark::State& state) {
    const auto mapping = buildMapping();
    const std::vector<std::string> xpaths = concreteXPaths();
    ZUVIdentifier out;
    for (auto _ : state) {
        for (const std::string& xpath : xpaths) {
            benchmark::DoNotOptimize(mapping->findIdentifier(xpath, out));
        }
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * xpaths.size()));
}
BENCHMARK(BM_FindIdentifier);

// One block as the reader makes it: over the shared mapping, every value stored.
void BM_FillBlockOverSharedMapping(benchmark::State& state) {
    const auto mapping = buildMapping();
    const std::vector<std::string> xpaths = concreteXPaths();
    for (auto _ : state) {
        ZuvMappedDaten block(mapping);
        for (const std::string& xpath : xpaths) {
            block.setWertByXPath(xpath, "20240101");
        }
        benchmark::DoNotOptimize(block.getAnzahlFelder());
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * xpaths.size()));
}
BENCHMARK(BM_FillBlockOverSharedMapping);

// The same with a deep copy of the mapping per block, for comparison.
void BM_FillBlockOverCopiedMapping(benchmark::State& state) {
    const auto mapping = buildMapping();
    const std::vector<std::string> xpaths = concreteXPaths();
    for (auto _ : state) {
        ZuvMappedDaten block(*mapping);
        for (const std::string& xpath : xpaths) {
            block.setWertByXPath(xpath, "20240101");
        }
        benchmark::DoNotOptimize(block.getAnzahlFelder());
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * xpaths.size()));
}
BENCHMARK(BM_FillBlockOverCopiedMapping);

// The checks read values back by identifier.
void BM_GetWert(benchmark::State& state) {
    const auto mapping = buildMapping();
    ZuvMappedDaten block(mapping);
    std::vector<ZUVIdentifier> ids;
    for (const std::string& xpath : concreteXPaths()) {
        block.setWertByXPath(xpath, "20240101");
        ZUVIdentifier id;
        mapping->findIdentifier(xpath, id);
        ids.push_back(id);
    }
    for (auto _ : state) {
        for (const ZUVIdentifier& id : ids) {
            benchmark::DoNotOptimize(block.getWert(&id));
        }
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * ids.size()));
}
BENCHMARK(BM_GetWert);

}  // namespace
