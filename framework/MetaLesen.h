#pragma once

#include <string>

#include "rules/interfaces/IMetaDatenartVZApp.h"
#include "rules/interfaces/IMetaEntity.h"
#include "rules/interfaces/IMetaFeld.h"
#include "rules/interfaces/MetaEigenschaftsTypen.h"

namespace xarc::zuv2 {

// The field's meta data ("MetaFeld" with the name); null when the Datenart
// does not know it.
const sarvekrules_42_0::IMetaFeld* metaFeld(const sarvekrules_42_0::IMetaDatenartVZApp& meta,
                                            const std::string& name);
// The group's meta data ("MetaContainer" with the path); null when absent.
const sarvekrules_42_0::IMetaContainer* metaContainer(const sarvekrules_42_0::IMetaDatenartVZApp& meta,
                                                      const std::string& pfad);

// The property in the storing side's type, or sonst when it is not set.
template <class T>
T eigenschaftOder(const sarvekrules_42_0::IMetaEntity& entity, const std::string& key, T sonst = T()) {
    const T* wert = sarvekrules_42_0::liesEigenschaftFallsGesetzt<T>(entity, key);
    return wert != nullptr ? *wert : sonst;
}

}  // namespace xarc::zuv2
