#pragma once

// Files that the retrieval tests compare against or feed in: schema sources
// and sample requests.

#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>

namespace xarc::test {

// A missing file throws, so that a wrong path cannot pass as empty text.
inline std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        throw std::runtime_error("cannot read " + path);
    }
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace xarc::test
