#pragma once

#include <cstddef>
#include <cstdint>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "rules/meta/FeldReferenz.h"

namespace sarvekrules_42_0 {

class IMetaDataValidierung;

// A local mandatory-field rule: when occurrences of `quellen` are given,
// the matching occurrences of `ziele` become mandatory. Kept by value in the
// Datenart's "AdditivPflichtfeld" list; its walk (ermittlePflichtfelder)
// lies with the index walks.
class MetaLokalePflichtInfo {
public:
    MetaLokalePflichtInfo(const IMetaDataValidierung* meta, const std::vector<FeldReferenz>& quellen,
                          const std::vector<FeldReferenz>& ziele, const std::string& ersterBereich,
                          const std::string& letzterBereich);

    // Whether position p of g lies in the rule's index ranges.
    bool passtPosition(std::size_t p, const RtInternalIdentifier& g) const;

    std::vector<FeldReferenz> quellen;
    std::vector<FeldReferenz> ziele;
    std::pair<int32_t, int32_t> ersterIndexBereich;
    std::pair<int32_t, int32_t> letzterIndexBereich;
    // The positions holding -1 in any reference.
    std::set<std::size_t> offenePositionen;
    // Not owned.
    const IMetaDataValidierung* metaDaten;
};

// "" is (0, 0); "a-b" is (a, b). A non-empty text without "-" is faulty
// generated code; a piece that is no int throws boost::bad_lexical_cast.
std::pair<int32_t, int32_t> parseBereich(const std::string& text);

}  // namespace sarvekrules_42_0
