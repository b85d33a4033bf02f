#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>

namespace sarvekrules_42_0 {

class RtInternalIdentifier;

// Offered to the generated choice of variants and indices.

// The first index of every entry whose value is neither empty nor "null".
void sammleErsteIndizes(const std::map<RtInternalIdentifier, std::string>& felder,
                        std::set<int32_t>& indizes);
// The largest index (at least 1) of every such entry.
void sammleGroessteIndizes(const std::map<RtInternalIdentifier, std::string>& felder,
                           std::set<int32_t>& indizes);
// True when the key occurs within one of the take-over's key names, so also
// for "" and for a fragment such as "Feld".
bool istUebernahmeSchluessel(const std::string& key);

}  // namespace sarvekrules_42_0
