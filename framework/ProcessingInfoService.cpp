#include "framework/ProcessingInfoService.h"

namespace xarc::zuv2 {

namespace {
const std::string kIsBetaVersion = "isBetaVersion";
}

ProcessingInfoService::ProcessingInfoService(plugin2::iface::IHostObject* hostObjekt)
    : BasePluginService(hostObjekt), properties_{{kIsBetaVersion, "false"}} {}

bool ProcessingInfoService::getProperty(const std::string& key, std::string& value) {
    auto it = properties_.find(key);
    if (it == properties_.end()) {
        return false;
    }
    value = it->second;
    return true;
}

void ProcessingInfoService::setProperty(const std::string& key, const std::string& value) {
    if (key == kIsBetaVersion) {
        return;
    }
    properties_.emplace(key, value);
}

}  // namespace xarc::zuv2
