// xarc-check: loads the retrieval plugin over the stand-in host and checks
// one request document the way a host does.

#include <iostream>
#include <string>
#include <vector>

#include "cli/CheckOptions.h"
#include "cli/CheckRun.h"

int main(int argc, char** argv) {
    using namespace xarc::check;
    CheckOptions options;
    try {
        options = parseOptions(std::vector<std::string>(argv + 1, argv + argc));
    } catch (const UsageError& e) {
        std::cerr << "xarc-check: " << e.what() << "\n" << USAGE;
        return ExitStatus::UsageOrFile;
    }
    return runCheck(options, std::cout, std::cerr).exitStatus;
}
