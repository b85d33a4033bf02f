#include "rules/takeover/ZuordnungsZugriff.h"

#include <algorithm>

#include "rules/interfaces/IIdentifier.h"
#include "rules/interfaces/IMetaEntity.h"

namespace sarvekrules_42_0 {

const MetaZuordnungTypen::Quelleinheit& getQuelleinheit(const IMetaZuordnung& zuordnung) {
    return liesEigenschaft<MetaZuordnungTypen::Quelleinheit>(zuordnung, "Quelleinheit");
}

const MetaZuordnungTypen::Zieleinheit& getZieleinheit(const IMetaZuordnung& zuordnung) {
    return liesEigenschaft<MetaZuordnungTypen::Zieleinheit>(zuordnung, "Zieleinheit");
}

const IIdentifier* einzigesZielFeld(const IMetaZuordnung& zuordnung) {
    const auto& ziele = getZieleinheit(zuordnung);
    return ziele.size() == 1 && !ziele.front().first.empty() ? ziele.front().first.front() : nullptr;
}

std::string einzigerZielwert(const IMetaZuordnung& zuordnung) {
    const auto& ziele = getZieleinheit(zuordnung);
    return ziele.size() == 1 ? ziele.front().second : std::string();
}

MetaZuordnung::EigeneIdentifier klonAlsListe(const IIdentifier& id) {
    std::unique_ptr<const IIdentifier> kopie(id.clone());
    MetaZuordnung::EigeneIdentifier liste;
    liste.push_back(std::move(kopie));
    return liste;
}

int groessterIndex(const std::vector<int>& indizes) {
    return indizes.empty() ? 1 : std::max(1, *std::max_element(indizes.begin(), indizes.end()));
}

}  // namespace sarvekrules_42_0
