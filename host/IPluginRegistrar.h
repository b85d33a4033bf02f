#pragma once

#include <map>
#include <string>

#include "host/HostApi.h"

namespace xarc::plugin2::iface {

// Kinds of service that a plugin registers.
enum ServiceKind : int { SelectList = 1, DataProcessing = 2, ProcessingInformation = 4, SchemaResolver = 7 };

// What the host offers the plugin while it registers itself.
class XARC_HOST_API IPluginRegistrar {
public:
    virtual ~IPluginRegistrar() = default;
    virtual bool setVersionInfo(const std::string& productVersion, const std::string& fileVersion,
                                const std::string& interfaceVersion) = 0;
    // datenarten: the served Datenarten joined by "|".
    virtual bool registerService(int kind, const std::string& exportName, const std::string& datenarten,
                                 const std::map<std::string, std::string>& properties) = 0;
};

}  // namespace xarc::plugin2::iface
