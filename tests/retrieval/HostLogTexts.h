#pragma once

// What the plugin wrote to the stand-in host's log at one level.

#include <string>
#include <vector>

#include "xarcapi/XarcApiControl.h"

namespace xarc::test {

inline std::vector<std::string> hostLogTexts(int level) {
    std::vector<std::string> texts;
    for (const auto& line : xarcapi::logLines()) {
        if (line.level == level) {
            texts.push_back(line.text);
        }
    }
    return texts;
}

}  // namespace xarc::test
