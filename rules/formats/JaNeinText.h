#pragma once

#include <string>

namespace sarvekrules_42_0 {

// The configured display text of yes or no, or the record's own text when
// the display information gives none ("null").
inline const std::string& anzeigeText(const std::string& konfiguriert, const std::string& eigenerText) {
    return konfiguriert == "null" ? eigenerText : konfiguriert;
}

}  // namespace sarvekrules_42_0
