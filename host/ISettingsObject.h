#pragma once

#include <string>

#include "host/HostApi.h"

namespace xarc::plugin2::iface {

// The host's settings. Each query returns 0 when the key was found and
// then writes the value; other results mean "not found".
class XARC_HOST_API ISettingsObject {
public:
    virtual ~ISettingsObject() = default;
    virtual int getString(const std::string& key, std::string& value) = 0;
    virtual int getInt(const std::string& key, int& value) = 0;
    virtual int getBool(const std::string& key, bool& value) = 0;
};

}  // namespace xarc::plugin2::iface
