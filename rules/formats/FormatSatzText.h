#pragma once

#include <string>
#include <vector>

namespace sarvekrules_42_0 {

// Generated format records hold zero-terminated texts and null-terminated
// lists of them; a null text reads as empty, a null list as no entries.
std::string satzText(const char* text);
std::vector<std::string> satzListe(const char* const* liste);

}  // namespace sarvekrules_42_0
