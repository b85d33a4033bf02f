#pragma once

#include <cstddef>

#include "host/HostApi.h"

namespace xarc::plugin2::iface {

// The host's progress display.
class XARC_HOST_API IProgressObject {
public:
    enum Phase {
        ReadingRequest = 10,  // current/total in bytes
        NutzdatenLoop = 30    // current/total in data blocks
    };

    virtual ~IProgressObject() = default;
    virtual void setProgress(int phase, std::size_t current, std::size_t total) = 0;
};

}  // namespace xarc::plugin2::iface
