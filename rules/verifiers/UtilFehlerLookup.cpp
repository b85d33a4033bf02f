/*
 * Takes the text from DefaultFehlerLookup and cuts everything up to the first colon, and the white
 * space after it, when the text starts with "Feld".
 */
#include "rules/verifiers/UtilFehlerLookup.h"

#include "rules/base/TextHelper.h"

namespace sarvekrules_42_0 {

std::string UtilFehlerLookup::getFehlertext(const std::string& errorKey, int fehlerId) const {
    const std::string text = DefaultFehlerLookup::getFehlertext(errorKey, fehlerId);
    const std::size_t doppelpunkt = text.find(':');
    if (!startsWith(text, "Feld") || doppelpunkt == std::string::npos) {
        return text;
    }
    const std::size_t rest = text.find_first_not_of(" \t\n\v\f\r", doppelpunkt + 1);
    // Nothing but white space after the colon gives an empty text.
    return rest == std::string::npos ? std::string() : text.substr(rest);
}

}  // namespace sarvekrules_42_0
