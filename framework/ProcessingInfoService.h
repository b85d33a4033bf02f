#pragma once

#include <map>
#include <string>

#include "framework/BasePluginService.h"
#include "host/IHostServices.h"

namespace xarc::zuv2 {

// Answers the host's questions about a Datenart by named properties.
class ProcessingInfoService : public BasePluginService<plugin2::iface::IProcessingInfoService> {
public:
    // Starts with "isBetaVersion" = "false".
    explicit ProcessingInfoService(plugin2::iface::IHostObject* hostObjekt);

    bool getProperty(const std::string& key, std::string& value) override;
    // "isBetaVersion" cannot be changed, and a key keeps its first value.
    void setProperty(const std::string& key, const std::string& value) override;

private:
    std::map<std::string, std::string> properties_;
};

}  // namespace xarc::zuv2
