#pragma once

#include <stdexcept>
#include <string>

namespace sarvekrules_42_0 {

// A value that is formally invalid under the display information it was
// to be converted with.
class FormalUngueltigException : public std::runtime_error {
public:
    explicit FormalUngueltigException(const std::string& meldung) : std::runtime_error(meldung) {}
};

}  // namespace sarvekrules_42_0
