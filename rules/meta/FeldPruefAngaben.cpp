#include "rules/meta/FeldPruefAngaben.h"

#include <boost/any.hpp>

#include "rules/formats/FormatDefinitionString.h"
#include "rules/interfaces/IMetaDataValidierung.h"

namespace sarvekrules_42_0 {

FeldPruefAngaben sammleFeldPruefAngaben(const IMetaDataValidierung& meta, const std::string& name) {
    FeldPruefAngaben angaben;
    if (!meta.hatMetaFeld(name)) {
        return angaben;
    }
    const std::string& uniqueName = meta.getUniqueName(name);
    angaben.uniqueName = &uniqueName;
    angaben.maxima = &meta.getMaxIndicesFuerFeld(uniqueName);
    angaben.maxUsb = meta.getMaxUsbFuerVordruck(!name.empty() && name[0] == '/' ? uniqueName : name);
    angaben.format = meta.getFormatDefinition(uniqueName);
    if (angaben.format != nullptr) {
        const auto* text = dynamic_cast<const FormatDefinitionString*>(angaben.format);
        angaben.ohneKonvertierung = text != nullptr && text->isOhneKonvertierung();
        if (const std::string* feldtyp =
                boost::any_cast<std::string>(&angaben.format->getProperty("Feldtyp"))) {
            angaben.enumeration = *feldtyp == "Enumeration";
        }
    }
    return angaben;
}

}  // namespace sarvekrules_42_0
