#pragma once

#include <string>

#include "rules/functions/ValidationResult.h"

namespace sarvekrules_42_0 {

class RuntimeController;
class ValidationLogger;
class ZUVString;

// The pattern test of the rule functions without the context, whose logger
// the entry taking it hands in. FALSCH for a text without value; otherwise
// the whole text is matched against the cached pattern: with code 12
// (Vergleichsoperator::PASST_NICHT) WAHR when it does not match, with any
// other code WAHR when it matches. A match error (invalid UTF-8, a limit
// reached) is logged and never WAHR: NICHT_AUSWERTBAR with code 12, else
// FALSCH. A pattern that does not compile throws std::runtime_error.
ValidationResult passtZuMuster(const int& op, const ZUVString& wert, const std::string& muster,
                               const ValidationLogger& logger);

// The rule-library entry: as above with the context's logger.
ValidationResult passtZuMuster(RuntimeController& ctx, const int& op, const ZUVString& wert,
                               const std::string& muster);

}  // namespace sarvekrules_42_0
