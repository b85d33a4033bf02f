#pragma once

#include <stdexcept>
#include <string>

namespace sarvekrules_42_0 {

class MetaEntity;

// A key outside the table of the meta object that was asked.
class SchluesselNichtDefiniertException : public std::runtime_error {
public:
    SchluesselNichtDefiniertException(const std::string& schluessel, const MetaEntity* entity);

    const std::string& getSchluessel() const { return schluessel; }
    // The entity that was asked; not owned.
    const MetaEntity* getMetaEntity() const { return entity; }

private:
    std::string schluessel;
    const MetaEntity* entity;
};

}  // namespace sarvekrules_42_0
