#include "rules/functions/ValidationResult.h"

#include <stdexcept>

namespace sarvekrules_42_0 {

namespace {

[[noreturn]] void ungueltig() {
    throw std::invalid_argument("Invalid validation result type.");
}

}  // namespace

ValidationResult oder(const ValidationResult& a, const ValidationResult& b) {
    if (b == WAHR) {
        return WAHR;
    }
    if (b == NICHT_AUSWERTBAR) {
        return a == WAHR ? WAHR : NICHT_AUSWERTBAR;
    }
    if (b == FALSCH) {
        return a;
    }
    ungueltig();
}

ValidationResult und(const ValidationResult& a, const ValidationResult& b) {
    if (b == WAHR) {
        return a;
    }
    if (b == NICHT_AUSWERTBAR) {
        return a == FALSCH ? FALSCH : NICHT_AUSWERTBAR;
    }
    if (b == FALSCH) {
        return FALSCH;
    }
    ungueltig();
}

}  // namespace sarvekrules_42_0
