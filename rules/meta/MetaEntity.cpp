#include "rules/meta/MetaEntity.h"

#include "rules/meta/SchluesselNichtDefiniertException.h"

namespace sarvekrules_42_0 {

MetaEntity::MetaEntity(const char* const* schluesselTabelle) {
    for (const char* const* text = schluesselTabelle; text != nullptr && *text != nullptr; ++text) {
        schluessel.insert(*text);
    }
}

const std::set<std::string>& MetaEntity::getSchluessel() const {
    return schluessel;
}

const std::string& MetaEntity::getName() const {
    static const std::string name = "MetaEntity";
    return name;
}

const boost::any& MetaEntity::getWert(const std::string& key) const {
    // Only setWert stores, and it admits table keys alone: a stored value
    // needs no second look-up in the table.
    const auto wert = werte.find(key);
    if (wert != werte.end()) {
        return wert->second;
    }
    pruefeSchluessel(key);
    static const boost::any leer;
    return leer;
}

void MetaEntity::setWert(const std::string& key, const boost::any& wert) {
    pruefeSchluessel(key);
    werte[key] = wert;
}

void MetaEntity::pruefeSchluessel(const std::string& key) const {
    if (schluessel.count(key) == 0) {
        throw SchluesselNichtDefiniertException(key, this);
    }
}

}  // namespace sarvekrules_42_0
