/*
 * Evaluates the single rule record REGELN[0] by comparing two amounts read through the
 * RuntimeController base, and hands a finding to the IErgebnis only when the comparison gives
 * FALSCH. Any other result goes back to the caller without a finding.
 */
#include "EinnahmenRegeln.h"

#include "EinnahmenDatenart.h"
#include "rules/base/ValidationLogger.h"
#include "rules/functions/Vergleiche.h"
#include "rules/functions/Vergleichsoperator.h"
#include "rules/functions/WertZugriff.h"
#include "rules/interfaces/IErgebnis.h"
#include "rules/meta/RtExternalIdentifier.h"

namespace eur {

using namespace sarvekrules_42_0;

namespace {
// Art of a finding that is an error.
const unsigned int FEHLER = 1;
}  // namespace

ValidationResult EinnahmenRegeln::pruefe(IErgebnis& ergebnis) {
    const RegelDeskriptor& regel = REGELN[0];
    // Must be set before the rule runs: meldeNichtAusgewertet reads it to name the rule in its log
    // line.
    aktuelleRegel = regel.name;
    const ValidationResult ergebnisDerRegel = ausgabenHoechstensEinnahmen();
    if (ergebnisDerRegel == FALSCH) {
        // The finding points at the field of the rule record, with the same indices {1, 1} and art
        // -2 as the identifiers the rule reads.
        const RtExternalIdentifier fehlerfeld(regel.fehlerfeld, {1, 1}, -2);
        ergebnis.addRegelErgebnis(regel.regelart, regel.fehlercode, &fehlerfeld, regel.fehlertext, FEHLER, {},
                                  {}, {});
    }
    return ergebnisDerRegel;
}

void EinnahmenRegeln::meldeNichtAusgewertet(const std::string& grund) {
    getLogger().regelNichtAusgewertet(aktuelleRegel, grund);
}

ValidationResult EinnahmenRegeln::ausgabenHoechstensEinnahmen() {
    const ZUVRationalNumber einnahmen = getZahlWert(*this, RtInternalIdentifier("Einnahmen", {1, 1}, -2));
    const ZUVRationalNumber ausgaben = getZahlWert(*this, RtInternalIdentifier("Ausgaben", {1, 1}, -2));
    return vergleiche(*this, Vergleichsoperator::KLEINER_GLEICH, ausgaben, einnahmen);
}

}  // namespace eur
