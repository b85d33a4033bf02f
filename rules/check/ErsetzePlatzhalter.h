#pragma once

#include <string>

namespace sarvekrules_42_0 {

// Replaces every occurrence of the placeholder in place.
void ersetzePlatzhalter(std::string& text, const char* platzhalter, const std::string& wert);

}  // namespace sarvekrules_42_0
