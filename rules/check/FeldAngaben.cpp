#include "rules/check/FeldAngaben.h"

#include "rules/interfaces/IMetaDataValidierung.h"

namespace sarvekrules_42_0 {

const FeldAngaben& FeldAngabenCache::fuer(const std::string& name) const {
    auto gefunden = angaben.find(name);
    if (gefunden != angaben.end()) {
        return gefunden->second;
    }
    const FeldAngaben neu{&meta->getPfadName(name), meta->isIndexField(name),
                          meta->hatMetaFeldEindeutig(name), meta->getMaxUsbFuerVordruck(name)};
    return angaben.emplace(name, neu).first->second;
}

}  // namespace sarvekrules_42_0
