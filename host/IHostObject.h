#pragma once

#include "host/HostApi.h"

namespace xarc::plugin2::iface {

// The object that the host hands to every factory export. The plugin only
// keeps it, passes it on to the host's factories and deletes it.
class XARC_HOST_API IHostObject {
public:
    virtual ~IHostObject() = default;
};

}  // namespace xarc::plugin2::iface
