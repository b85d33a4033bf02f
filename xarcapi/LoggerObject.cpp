#include <iostream>

#include "xarcapi/HostObjects.h"
#include "xarcapi/HostState.h"

namespace xarcapi {

namespace {

// Keeps every line unless told not to; echoes it to standard error when
// asked to.
class LoggerObject : public xarc::plugin2::iface::ILoggerObject {
public:
    void log(int level, const std::string& text) override {
        HostState& state = hostState();
        std::lock_guard<std::mutex> lock(state.mutex);
        if (state.logKept) {
            state.log.push_back({level, text});
        }
        if (state.logEcho) {
            std::cerr << "[" << level << "] " << text << '\n';
        }
    }
};

}  // namespace

xarc::plugin2::iface::ILoggerObject& loggerObject() {
    static LoggerObject* logger = new LoggerObject();  // never destroyed, like the state
    return *logger;
}

}  // namespace xarcapi
