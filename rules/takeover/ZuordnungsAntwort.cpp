#include "rules/takeover/ZuordnungsAntwort.h"

#include <utility>

#include "rules/interfaces/IMetaEntity.h"

namespace sarvekrules_42_0 {

boost::any alsAntwort(EigeneEinheiten& einheiten) {
    std::vector<std::vector<const IMetaZuordnung*>> roh;
    roh.reserve(einheiten.size());
    for (const auto& einheit : einheiten) {
        roh.emplace_back();
        roh.back().reserve(einheit.size());
        for (const auto& zuordnung : einheit) {
            roh.back().push_back(zuordnung.get());
        }
    }
    boost::any antwort(std::move(roh));
    for (auto& einheit : einheiten) {
        for (auto& zuordnung : einheit) {
            zuordnung.release();
        }
    }
    return antwort;
}

}  // namespace sarvekrules_42_0
