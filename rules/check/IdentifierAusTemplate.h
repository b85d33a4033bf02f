#pragma once

#include "rules/meta/RtInternalIdentifier.h"

namespace sarvekrules_42_0 {

class FeldIndexTemplate;
class IterationState;

// The occurrence that a template without open layers names in a walk's
// state: -1 takes the state's value, -6 becomes -4 with the state's key. A
// template with an open layer throws std::invalid_argument; a -1 that the
// state does not reach is faulty generated code.
RtInternalIdentifier identifierAusTemplate(const FeldIndexTemplate& t, const IterationState& zustand);

// The template that names exactly this occurrence; its own key is not
// carried over.
FeldIndexTemplate feldIndexTemplateAusIdentifier(const RtInternalIdentifier& id);

}  // namespace sarvekrules_42_0
