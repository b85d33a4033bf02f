#pragma once

#include <stdexcept>
#include <string>

#include <boost/any.hpp>

namespace sarvekrules_42_0 {

// A parameter of a Datenart key, or an occurrence in one, is null.
inline constexpr char PARAMETER_NICHT_NULL[] =
    "Die zum Schluessel uebergebenen Parameter duerfen nicht null sein.";

// A pointer parameter of a Datenart key: a value of another type throws
// `typFehler`; a null pointer throws `nullFehler`, unless that is null, which
// lets null through.
template <typename T>
T zeigerParameter(const boost::any& wert, const std::string& typFehler, const char* nullFehler) {
    const T* zeiger = boost::any_cast<T>(&wert);
    if (zeiger == nullptr) {
        throw std::runtime_error(typFehler);
    }
    if (nullFehler != nullptr && *zeiger == nullptr) {
        throw std::runtime_error(nullFehler);
    }
    return *zeiger;
}

}  // namespace sarvekrules_42_0
