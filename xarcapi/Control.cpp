#include <iostream>
#include <utility>

#include "xarcapi/HostState.h"

namespace xarcapi {

HostState& hostState() {
    // Never destroyed: the plugin may still log while statics are torn down.
    static HostState* state = new HostState();
    return *state;
}

namespace {

template <class Action>
auto locked(Action action) {
    HostState& state = hostState();
    std::lock_guard<std::mutex> lock(state.mutex);
    return action(state);
}

}  // namespace

void resetAll() {
    locked([](HostState& s) {
        s.disabled.clear();
        s.givingNull.clear();
        s.lookups.clear();
        s.calls.clear();
        s.strings.clear();
        s.ints.clear();
        s.bools.clear();
        s.log.clear();
        s.logListener = nullptr;
        s.logKept = true;
        s.progress.clear();
        s.certificateAnswer = 0;
        s.certificateChecks.clear();
        s.idNrAnswer.reset();
    });
}

void setFactoryEnabled(unsigned int id, bool enabled) {
    locked([&](HostState& s) {
        if (enabled) {
            s.disabled.erase(id);
        } else {
            s.disabled.insert(id);
        }
    });
}

void setFactoryGivesNull(unsigned int id, bool givesNull) {
    locked([&](HostState& s) {
        if (givesNull) {
            s.givingNull.insert(id);
        } else {
            s.givingNull.erase(id);
        }
    });
}

unsigned int factoryLookups(unsigned int id) {
    return locked([&](HostState& s) { return s.lookups[id]; });
}

unsigned int factoryCalls(unsigned int id) {
    return locked([&](HostState& s) { return s.calls[id]; });
}

void setSettingString(const std::string& key, const std::string& value) {
    locked([&](HostState& s) { s.strings[key] = value; });
}

void setSettingInt(const std::string& key, int value) {
    locked([&](HostState& s) { s.ints[key] = value; });
}

void setSettingBool(const std::string& key, bool value) {
    locked([&](HostState& s) { s.bools[key] = value; });
}

void clearSettings() {
    locked([](HostState& s) {
        s.strings.clear();
        s.ints.clear();
        s.bools.clear();
    });
}

std::vector<LogLine> logLines() {
    return locked([](HostState& s) { return s.log; });
}

void clearLog() {
    locked([](HostState& s) { s.log.clear(); });
}

void setLogListener(LogListener listener) {
    locked([&](HostState& s) { s.logListener = std::move(listener); });
}

void setLogEcho(bool echo) {
    LogListener listener;
    if (echo) {
        listener = [](int level, const std::string& text) {
            std::cerr << "[" << level << "] " << text << '\n';
        };
    }
    setLogListener(std::move(listener));
}

void setLogKept(bool kept) {
    locked([&](HostState& s) { s.logKept = kept; });
}

std::vector<ProgressCall> progressCalls() {
    return locked([](HostState& s) {
        std::vector<ProgressCall> calls;
        for (const ProgressRun& run : s.progress) {
            for (std::size_t i = 0; i < run.count; ++i) {
                calls.push_back({run.phase, run.first + i, run.total});
            }
        }
        return calls;
    });
}

int progressObjectsAlive() {
    return locked([](HostState& s) { return s.progressAlive; });
}

void setCertificateAnswer(int code) {
    locked([&](HostState& s) { s.certificateAnswer = code; });
}

std::vector<std::string> certificateChecks() {
    return locked([](HostState& s) { return s.certificateChecks; });
}

void setIdNrAnswer(std::optional<int> code) {
    locked([&](HostState& s) { s.idNrAnswer = code; });
}

int fileSystemObjectsAlive() {
    return locked([](HostState& s) { return s.fileSystemAlive; });
}

}  // namespace xarcapi
