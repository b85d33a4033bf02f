#pragma once

#include <string>

#include "framework/HostLogger.h"
#include "host/ILoggerObject.h"

namespace xarc::zuv2 {

// The log of one task that writes many lines (a parse, a chain of checks):
// the host logger is asked for once, at the first line, and every line is
// built in the same buffer.
class HostLog {
public:
    template <class... Parts>
    void line(int level, const Parts&... parts) {
        if (logger_ == nullptr) {
            logger_ = getHostLogger();
        }
        buffer_.clear();
        (detail::appendLogPart(buffer_, parts), ...);
        logger_->log(level, buffer_);
    }

private:
    plugin2::iface::ILoggerObject* logger_ = nullptr;
    std::string buffer_;
};

}  // namespace xarc::zuv2
