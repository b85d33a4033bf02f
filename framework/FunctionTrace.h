#pragma once

#include "host/ILoggerObject.h"

namespace xarc::zuv2 {

// Logs the entry of a method on construction and its exit on destruction,
// so the exit line is written also when the method leaves by an exception.
class FunctionTrace {
public:
    FunctionTrace(int level, const char* name);
    ~FunctionTrace();

    FunctionTrace(const FunctionTrace&) = delete;
    FunctionTrace& operator=(const FunctionTrace&) = delete;

private:
    plugin2::iface::ILoggerObject* logger_;
    int level_;
    const char* name_;
};

}  // namespace xarc::zuv2
