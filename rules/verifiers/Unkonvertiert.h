#pragma once

#include <string>
#include <utility>

namespace sarvekrules_42_0 {

// The conversion result of the verifiers whose two forms are the same.
inline std::pair<std::string, std::string> unkonvertiert(const std::string& value) {
    return {value, std::string()};
}

}  // namespace sarvekrules_42_0
