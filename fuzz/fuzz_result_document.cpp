// The result document over any bytes: reading gives records or XmlError,
// and whatever the records hold, the document written from them is read
// again without error.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "framework/ResultDocument.h"
#include "framework/XmlError.h"
#include "utility/xml/XercesGuard.h"
#include "xarcapi/StandInObjects.h"
#include "xarcapi/XarcApiControl.h"

namespace {

using namespace xarc::zuv2;

std::string rewrite(const VerarbeitungsErgebnis& ergebnis) {
    xarcapi::HostObjekt host;
    xarcapi::ControlData controlData;
    return writeErgebnisXml(&host, &controlData, ergebnis);
}

void mustBeReadable(const std::string& xml) {
    try {
        readErgebnisXml(xml);
    } catch (const XmlError&) {
        std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    static const xarc::util::xml::XercesGuard xerces;
    xarcapi::resetAll();
    const std::string input(reinterpret_cast<const char*>(bytes), size);
    try {
        mustBeReadable(rewrite(readErgebnisXml(input)));
    } catch (const XmlError&) {
    }
    // The bytes as texts of a record, split at the first zero byte.
    const std::size_t cut = input.find('\0');
    VerarbeitungsErgebnis ergebnis;
    ErgebnisEintrag eintrag(input.substr(0, cut), "F", "", "", "", input, "", "", "", "1",
                            cut == std::string::npos ? input : input.substr(cut + 1));
    eintrag.semantischeIndizes = {{input, input}};
    ergebnis.addFehler(eintrag);
    ergebnis.addHinweis(eintrag);
    mustBeReadable(rewrite(ergebnis));
    return 0;
}
