#include "rules/formats/ZahlAusFeldwert.h"

#include "rules/formats/FormatDefinitionZahl.h"
#include "rules/values/ZUVString.h"

namespace sarvekrules_42_0 {

ZUVRationalNumber zahlAusFeldwert(const ZUVString& text, const IFormatDefinition* format) {
    const bool ohneWert = !text.hasWert();
    if (!text.isUngueltig() && !text.isUnvollstaendig()) {
        return ZUVRationalNumber(RationalNumber(text.getWert()), false, false, false, ohneWert);
    }
    bool kleiner = text.isUnvollstaendig();
    if (kleiner) {
        if (const auto* zahl = dynamic_cast<const FormatDefinitionZahl*>(format)) {
            kleiner = zahl->isVorzeichen();
        }
    }
    return ZUVRationalNumber(0, text.isUngueltig(), text.isUnvollstaendig(), kleiner, ohneWert);
}

}  // namespace sarvekrules_42_0
