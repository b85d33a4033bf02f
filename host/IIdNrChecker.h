#pragma once

#include <string>

#include "host/HostApi.h"

namespace xarc::plugin2::iface {

// The host's check of an identification number; 0 means valid.
class XARC_HOST_API IIdNrChecker {
public:
    virtual ~IIdNrChecker() = default;
    virtual int checkIdNr(const std::string& idNr, int flag) = 0;
};

}  // namespace xarc::plugin2::iface
