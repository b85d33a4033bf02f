#pragma once

#include <functional>
#include <stdexcept>
#include <string>

// The message of the exception of type Fehler that the call throws, or
// "kein Fehler" when it throws none.
template <class Fehler>
std::string fehlerTextVon(const std::function<void()>& aufruf) {
    try {
        aufruf();
    } catch (const Fehler& fehler) {
        return fehler.what();
    }
    return "kein Fehler";
}

inline std::string fehlerText(const std::function<void()>& aufruf) {
    return fehlerTextVon<std::runtime_error>(aufruf);
}
