/*
 * Delegates all rounding to ZUVRationalNumber. The overloads that take an identifier first read
 * the occurrence's number with getZahlWert, the sole use of the controller here; the others leave
 * their controller parameter unnamed and unused.
 */
#include "rules/functions/ZahlFunktionen.h"

#include "rules/functions/WertZugriff.h"

namespace sarvekrules_42_0 {

ZUVRationalNumber aufrunden(RuntimeController&, const ZUVRationalNumber& wert, int stellen) {
    return wert.aufrunden(stellen);
}

ZUVRationalNumber runden(RuntimeController&, const ZUVRationalNumber& wert, int stellen) {
    return wert.runden(stellen);
}

ZUVRationalNumber aufrunden(RuntimeController& ctx, const RtInternalIdentifier& feld, int stellen) {
    return getZahlWert(ctx, feld).aufrunden(stellen);
}

ZUVRationalNumber runden(RuntimeController& ctx, const RtInternalIdentifier& feld, int stellen) {
    return getZahlWert(ctx, feld).runden(stellen);
}

}  // namespace sarvekrules_42_0
