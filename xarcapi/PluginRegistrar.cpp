#include "xarcapi/StandInObjects.h"

namespace xarcapi {

bool PluginRegistrar::setVersionInfo(const std::string& productVersion, const std::string& fileVersion,
                                     const std::string& interfaceVersion) {
    versionInfos_.push_back({productVersion, fileVersion, interfaceVersion});
    return true;
}

bool PluginRegistrar::registerService(int kind, const std::string& exportName, const std::string& datenarten,
                                      const std::map<std::string, std::string>& properties) {
    services_.push_back({kind, exportName, datenarten, properties});
    return true;
}

}  // namespace xarcapi
