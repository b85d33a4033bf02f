#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>

// Generated descriptor data that break the limits the meta model relies on
// are refused with std::runtime_error "Fehlerhafte Codeerzeugung: ...", so
// that no such record leads to undefined behaviour.
namespace sarvekrules_42_0 {

std::runtime_error fehlerhafteCodeerzeugung(const std::string& was);

// The text, which the record must not leave null.
const char* pflichtText(const char* text, const char* was);

// An array of `anzahl` entries: null only when it has none.
template <typename T>
const T* pflichtFeld(const T* feld, uint64_t anzahl, const char* was) {
    if (feld == nullptr && anzahl != 0) {
        throw fehlerhafteCodeerzeugung(std::string(was) + " fehlt");
    }
    return feld;
}

}  // namespace sarvekrules_42_0
