#pragma once

#include <string>
#include <vector>

#include <boost/any.hpp>

#include "rules/interfaces/IMetaEntity.h"

namespace sarvekrules_42_0 {

// The meta model of one Datenart.
class IMetaDatenartVZApp : public IMetaEntity {
public:
    // A parameterised property, e.g. "MetaFeld" with a field name.
    virtual boost::any getWertParams(const std::string& key, const std::vector<boost::any>& params) const = 0;
    virtual bool hatTableCache() const { return false; }
};

}  // namespace sarvekrules_42_0
