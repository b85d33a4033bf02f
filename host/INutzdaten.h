#pragma once

#include <string>

#include "host/HostApi.h"

namespace xarc::plugin2::iface {

// One data block of a request as the host sees it.
class XARC_HOST_API INutzdatenblock {
public:
    virtual ~INutzdatenblock() = default;
    virtual const std::string& getNutzdatenTicket() const = 0;
};

// The list of data blocks that the plugin sets on a request.
class XARC_HOST_API INutzdaten {
public:
    virtual ~INutzdaten() = default;
    // Writes the list to the host log.
    virtual void dump() = 0;
};

}  // namespace xarc::plugin2::iface
