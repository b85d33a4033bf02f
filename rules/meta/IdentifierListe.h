#pragma once

#include <string>
#include <vector>

namespace sarvekrules_42_0 {

class IIdentifier;

// Field occurrences as generated code writes them, "A[1,2];B[3]": one new
// RtExternalIdentifier of art -2 per part, owned by the caller. The empty
// text gives none; a part without "[" throws "Fehlerhafte Codeerzeugung".
std::vector<const IIdentifier*> parseIdentifierListe(const std::string& text);

}  // namespace sarvekrules_42_0
