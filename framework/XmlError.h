#pragma once

#include <stdexcept>
#include <string>

namespace xarc::zuv2 {

// The host's current result document cannot be read.
class XmlError : public std::runtime_error {
public:
    explicit XmlError(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace xarc::zuv2
