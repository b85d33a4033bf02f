#include "xarcapi/HostObjects.h"
#include "xarcapi/HostState.h"

namespace xarcapi {

namespace {

// Records every report; counts the live objects so that a leak shows.
class ProgressObject : public xarc::plugin2::iface::IProgressObject {
public:
    ProgressObject() {
        std::lock_guard<std::mutex> lock(hostState().mutex);
        ++hostState().progressAlive;
    }
    ~ProgressObject() override {
        std::lock_guard<std::mutex> lock(hostState().mutex);
        --hostState().progressAlive;
    }
    void setProgress(int phase, std::size_t current, std::size_t total) override {
        std::lock_guard<std::mutex> lock(hostState().mutex);
        std::vector<ProgressRun>& runs = hostState().progress;
        if (!runs.empty() && runs.back().phase == phase && runs.back().total == total &&
            runs.back().first + runs.back().count == current) {
            ++runs.back().count;
        } else {
            runs.push_back({phase, current, 1, total});
        }
    }
};

}  // namespace

xarc::plugin2::iface::IProgressObject* newProgressObject() {
    return new ProgressObject();
}

}  // namespace xarcapi
