#include "framework/FunctionTrace.h"

#include "framework/HostLogger.h"

namespace xarc::zuv2 {

FunctionTrace::FunctionTrace(int level, const char* name)
    : logger_(getHostLogger()), level_(level), name_(name != nullptr ? name : "") {
    logger_->log(level_, composeLogText("{{ Einstieg >>", name_, "<<"));
}

FunctionTrace::~FunctionTrace() {
    // A destructor must not throw, not even when the host's logger does.
    try {
        logger_->log(level_, composeLogText("}} Ausstieg >>", name_, "<<"));
    } catch (...) {
    }
}

}  // namespace xarc::zuv2
