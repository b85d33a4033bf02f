#pragma once

#include "rules/meta/IWertParamsDienste.h"

namespace sarvekrules_42_0 {

// The runtime's answers of "PflichtFelder", "SortedData" and the take-over
// keys, for MetaDatenartVZApp::setWertParamsDienste.
class WertParamsDienste : public IWertParamsDienste {
public:
    boost::any beantworte(const MetaDatenartVZApp& datenart, const std::string& key,
                          const std::vector<boost::any>& params) const override;
};

// One instance for every Datenart; it holds no state.
const IWertParamsDienste& wertParamsDienste();

}  // namespace sarvekrules_42_0
