#pragma once

#include <string>

#include "host/HostApi.h"

namespace xarc::plugin2::iface {

// The host's log. Levels: 0 trace, 1 debug, 2 info, 3 warning, 4 error.
class XARC_HOST_API ILoggerObject {
public:
    virtual ~ILoggerObject() = default;
    virtual void log(int level, const std::string& text) = 0;
};

}  // namespace xarc::plugin2::iface
