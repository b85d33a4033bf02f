#include "rules/takeover/ZuordnungsSammlung.h"

#include <utility>

#include "rules/interfaces/IMetaEntity.h"

namespace sarvekrules_42_0 {

void ZuordnungsSammlung::hinzufuegen(int gruppe, std::unique_ptr<const IMetaZuordnung> zuordnung) {
    gruppen[gruppe].push_back(std::move(zuordnung));
}

}  // namespace sarvekrules_42_0
