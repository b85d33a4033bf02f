#pragma once

#include <string>
#include <vector>

namespace sarvekrules_42_0 {

class IIdentifier;

// One occurrence of an identifier text: the name and its indices.
struct IdentifierText {
    std::string name;
    std::vector<int> indizes;
};

// Field occurrences as generated code writes them, "A[1,2];B[3]", split
// into their occurrences. The empty text gives none; one without "[" or
// without the closing "]" throws "Fehlerhafte Codeerzeugung".
std::vector<IdentifierText> zerlegeIdentifierListe(const std::string& text);

// The same occurrences as new RtExternalIdentifiers of art -2, owned by the caller.
std::vector<const IIdentifier*> parseIdentifierListe(const std::string& text);

}  // namespace sarvekrules_42_0
