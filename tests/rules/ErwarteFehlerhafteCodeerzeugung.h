#pragma once

#include <functional>
#include <stdexcept>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

// The call refuses data that correct generated code never produces.
inline void erwarteFehlerhafteCodeerzeugung(const std::function<void()>& aufruf) {
    try {
        aufruf();
        FAIL() << "keine Ausnahme";
    } catch (const std::runtime_error& e) {
        EXPECT_THAT(e.what(), ::testing::StartsWith("Fehlerhafte Codeerzeugung: "));
    }
}
