#pragma once

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "xarcapi/XarcApiControl.h"

// Every test starts from the stand-in host's start state.
class HostFixture : public ::testing::Test {
protected:
    // A derived fixture that overrides SetUp or TearDown has to call these versions, or the reset
    // is lost.
    void SetUp() override { xarcapi::resetAll(); }
    void TearDown() override { xarcapi::resetAll(); }

    // Matches the level exactly and keeps the order of logging.
    static std::vector<std::string> linesAt(int level) {
        std::vector<std::string> lines;
        for (const auto& line : xarcapi::logLines()) {
            if (line.level == level) {
                lines.push_back(line.text);
            }
        }
        return lines;
    }

    static std::vector<std::string> allLines() {
        std::vector<std::string> lines;
        for (const auto& line : xarcapi::logLines()) {
            lines.push_back(line.text);
        }
        return lines;
    }
};
