/*
 * Puts its own wording in front of the standard error texts. Both lookups first test for the cases
 * they word themselves and hand the rest to DefaultFehlerLookup, so its rules for id 0 and for
 * unknown ids go on applying there. The templates are returned with their placeholders unfilled.
 */
#include "rules/base/PamoFehlerLookup.h"

#include "rules/base/FormaleFehlerKeys.h"

namespace sarvekrules_42_0 {

std::string PamoFehlerLookup::getFehlertext(const std::string& errorKey, int fehlerId) const {
    // PaMo words this one text for every id, 0 included.
    if (errorKey == FormaleFehlerKeys::ungueltigeBundessteuernummer) {
        return "Feld '$<fieldName>$': Die angegebene Bundessteuernummer ist ungültig.";
    }
    // Reached only for other keys. The base answers "" for id 0, so the test above has to come
    // first for its text to appear with that id too.
    return DefaultFehlerLookup::getFehlertext(errorKey, fehlerId);
}

std::string PamoFehlerLookup::getFormalenFehlertext(int fehlerId) const {
    // Ids that share a label share one text. An id added here no longer reaches the base, so its
    // template must suit the parameters that the caller fills in for that id.
    switch (fehlerId) {
        case 7:
            return "Feld '$<fieldName>$': Unzulässiges Vorzeichen. Werte dürfen keine Vorzeichen enthalten.";
        case 8:
        case 10:
            return "Feld '$<fieldName>$': Unzulässiges Vorzeichen. Der Wert 0 sowie positive Werte dürfen kein Vorzeichen enthalten.";
        case 15:
            return "Der im Feld '$<fieldName>$' enthaltene Wert muss größer als 0 sein.";
        case 16:
            return "Der im Feld '$<fieldName>$' enthaltene Wert muss ungleich 0 sein.";
        case 20:
        case 32:
        case 44:
            return "Der im Feld '$<fieldName>$' enthaltene Wert muss größer oder gleich <minValue> sein.";
        case 21:
        case 33:
        case 45:
            return "Der im Feld '$<fieldName>$' enthaltene Wert muss kleiner oder gleich <maxValue> sein.";
        case 22:
        case 23:
            return "Feld '$<fieldName>$': Volle Geldbeträge dürfen keinen Punkt, Leerzeichen oder Komma enthalten.";
        case 24:
        case 36:
            return "Feld '$<fieldName>$': Unzulässiges Vorzeichen. Geldbeträge dürfen kein Vorzeichen enthalten.";
        case 25:
        case 26:
            return "Feld '$<fieldName>$': Unzulässiges Vorzeichen. Der Betrag 0 sowie positive Beträge dürfen kein Vorzeichen enthalten.";
        case 37:
        case 38:
            // With a comma filled in for the separator, this reads "Der Betrag 0,00".
            return "Feld '$<fieldName>$': Unzulässiges Vorzeichen. Der Betrag 0<decimalSeparator>00 sowie positive Beträge dürfen kein Vorzeichen enthalten.";
        case 49:
            return "Der im Feld '$<fieldName>$' enthaltene Wert darf nur '<trueValue>' (für Ja) oder '<falseValue>' (für Nein) sein.";
        case 50:
            return "Der im Feld '$<fieldName>$' enthaltene Wert darf nur '<trueValue>' (für Ja) sein.";
        default:
            return DefaultFehlerLookup::getFormalenFehlertext(fehlerId);
    }
}

const PamoFehlerLookup& getPamoFehlerLookup() {
    // Initialised once even when several threads make the first call.
    static const PamoFehlerLookup lookup;
    return lookup;
}

}  // namespace sarvekrules_42_0
