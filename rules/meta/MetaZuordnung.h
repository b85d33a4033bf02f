#pragma once

#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <boost/any.hpp>

#include "rules/interfaces/IIdentifier.h"
#include "rules/interfaces/IMetaEntity.h"
#include "rules/interfaces/MetaEigenschaftsTypen.h"
#include "rules/meta/MetaEntity.h"
#include "rules/meta/MetaZuordnungSchluessel.h"

namespace sarvekrules_42_0 {

// One assignment of source fields to groups of target fields. It takes
// over every identifier of both lists and deletes each once.
class MetaZuordnung : public IMetaZuordnung, public MetaZuordnungSchluessel {
public:
    using Typen = MetaZuordnungTypen;
    using Zielgruppe = std::pair<std::vector<const IIdentifier*>, std::string>;
    using EigeneIdentifier = std::vector<std::unique_ptr<const IIdentifier>>;
    using EigeneZielgruppe = std::pair<EigeneIdentifier, std::string>;

    MetaZuordnung(const std::vector<const IIdentifier*>& quelleinheit,
                  const std::vector<Zielgruppe>& zieleinheit, bool benutzerEntscheidet,
                  int gruppenIdFuerNaechsteFreie);
    // The same from owned identifiers: should building fail, they are
    // deleted with the arguments.
    MetaZuordnung(EigeneIdentifier quelleinheit, std::vector<EigeneZielgruppe> zieleinheit,
                  bool benutzerEntscheidet, int gruppenIdFuerNaechsteFreie);
    MetaZuordnung(const MetaZuordnung&) = delete;
    MetaZuordnung& operator=(const MetaZuordnung&) = delete;

    const std::set<std::string>& getSchluessel() const override;
    // "MetaEntity", as the bag names itself.
    const std::string& getName() const override;
    const boost::any& getWert(const std::string& key) const override;

private:
    void setzeEigenschaften(const Typen::Quelleinheit& quelleinheit, const Typen::Zieleinheit& zieleinheit,
                            bool benutzerEntscheidet, int gruppenIdFuerNaechsteFreie);
    void uebernimm(const IIdentifier* identifier);

    MetaEntity eigenschaften;
    std::set<const IIdentifier*> uebernommen;
    std::vector<std::unique_ptr<const IIdentifier>> identifier;
};

}  // namespace sarvekrules_42_0
