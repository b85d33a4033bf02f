// xarc-check: loads the retrieval plugin over the stand-in host and checks
// one request document the way a host does.

#include <iostream>
#include <string>
#include <vector>

#include "cli/CheckRun.h"

int main(int argc, char** argv) {
    return xarc::check::runCommandLine(std::vector<std::string>(argv + 1, argv + argc), std::cout, std::cerr);
}
