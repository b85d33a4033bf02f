/*
 * Builds the record of an entry name on the first request and returns it by changeable reference,
 * so that enumeration, left unset here, can be filled in later.
 */
#include "rules/check/FeldPruefAngaben.h"

#include "rules/formats/FormatDefinitionString.h"
#include "rules/interfaces/IMetaDataValidierung.h"

namespace sarvekrules_42_0 {

FeldPruefAngaben& FeldPruefAngabenCache::fuer(const std::string& name) {
    auto gefunden = angaben.find(name);
    if (gefunden != angaben.end()) {
        return gefunden->second;
    }
    FeldPruefAngaben neu;
    // An unknown name is stored as well, with a null uniqueName, so it is looked up only once.
    if (meta->hatMetaFeld(name)) {
        const std::string& uniqueName = meta->getUniqueName(name);
        neu.uniqueName = &uniqueName;
        neu.maxima = &meta->getMaxIndicesFuerFeld(uniqueName);
        // Only a name that starts with '/' is replaced by its unique name here; any other is
        // passed as written.
        neu.maxUsb = meta->getMaxUsbFuerVordruck(!name.empty() && name[0] == '/' ? uniqueName : name);
        neu.format = meta->getFormatDefinition(uniqueName);
        // The cast gives null for a missing format or another kind, and the flag then stays false.
        const auto* text = dynamic_cast<const FormatDefinitionString*>(neu.format);
        neu.ohneKonvertierung = text != nullptr && text->isOhneKonvertierung();
    }
    return angaben.emplace(name, neu).first->second;
}

}  // namespace sarvekrules_42_0
