#pragma once

#include "rules/check/CheckState.h"

namespace sarvekrules_42_0 {

// Whether occurrences are present in a checked block, by the state's
// exclusions and, when it keeps them, its presence registers. `streng`
// also counts the enclosing groups of failed values as absent.
bool pruefeVorhanden(const RtInternalIdentifier& id, const CheckState& state, bool streng);
bool istVorhanden(const RtInternalIdentifier& id, const CheckState& state, bool streng);
// Equal under the identifier order, or matched by a stored pattern.
bool findeImRegister(const CheckState::Register& reg, const RtInternalIdentifier& id);
// True without a register.
bool findeImRegisterOderOffen(const CheckState::Register* reg, const RtInternalIdentifier& id);
bool istSchluesselOhneVorkommen(const RtInternalIdentifier& id, const CheckState& state);
// The index list holds -5: the key named no group occurrence.
bool hatUnaufgeloestenSchluessel(const RtInternalIdentifier& id);

}  // namespace sarvekrules_42_0
