#include "rules/formats/IFormatDefinition.h"

namespace sarvekrules_42_0 {

std::string IFormatDefinition::getFormatText(const IMetaDataValidierung*,
                                             const DarstellungsInformation&) const {
    return std::string();
}

std::string IFormatDefinition::convertValue(const std::string& value, const DarstellungsKonverter&, bool,
                                            const IDefdatenSteuernummer*) const {
    return value;
}

}  // namespace sarvekrules_42_0
