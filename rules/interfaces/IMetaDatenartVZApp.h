#pragma once

#include <stdexcept>
#include <string>
#include <vector>

#include <boost/any.hpp>

#include "rules/interfaces/IMetaEntity.h"

namespace sarvekrules_42_0 {

class ITableCache;

// The meta model of one Datenart.
class IMetaDatenartVZApp : public IMetaEntity {
public:
    // A parameterised property, e.g. "MetaFeld" with a field name.
    virtual boost::any getWertParams(const std::string& key, const std::vector<boost::any>& params) const = 0;
    virtual bool hatTableCache() const { return false; }
    // The value tables that generated code handed in; formats with a display
    // table read it. Throws keinTableCache() when there are none.
    virtual const ITableCache& getTableCache() const { throw keinTableCache(); }

    static std::runtime_error keinTableCache() {
        return std::runtime_error(
            "MetaDatenartVZApp::getTableCache() has been called although the generated code has not provided "
            "any ITableCache. This should not happen.");
    }
};

}  // namespace sarvekrules_42_0
