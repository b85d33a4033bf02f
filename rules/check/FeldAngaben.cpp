/*
 * Fetches a field's record from the meta data on the first request for its name and answers later
 * requests from a hash map.
 */
#include "rules/check/FeldAngaben.h"

#include "rules/interfaces/IMetaDataValidierung.h"
#include "rules/meta/PfadHelfer.h"

namespace sarvekrules_42_0 {

const FeldAngaben& FeldAngabenCache::fuer(const std::string& name) const {
    auto gefunden = angaben.find(name);
    if (gefunden != angaben.end()) {
        return gefunden->second;
    }
    // A throw from any of these calls leaves nothing cached, so the next request asks again.
    const std::string& pfad = meta->getPfadName(name);
    FeldAngaben neu{&pfad, firstPathSegment(pfad), meta->isIndexField(name), meta->hatMetaFeldEindeutig(name),
                    meta->getMaxUsbFuerVordruck(name)};
    return angaben.emplace(name, std::move(neu)).first->second;
}

}  // namespace sarvekrules_42_0
