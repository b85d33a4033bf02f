#pragma once

#include <memory>
#include <mutex>
#include <string>

#include "framework/BasePluginService.h"
#include "host/IHostServices.h"

namespace xarc::zuv2 {
class XPathMapping;
}

namespace xarc::datenabholung {

// Reads the retrieval part of a request into data blocks and runs the
// retrieval checks over them. The three data-processing exports differ
// only in the mapping tables and the PaMo flag.
class SarvekDatenabholungDataProcessingService
    : public zuv2::BasePluginService<plugin2::iface::ISarvekDataProcessingService> {
public:
    // The tables are the plugin's constant data and are not copied.
    SarvekDatenabholungDataProcessingService(plugin2::iface::IHostObject* hostObjekt,
                                             const char* const* xpathTable, const char* const* feldTable,
                                             bool pamo);

    int readData(plugin2::iface::IVorgang* vorgang) override;
    int notSupportedSlot2() override;
    int notSupportedSlot3() override;
    // Rewrites resultXml only when the run may go on; an unreadable current
    // result document throws before any check runs.
    int processData(plugin2::iface::IVorgang* vorgang, plugin2::iface::IIdNrChecker* idNrChecker,
                    plugin2::iface::IFehlertexte* fehlertexte, std::string& resultXml,
                    std::string& text) override;
    int notSupportedSlot5() override;

private:
    // The mapping of the tables, built at the first request that needs it
    // and shared unchanged by every later one; null when the tables are
    // refused, so that each request logs the refusal again.
    std::shared_ptr<const zuv2::XPathMapping> mapping();

    const char* const* xpathTable_;
    const char* const* feldTable_;
    bool pamo_;
    // Requests may come in on several threads.
    std::mutex mappingMutex_;
    std::shared_ptr<const zuv2::XPathMapping> mapping_;
};

}  // namespace xarc::datenabholung
