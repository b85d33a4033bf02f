#pragma once

#include <vector>

#include "rules/functions/ValidationResult.h"
#include "rules/values/ZUVString.h"

namespace sarvekrules_42_0 {

class FeldIndexTemplate;
class IterationState;
class RuntimeController;

// Whether two filled occurrences of `felder` hold the same value (as
// numbers for a number field); NICHT_AUSWERTBAR instead of WAHR once a
// filtered walk gave a filled occurrence. FALSCH for an empty `felder`.
ValidationResult enthaeltDoppelteWerte(RuntimeController& ctx, const IterationState& kontext,
                                       const std::vector<FeldIndexTemplate>& felder);
// WAHR unless the second filled raw value equals the first four bytes of
// the first; FALSCH with fewer than two filled values.
ValidationResult vierZeichenUngleich(RuntimeController& ctx, const IterationState& kontext,
                                     const std::vector<FeldIndexTemplate>& felder);
// Whether the text of the first template is one of the values that the
// field's table gives for the key texts. FALSCH for an uncertain, invalid or
// empty key or value; an empty `felder` throws std::out_of_range; a field
// without string format is faulty generated code.
ValidationResult wertPasstZuSchluesseln(RuntimeController& ctx, const IterationState& kontext,
                                        const std::vector<FeldIndexTemplate>& felder,
                                        const std::vector<ZUVString>& schluessel);

}  // namespace sarvekrules_42_0
