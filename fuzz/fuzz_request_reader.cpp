// The request reader over any bytes, with several blocks allowed and not:
// every outcome must be a result code, never a crash, a hang or a leak, and
// an excerpt always lies inside the document.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "framework/XPathMapping.h"
#include "framework/XPathReader.h"
#include "framework/ZUVNutzdatenListe.h"
#include "rules/interfaces/IDaten.h"
#include "utility/xml/XercesGuard.h"
#include "xarcapi/StandInObjects.h"
#include "xarcapi/XarcApiControl.h"

namespace {

using namespace xarc::zuv2;

const std::string kPayload = "/Sarvek[1]/DatenTeil[1]/Nutzdatenblock[*]/Nutzdaten[1]/Datenabholung[1]";

// Built on the first call and kept for the process. readOnce gives the reader a copy, so nothing a
// run does to its mapping reaches the next run.
const XPathMapping& mapping() {
    static const XPathMapping m = [] {
        XPathMapping built;
        built.addMapping(kPayload + "/Anfrage[1]", "/Anfrage/Exists");
        built.addMapping(kPayload + "/Anfrage[1]/@von", "/Anfrage/Von");
        built.addMapping(kPayload + "/Anfrage[1]/Id[%1]", "/Anfrage/Id");
        built.addMapping(kPayload + "/Abholung[1]/@id", "/Abholung/Id");
        built.addMapping(kPayload + "/Fingerprint[1]", "/Fingerprint");
        return built;
    }();
    return m;
}

void readAll(const ZUVNutzdatenListe& liste) {
    for (std::size_t i = 0; i < liste.size(); ++i) {
        const ZUVDaten* block = liste.at(i);
        std::size_t felder = block->getNutzdatenTicket().size();
        sarvekrules_42_0::IDatenIterator* it = block->createIterator();
        for (; it->isValid(); it->next()) {
            felder += it->getWert().size() + block->getFeldPfad(it->getIdentifier()).size();
        }
        // createIterator leaves the iterator to its caller; without this each block read would
        // leak one.
        delete it;
        // The sum means nothing in itself. Comparing it with a total it cannot reach in practice
        // keeps the results of the calls above in use.
        if (felder == static_cast<std::size_t>(-1)) {
            std::abort();
        }
    }
}

void readOnce(const std::string& xml, bool sammeldaten) {
    xarcapi::Vorgang vorgang(xml);
    xarcapi::HostObjekt host;
    XPathMapping m = mapping();
    XPathReader reader(&host, sammeldaten);
    const int code = reader.readSarvekData(&vorgang, &m);
    // Success and three error codes are accepted. An exception also ends the run, since nothing
    // here catches it.
    if (code != 0 && code != 610301006 && code != 610301109 && code != 610301110) {
        std::abort();
    }
    if (vorgang.hasAusschnitt()) {
        // The excerpt is a pointer and a length into the text that vorgang holds, so its bounds
        // start at getXml(). In a document of 100 bytes, an excerpt at offset 90 may have 10
        // bytes; with 11 the run aborts.
        const char* begin = vorgang.getXml().data();
        const auto& a = vorgang.ausschnitt();
        if (a.anfang < begin || a.anfang + a.laenge > begin + xml.size()) {
            std::abort();
        }
    }
    // The cast gives null for a missing payload as well as for one of another type, so a failed
    // read needs no case of its own.
    if (auto* liste = dynamic_cast<ZUVNutzdatenListe*>(vorgang.getNutzdaten())) {
        readAll(*liste);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    static const xarc::util::xml::XercesGuard xerces;
    // The stand-in host keeps every log line; start each input afresh.
    xarcapi::resetAll();
    const std::string xml(reinterpret_cast<const char*>(bytes), size);
    readOnce(xml, true);
    readOnce(xml, false);
    return 0;
}
