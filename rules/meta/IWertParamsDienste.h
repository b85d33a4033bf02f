#pragma once

#include <string>
#include <vector>

#include <boost/any.hpp>

namespace sarvekrules_42_0 {

class MetaDatenartVZApp;

// The parameterised keys whose work lies above the meta model (mandatory
// fields, sorting, take-over). The folder that builds them implements this
// and the Datenart is handed it, so that the meta model includes nothing
// above itself.
class IWertParamsDienste {
public:
    virtual ~IWertParamsDienste() = default;
    // The answer of `datenart.getWertParams(key, params)` for one of those keys.
    virtual boost::any beantworte(const MetaDatenartVZApp& datenart, const std::string& key,
                                  const std::vector<boost::any>& params) const = 0;
};

}  // namespace sarvekrules_42_0
