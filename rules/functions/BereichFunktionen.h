#pragma once

#include <vector>

#include "rules/functions/ValidationResult.h"
#include "rules/values/ZUVDate.h"

namespace sarvekrules_42_0 {

class FeldIndexTemplate;
class IterationState;
class RtInternalIdentifier;
class RuntimeController;

// The first and the second date of a date-range field's value, without
// flags. A missing value keeps its flags; a field without date-range format
// gives not-a-date-time.
ZUVDate bereichBeginn(RuntimeController& ctx, const RtInternalIdentifier& feld);
ZUVDate bereichEnde(RuntimeController& ctx, const RtInternalIdentifier& feld);

// Whether two filled ranges of the fields overlap (bounds included);
// NICHT_AUSWERTBAR instead of WAHR once a filtered template took part. A
// filled field without two dates throws the DatumBereich message.
ValidationResult bereicheUeberschneidenSich(RuntimeController& ctx, const IterationState& kontext,
                                            const std::vector<FeldIndexTemplate>& felder);
// Whether the range of the first template of `feld` overlaps a filled
// range of `felder`; NICHT_AUSWERTBAR instead of WAHR when the overlap is in
// a filtered template. An empty `feld` is faulty generated code.
ValidationResult bereichUeberschneidetEinen(RuntimeController& ctx, const IterationState& kontext,
                                            const std::vector<FeldIndexTemplate>& feld,
                                            const std::vector<FeldIndexTemplate>& felder);

}  // namespace sarvekrules_42_0
