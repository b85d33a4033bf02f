#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace xarc::check {

// What one xarc-check call is asked to do.
struct CheckOptions {
    std::string request;
    std::string plugin;      // empty: the plugin next to the program, or the installed one
    std::string datenart;    // empty: the request's TransferHeader/DatenArt
    std::string resultFile;  // empty: an empty current result document
    bool validate = true;
    bool fingerprintVerboten = false;
    std::optional<std::string> printPattern;
    int idNrFlag = 0;
    bool fehlerAusgabe = true;
    bool hinweisAusgabe = true;
    int certificateCode = 0;
    bool log = false;  // every host log line on stderr, not only the errors
    bool listOnly = false;
    bool help = false;  // the rest of the command line is not read
    // Not from the command line: the stand-in host keeps the run's log lines
    // for a caller in the same process to read.
    bool keepLog = false;
};

// A command line that cannot be understood; the text says why.
class UsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// args without the program name.
CheckOptions parseOptions(const std::vector<std::string>& args);

extern const char* const USAGE;

}  // namespace xarc::check
