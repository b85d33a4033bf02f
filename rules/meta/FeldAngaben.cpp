#include "rules/meta/FeldAngaben.h"

#include "rules/interfaces/IMetaDataValidierung.h"
#include "rules/meta/PfadHelfer.h"

namespace sarvekrules_42_0 {

FeldAngaben sammleFeldAngaben(const IMetaDataValidierung& meta, const std::string& name) {
    const std::string& pfad = meta.getPfadName(name);
    return FeldAngaben{&pfad, firstPathSegment(pfad), meta.isIndexField(name),
                       meta.hatMetaFeldEindeutig(name), meta.getMaxUsbFuerVordruck(name)};
}

}  // namespace sarvekrules_42_0
