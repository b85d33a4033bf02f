#pragma once

#include "rules/meta/RtInternalIdentifier.h"

// Whether an occurrence matches a pattern whose 0 values stand for any.
namespace sarvekrules_42_0 {

class IMetaDataValidierung;

// Same name and number of indices; art and indices equal where the
// pattern's are not 0.
bool passtZu(const RtInternalIdentifier& muster, const RtInternalIdentifier& id);

// As passtZu, except that a pattern index 1 also matches 0 on a level whose
// maximum is 1, since a level that cannot repeat may be written either way.
// A level without a maximum needs equal indices.
bool passtZuMitMaxIndizes(const RtInternalIdentifier& muster, const RtInternalIdentifier& id,
                          const IMetaDataValidierung& meta);

}  // namespace sarvekrules_42_0
