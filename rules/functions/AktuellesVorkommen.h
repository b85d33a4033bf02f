#pragma once

#include <optional>

#include "rules/meta/RtInternalIdentifier.h"

namespace sarvekrules_42_0 {

class FeldIndexTemplate;
class IterationState;

// The occurrence of the first combination of the template's walk in the
// state; none when the walk has no combination.
std::optional<RtInternalIdentifier> aktuellesVorkommen(const FeldIndexTemplate& t,
                                                       const IterationState& zustand);

}  // namespace sarvekrules_42_0
