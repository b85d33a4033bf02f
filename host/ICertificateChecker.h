#pragma once

#include <string>

#include "host/HostApi.h"

namespace xarc::plugin2::iface {

// The host's check of a public key. 0 when the bytes hold a valid key; any
// other value is a result code.
class XARC_HOST_API ICertificateChecker {
public:
    virtual ~ICertificateChecker() = default;
    virtual int checkPublicKey(const std::string& bytes) = 0;
};

}  // namespace xarc::plugin2::iface
