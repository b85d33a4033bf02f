#pragma once

#include <stdexcept>
#include <string>

namespace sarvekrules_42_0 {

// Thrown when display settings hold a value that their reader cannot accept.
class UngueltigeDarstellungsInformationException : public std::runtime_error {
public:
    explicit UngueltigeDarstellungsInformationException(const std::string& message)
        : std::runtime_error(message) {}
};

}  // namespace sarvekrules_42_0
