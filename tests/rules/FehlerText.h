#pragma once

#include <functional>
#include <stdexcept>
#include <string>

// The message of the std::runtime_error that the call throws, or
// "kein Fehler" when it throws none.
inline std::string fehlerText(const std::function<void()>& aufruf) {
    try {
        aufruf();
    } catch (const std::runtime_error& fehler) {
        return fehler.what();
    }
    return "kein Fehler";
}
