#pragma once

#include <string>

#include "rules/functions/ValidationResult.h"

namespace sarvekrules_42_0 {

class FeldIndexTemplate;
class IterationState;
class RuntimeController;

// Tests of the index structure of a form's stored values: which first
// indices occur under which USB index, and whether they have gaps.

// Whether the form has values with first index a under USB index b; 0 for
// either stands for any. a may be a key code, resolved in the context.
ValidationResult indexKombinationVorhanden(RuntimeController& ctx, const std::string& formular, int a, int b,
                                           const IterationState& kontext, const FeldIndexTemplate& t);
ValidationResult indexKombinationVorhanden(RuntimeController& ctx, const std::string& formular, int a, int b);
// NICHT_AUSWERTBAR when the combination is missing; FALSCH under a layer
// mask.
ValidationResult indexKombinationFehlt(RuntimeController& ctx, const std::string& formular, int a, int b,
                                       const IterationState& kontext, const FeldIndexTemplate& t);
ValidationResult indexKombinationFehlt(RuntimeController& ctx, const std::string& formular, int a, int b,
                                       const FeldIndexTemplate& t);
// NICHT_AUSWERTBAR when the USB numbers of the form's USB indices have a
// gap; FALSCH under a layer mask.
ValidationResult usbIndizesLueckenhaft(RuntimeController& ctx, const std::string& formular);
// NICHT_AUSWERTBAR when the first indices under USB index u have a gap;
// FALSCH under a layer mask. The third argument is not read.
ValidationResult indizesLueckenhaft(RuntimeController& ctx, const std::string& formular, int, int u);

}  // namespace sarvekrules_42_0
