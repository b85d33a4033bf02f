#pragma once

#include <optional>
#include <string>

#include "rules/meta/IterationState.h"
#include "rules/meta/RtInternalIdentifier.h"

// Identifiers made from other identifiers, walk states and host identifiers.
namespace sarvekrules_42_0 {

class IIdentifier;
class IMetaDataValidierung;

// The occurrence of the group that encloses `id`: named by `pfad` up to its
// last "/", with all indices but the last (the one index when there is only
// one). None when that name is empty or `id` has no indices.
std::optional<RtInternalIdentifier> getElternIdentifier(const RtInternalIdentifier& id,
                                                        const std::string& pfad);
// Whether getElternIdentifier(id, pfad) is `eltern`, without building it.
bool istElternIdentifier(const RtInternalIdentifier& eltern, const RtInternalIdentifier& id,
                         const std::string& pfad);

// The occurrence of `name` at a walk's combination: the art from position 0,
// the indices after it. The first layer that walks key values (-6) becomes
// -4 and its key the spec, unless a spec is given. A state without any
// value throws std::invalid_argument.
RtInternalIdentifier identifierAusIterationState(const std::string& name, const IterationState& state,
                                                 const std::string& spalte, const SemanticIndexSpec& spec);
RtInternalIdentifier identifierAusIterationState(const std::string& name, const IterationState& state);

// A host identifier under the field's unique name; the meta-data view throws
// for a name that is neither a field nor a container.
RtInternalIdentifier toRtInternalIdentifier(const IIdentifier& id, const IMetaDataValidierung& meta);

}  // namespace sarvekrules_42_0
