#include "retrieval/SarvekDatenabholungDataProcessingService.h"

#include "framework/HostLogger.h"
#include "framework/ProcessingContext.h"
#include "framework/ResultCode.h"
#include "framework/ResultDocument.h"
#include "framework/VerarbeitungsErgebnis.h"
#include "framework/XPathMapping.h"
#include "framework/XPathReader.h"
#include "retrieval/SarvekDatenabholungProcessingSteps.h"

namespace xarc::datenabholung {

SarvekDatenabholungDataProcessingService::SarvekDatenabholungDataProcessingService(
    plugin2::iface::IHostObject* hostObjekt, const char* const* xpathTable, const char* const* feldTable,
    bool pamo)
    : BasePluginService(hostObjekt), xpathTable_(xpathTable), feldTable_(feldTable), pamo_(pamo) {}

int SarvekDatenabholungDataProcessingService::readData(plugin2::iface::IVorgang* vorgang) {
    zuv2::XPathReader reader(getHostObjekt(), true);
    zuv2::XPathMapping mapping;
    if (!mapping.addMappings(xpathTable_, feldTable_)) {
        zuv2::logHost(zuv2::LogLevel::Error, "Mapping kann nicht eingelesen werden");
        return zuv2::ResultCode::InternalError;
    }
    return reader.readSarvekData(vorgang, &mapping);
}

int SarvekDatenabholungDataProcessingService::processData(plugin2::iface::IVorgang* vorgang,
                                                          plugin2::iface::IIdNrChecker* idNrChecker,
                                                          plugin2::iface::IFehlertexte* fehlertexte,
                                                          std::string& resultXml, std::string& text) {
    const std::string datenart = vorgang->getControlData()->getDatenart();
    SarvekDatenabholungProcessingSteps steps(datenart, pamo_);
    zuv2::ProcessingContext context(getHostObjekt(), idNrChecker, fehlertexte);
    zuv2::VerarbeitungsErgebnis ergebnis = zuv2::readErgebnisXml(resultXml);
    const int code = steps.execute(vorgang, &context, &ergebnis);
    if (zuv2::isContinuable(code)) {
        resultXml = zuv2::writeErgebnisXml(getHostObjekt(), vorgang->getControlData(), ergebnis);
    }
    text = ergebnis.getRueckgabeText();
    return code;
}

int SarvekDatenabholungDataProcessingService::notSupportedSlot2() {
    return zuv2::ResultCode::NotSupported;
}

int SarvekDatenabholungDataProcessingService::notSupportedSlot3() {
    return zuv2::ResultCode::NotSupported;
}

int SarvekDatenabholungDataProcessingService::notSupportedSlot5() {
    return zuv2::ResultCode::NotSupported;
}

}  // namespace xarc::datenabholung
