#pragma once

#include <string>

#include <boost/any.hpp>

#include "rules/interfaces/IMetaEntity.h"

namespace sarvekrules_42_0 {

// A rule's meta data.
class IMetaRegel : public IMetaEntity {
public:
    // A copy of getWert(key); an empty any when the key has no value.
    virtual boost::any getWertKopie(const std::string& key) const = 0;
};

}  // namespace sarvekrules_42_0
