#pragma once

#include <string>

#include "rules/functions/ValidationResult.h"
#include "rules/meta/RtInternalIdentifier.h"
#include "rules/values/ZUVDate.h"
#include "rules/values/ZUVRationalNumber.h"
#include "rules/values/ZUVString.h"

namespace sarvekrules_42_0 {

class FeldIndexTemplate;
class IterationState;
class RuntimeController;
class ZUVValue;

// The occurrence that a template without open layers names in the context.
RtInternalIdentifier erzeugeIdentifier(const IterationState& kontext, const FeldIndexTemplate& t);

// Whether the occurrence is present in the checked block; `streng` also
// counts the groups of failed values as absent, where field names are not
// unique.
bool existiertWert(RuntimeController& ctx, const RtInternalIdentifier& id, bool streng);
// FALSCH when absent, WAHR when the block gave it a value, else
// NICHT_AUSWERTBAR.
ValidationResult istAusgefuellt(RuntimeController& ctx, const RtInternalIdentifier& id, bool streng);
// The stored value; the empty text when absent.
std::string getRohWert(RuntimeController& ctx, const RtInternalIdentifier& id);

// Absent: the invalid text; present without a value: the missing text.
ZUVString getStringWert(RuntimeController& ctx, const RtInternalIdentifier& id);
ZUVString getStringWert(RuntimeController& ctx, const IterationState& kontext, const FeldIndexTemplate& t);
// The text read as a number under the field's format, its flags carried.
ZUVRationalNumber getZahlWert(RuntimeController& ctx, const RtInternalIdentifier& id);
ZUVRationalNumber getZahlWert(RuntimeController& ctx, const IterationState& kontext,
                              const FeldIndexTemplate& t);
// As getZahlWert, without asking whether the occurrence is present.
ZUVRationalNumber getZahlWertUngeprueft(RuntimeController& ctx, const RtInternalIdentifier& id);
// The invalid or incomplete date for an absent or empty occurrence; the no-
// date constant for a field without date format; else the value read by
// the field's pattern (a partially known date as the first day of its
// period), not-a-date-time without flag when it does not read.
ZUVDate getDatumWert(RuntimeController& ctx, const RtInternalIdentifier& id);
ZUVDate getDatumWert(RuntimeController& ctx, const IterationState& kontext, const FeldIndexTemplate& t);

bool istUngueltigOderUnvollstaendig(RuntimeController& ctx, const ZUVValue& v);
// Neither direction flag nor invalid.
bool istVollstaendigeZahl(RuntimeController& ctx, const ZUVRationalNumber& v);
// WAHR for a value that is neither invalid nor incomplete; else FALSCH.
ValidationResult istWertVorhanden(RuntimeController& ctx, const ZUVValue& v);
// FALSCH for a value or an invalid one; NICHT_AUSWERTBAR when incomplete,
// else WAHR.
ValidationResult istWertLeer(RuntimeController& ctx, const ZUVValue& v);

}  // namespace sarvekrules_42_0
