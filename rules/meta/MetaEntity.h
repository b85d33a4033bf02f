#pragma once

#include <map>
#include <set>
#include <string>

#include <boost/any.hpp>

#include "rules/interfaces/IMetaEntity.h"

namespace sarvekrules_42_0 {

// The property bag that every meta class holds as a member and forwards to.
// The admitted keys are fixed by a key table; values are set while the meta
// model is built and only read afterwards.
class MetaEntity : public IMetaEntity {
public:
    // A table of key texts ended by a null pointer; a text given twice
    // counts once.
    explicit MetaEntity(const char* const* schluesselTabelle);

    const std::set<std::string>& getSchluessel() const override;
    // "MetaEntity".
    const std::string& getName() const override;
    // An admitted key without a value gives one shared empty any. A key
    // outside the table throws SchluesselNichtDefiniertException.
    const boost::any& getWert(const std::string& key) const override;
    // Replaces the value; a key outside the table throws and changes nothing.
    void setWert(const std::string& key, const boost::any& wert);

private:
    void pruefeSchluessel(const std::string& key) const;

    std::set<std::string> schluessel;
    std::map<std::string, boost::any> werte;
};

}  // namespace sarvekrules_42_0
