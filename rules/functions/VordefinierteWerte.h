#pragma once

#include <string>

#include "rules/functions/ValidationResult.h"

namespace sarvekrules_42_0 {

class FeldIndexTemplate;
class IterationState;
class RuntimeController;

// Checks the raw value of the occurrence against the predefined field type
// `typ` with the run's verifier parameter; FALSCH, both of them, when the
// occurrence is not filled. A type the system does not support throws.
ValidationResult istGueltigerVordefinierterWert(RuntimeController& ctx, const IterationState& kontext,
                                                const FeldIndexTemplate& t, const std::string& typ);
ValidationResult istUngueltigerVordefinierterWert(RuntimeController& ctx, const IterationState& kontext,
                                                  const FeldIndexTemplate& t, const std::string& typ);

}  // namespace sarvekrules_42_0
