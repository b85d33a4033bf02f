#pragma once

#include <cstddef>
#include <cstdint>
#include <set>
#include <utility>
#include <vector>

#include "rules/meta/FeldReferenz.h"

namespace sarvekrules_42_0 {

class IMetaDataValidierung;

// A local mandatory-field rule: when occurrences of `quellen` are given,
// the matching occurrences of `ziele` become mandatory. Kept by value in the
// Datenart's "AdditivPflichtfeld" list; its constructor and evaluation come
// with the formal check.
class MetaLokalePflichtInfo {
public:
    std::vector<FeldReferenz> quellen;
    std::vector<FeldReferenz> ziele;
    std::pair<int32_t, int32_t> ersterIndexBereich{0, 0};
    std::pair<int32_t, int32_t> letzterIndexBereich{0, 0};
    std::set<std::size_t> offenePositionen;
    // Not owned.
    IMetaDataValidierung* metaDaten = nullptr;
};

}  // namespace sarvekrules_42_0
