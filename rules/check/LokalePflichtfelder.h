#pragma once

#include <memory>
#include <set>

#include "rules/check/IndexRaum.h"
#include "rules/meta/IdentifierOrdnung.h"
#include "rules/meta/MetaLokalePflichtInfo.h"

namespace sarvekrules_42_0 {

// The walk of a local mandatory-field rule, kept here beside the other
// index walks since the rule's record lies below them.

// One layer per index position up to the last open one: (1, 1) where
// fixed, the span of the given indices where open, (-9, -9) where no given
// occurrence reaches. No art layer.
std::unique_ptr<IndexRaum> bildeIndexRaum(const MetaLokalePflichtInfo& info,
                                          const std::set<RtInternalIdentifier>& gegeben);
// Every given occurrence is matched by some instance.
bool deckt(const MetaLokalePflichtInfo& info, const std::set<RtInternalIdentifier>& instanzen,
           const std::set<RtInternalIdentifier>& gegeben);
// For every combination whose source instances cover the given
// occurrences, inserts the target instances into `ziele`.
void ermittlePflichtfelder(const MetaLokalePflichtInfo& info, const std::set<RtInternalIdentifier>& gegeben,
                           int art, std::set<RtInternalIdentifier>* ziele);

}  // namespace sarvekrules_42_0
