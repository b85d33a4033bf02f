#pragma once

#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

#include "cli/CheckOptions.h"

namespace xarc::check {

// Exit statuses of xarc-check.
namespace ExitStatus {
constexpr int Ok = 0;
constexpr int CheckErrors = 1;
constexpr int OtherCode = 2;
constexpr int UsageOrFile = 3;
constexpr int PluginException = 4;
}  // namespace ExitStatus

// What one run did, besides what it printed.
struct CheckOutcome {
    int exitStatus = ExitStatus::Ok;
    std::optional<int> readCode;
    std::optional<int> processCode;
    std::string resultXml;
    bool resultRewritten = false;
};

// Loads the plugin, registers it and checks the request the way a host
// does; writes the codes and the result document to out, messages to err.
CheckOutcome runCheck(const CheckOptions& options, std::ostream& out, std::ostream& err);

// xarc-check's command line (without the program name): the usage for
// --help, or the run; gives the exit status.
int runCommandLine(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

// The exit status for the last code of a run.
int exitStatusFor(int code);

}  // namespace xarc::check
