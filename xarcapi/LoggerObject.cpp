#include <mutex>

#include "xarcapi/HostObjects.h"
#include "xarcapi/HostState.h"

namespace xarcapi {

namespace {

// Keeps every line unless told not to; hands it to the listener, if any.
class LoggerObject : public xarc::plugin2::iface::ILoggerObject {
public:
    void log(int level, const std::string& text) override {
        HostState& state = hostState();
        std::lock_guard<std::mutex> lock(state.mutex);
        if (state.logKept) {
            state.log.push_back({level, text});
        }
        if (state.logListener) {
            state.logListener(level, text);
        }
    }
};

}  // namespace

xarc::plugin2::iface::ILoggerObject& loggerObject() {
    static LoggerObject* logger = new LoggerObject();  // never destroyed, like the state
    return *logger;
}

}  // namespace xarcapi
