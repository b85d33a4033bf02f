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

std::shared_ptr<const zuv2::XPathMapping> SarvekDatenabholungDataProcessingService::mapping() {
    const std::lock_guard<std::mutex> lock(mappingMutex_);
    if (mapping_ == nullptr) {
        auto built = std::make_shared<zuv2::XPathMapping>();
        if (built->addMappings(xpathTable_, feldTable_)) {
            mapping_ = std::move(built);
        }
    }
    return mapping_;
}

int SarvekDatenabholungDataProcessingService::readData(plugin2::iface::IVorgang* vorgang) {
    std::shared_ptr<const zuv2::XPathMapping> geteilt = mapping();
    if (geteilt == nullptr) {
        zuv2::logHost(zuv2::LogLevel::Error, "Mapping kann nicht eingelesen werden");
        return zuv2::ResultCode::InternalError;
    }
    zuv2::XPathReader reader(getHostObjekt(), true);
    return reader.readSarvekData(vorgang, std::move(geteilt));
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
