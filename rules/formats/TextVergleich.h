#pragma once

#include <string>

namespace sarvekrules_42_0 {

// How formats order free text: upper case by the global locale, compared
// as signed bytes, a prefix first; -1, 0 or 1.
int vergleicheOhneGross(const std::string& a, const std::string& b);

}  // namespace sarvekrules_42_0
