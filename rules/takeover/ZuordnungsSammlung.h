#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

namespace sarvekrules_42_0 {

class IMetaDatenartVZApp;
class IMetaZuordnung;

// The assignments of one rule by group number, each group in creation
// order; the collection owns them until they are handed out.
struct ZuordnungsSammlung {
    using Gruppe = std::vector<std::unique_ptr<const IMetaZuordnung>>;

    void hinzufuegen(int gruppe, std::unique_ptr<const IMetaZuordnung> zuordnung);

    std::map<int32_t, Gruppe> gruppen;
    const IMetaDatenartVZApp* zielMetaDaten = nullptr;
};

}  // namespace sarvekrules_42_0
