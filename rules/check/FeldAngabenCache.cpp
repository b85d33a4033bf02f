/*
 * Hands out field records from the view itself when it is a MetaDataValidierungIntern, and
 * otherwise from two local maps that are filled through callbacks.
 */
#include "rules/check/FeldAngabenCache.h"

#include "rules/interfaces/IMetaDataValidierung.h"
#include "rules/meta/MetaDataValidierungIntern.h"

namespace sarvekrules_42_0 {

// The cast gives null for another kind of view, and that null is what selects the local maps.
FeldAngabenCache::FeldAngabenCache(const IMetaDataValidierung* meta)
    : meta(meta), geteilt(dynamic_cast<const MetaDataValidierungIntern*>(meta)) {}

const FeldAngaben& FeldAngabenCache::fuer(const std::string& name) const {
    if (geteilt != nullptr) {
        return geteilt->getFeldAngaben(name);
    }
    return angaben.fuer(name, [&] { return sammleFeldAngaben(*meta, name); });
}

const FeldPruefAngaben& FeldAngabenCache::pruefAngabenFuer(const std::string& name) const {
    if (geteilt != nullptr) {
        return geteilt->getFeldPruefAngaben(name);
    }
    return pruefAngaben.fuer(name, [&] { return sammleFeldPruefAngaben(*meta, name); });
}

}  // namespace sarvekrules_42_0
