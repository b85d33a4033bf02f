#pragma once

#include <cstddef>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "xarcapi/XarcApiControl.h"

namespace xarcapi {

// Reports of one phase and total whose step grows by one, as a loop over
// the data blocks makes them, kept as one entry: a long run keeps few.
struct ProgressRun {
    int phase;
    std::size_t first;
    std::size_t count;
    std::size_t total;
};

// Everything the control API switches or records, behind one mutex.
struct HostState {
    std::mutex mutex;
    std::set<unsigned int> disabled;
    std::set<unsigned int> givingNull;
    std::map<unsigned int, unsigned int> lookups;
    std::map<unsigned int, unsigned int> calls;
    std::map<std::string, std::string> strings;
    std::map<std::string, int> ints;
    std::map<std::string, bool> bools;
    std::vector<LogLine> log;
    LogListener logListener;
    bool logKept = true;
    std::vector<ProgressRun> progress;
    int progressAlive = 0;
    int fileSystemAlive = 0;
    int certificateAnswer = 0;
    std::vector<std::string> certificateChecks;
    std::optional<int> idNrAnswer;
};

HostState& hostState();

}  // namespace xarcapi
