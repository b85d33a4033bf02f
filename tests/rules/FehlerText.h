#pragma once

#include <functional>
#include <stdexcept>
#include <string>

// The message of the exception of type Ausnahme (or derived) that the call
// throws, or "kein Fehler" when it throws none.
template <typename Ausnahme>
std::string fehlerTextVon(const std::function<void()>& aufruf) {
    try {
        aufruf();
    } catch (const Ausnahme& fehler) {
        return fehler.what();
    }
    return "kein Fehler";
}

// The same for std::runtime_error.
inline std::string fehlerText(const std::function<void()>& aufruf) {
    return fehlerTextVon<std::runtime_error>(aufruf);
}
