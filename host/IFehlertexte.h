#pragma once

#include <string>

#include "host/HostApi.h"

namespace xarc::plugin2::iface {

// The host's message texts for the plugin's error ids.
class XARC_HOST_API IFehlertexte {
public:
    virtual ~IFehlertexte() = default;
    virtual std::string getFehlertext(int fehlerId) = 0;
};

}  // namespace xarc::plugin2::iface
