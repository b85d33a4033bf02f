#pragma once

#include <string>

#include "rules/interfaces/IFeldtypVordefiniert.h"

namespace sarvekrules_42_0 {

// Hands out the verifier singleton of a predefined type name.
class FeldtypVordefiniertFactory {
public:
    // Throws std::runtime_error "Ungueltiger Vordefinierter Typ" for a name
    // without verifier; the name is compared exactly.
    static const IFeldtypVordefiniert& getVerifier(const std::string& typeName);
};

}  // namespace sarvekrules_42_0
