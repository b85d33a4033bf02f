#pragma once

#include <set>

#include "rules/functions/ValidationResult.h"
#include "rules/values/ZUVRationalNumber.h"
#include "rules/values/ZUVString.h"

namespace sarvekrules_42_0 {

class FeldIndexTemplate;
class IterationState;
class RtInternalIdentifier;
class RuntimeController;

// One occurrence's value against a list whose elements may themselves be
// uncertain. FALSCH for an occurrence without value.

// The raw value read as a number equals an element without flags.
ValidationResult zahlInListe(RuntimeController& ctx, const RtInternalIdentifier& feld,
                             const std::set<ZUVRationalNumber>& zahlen);
ValidationResult zahlInListe(RuntimeController& ctx, const IterationState& kontext,
                             const FeldIndexTemplate& t, const std::set<ZUVRationalNumber>& zahlen);
// FALSCH at an invalid or an equal element; NICHT_AUSWERTBAR when an element
// may be larger or smaller.
ValidationResult zahlNichtInListe(RuntimeController& ctx, const RtInternalIdentifier& feld,
                                  const std::set<ZUVRationalNumber>& zahlen);
ValidationResult zahlNichtInListe(RuntimeController& ctx, const IterationState& kontext,
                                  const FeldIndexTemplate& t, const std::set<ZUVRationalNumber>& zahlen);
ValidationResult textInListe(RuntimeController& ctx, const RtInternalIdentifier& feld,
                             const std::set<ZUVString>& werte);
ValidationResult textInListe(RuntimeController& ctx, const IterationState& kontext,
                             const FeldIndexTemplate& t, const std::set<ZUVString>& werte);
// FALSCH when the text is in the list; else the first invalid element gives
// FALSCH, the first incomplete one NICHT_AUSWERTBAR.
ValidationResult textNichtInListe(RuntimeController& ctx, const RtInternalIdentifier& feld,
                                  const std::set<ZUVString>& werte);
ValidationResult textNichtInListe(RuntimeController& ctx, const IterationState& kontext,
                                  const FeldIndexTemplate& t, const std::set<ZUVString>& werte);

}  // namespace sarvekrules_42_0
