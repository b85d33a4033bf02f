#pragma once

// What each processing-information service tells the host about its Datenart.

#include <string>
#include <utility>
#include <vector>

#include "host/IHostObject.h"
#include "host/IHostServices.h"

namespace xarc::datenabholung {

struct Verarbeitungsinformation {
    std::string exportName;
    // The text the service is registered under.
    std::string registriertAls;
    // Properties in the order in which they are set.
    std::vector<std::pair<std::string, std::string>> eigenschaften;
};

// All 15, in registration order.
const std::vector<Verarbeitungsinformation>& verarbeitungsinformationen();

// A new service holding the properties of the row of that export (the
// suffix behind the common prefix); owns hostObjekt. An unknown suffix
// throws std::out_of_range.
plugin2::iface::IProcessingInfoService* createProcessingInfoService(const std::string& exportSuffix,
                                                                    plugin2::iface::IHostObject* hostObjekt);

}  // namespace xarc::datenabholung
