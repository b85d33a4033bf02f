#pragma once

#include <set>
#include <string>

#include <boost/any.hpp>

namespace sarvekrules_42_0 {

// Every meta object answers questions about itself by property key.
class IMetaEntity {
public:
    virtual ~IMetaEntity() = default;
    // The keys that the entity admits.
    virtual const std::set<std::string>& getSchluessel() const = 0;
    virtual const std::string& getName() const = 0;
    // The value under the key; an empty any when admitted but unset. A key
    // outside the admitted set throws.
    virtual const boost::any& getWert(const std::string& key) const = 0;
};

// A repeating group's meta data; its operations are those of IMetaEntity.
class IMetaContainer : public IMetaEntity {};

// An assignment of source to target fields for a data take-over; its
// operations are those of IMetaEntity.
class IMetaZuordnung : public IMetaEntity {};

}  // namespace sarvekrules_42_0
