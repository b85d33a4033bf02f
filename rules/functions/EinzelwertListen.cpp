/*
 * Compares the value of one field occurrence with a list and answers in three values. The number
 * tests fetch the raw text and build a number from it, while the text tests fetch a string value
 * that carries its own state. The overloads with a context build the identifier first and then
 * call the plain form. An occurrence without value gives FALSCH in the positive and in the negated
 * test, so the two are not complements of each other.
 */
#include "rules/functions/EinzelwertListen.h"

#include <string>

#include "rules/functions/WertZugriff.h"

namespace sarvekrules_42_0 {

namespace {

bool istUnsicher(const ZUVRationalNumber& zahl) {
    return zahl.getFlag2() || zahl.getFlag3();
}

}  // namespace

ValidationResult zahlInListe(RuntimeController& ctx, const RtInternalIdentifier& feld,
                             const std::set<ZUVRationalNumber>& zahlen) {
    const std::string roh = getRohWert(ctx, feld);
    if (roh.empty()) {
        return FALSCH;
    }
    const ZUVRationalNumber wert(roh);
    for (const ZUVRationalNumber& element : zahlen) {
        // An equal element that carries a flag proves nothing, so the scan passes over it and goes
        // on.
        if (element == wert && !element.isUngueltig() && !istUnsicher(element)) {
            return WAHR;
        }
    }
    return FALSCH;
}

ValidationResult zahlNichtInListe(RuntimeController& ctx, const RtInternalIdentifier& feld,
                                  const std::set<ZUVRationalNumber>& zahlen) {
    const std::string roh = getRohWert(ctx, feld);
    if (roh.empty()) {
        return FALSCH;
    }
    const ZUVRationalNumber wert(roh);
    // An uncertain element is only noted, because a later one may still force FALSCH. With 5
    // flagged, then 7 plain in the list and the value 7, the first sets the mark and the second
    // gives FALSCH.
    bool unsicher = false;
    for (const ZUVRationalNumber& element : zahlen) {
        if (element.isUngueltig()) {
            return FALSCH;
        }
        if (istUnsicher(element)) {
            unsicher = true;
        } else if (element == wert) {
            return FALSCH;
        }
    }
    // An empty list leaves the mark unset and so gives WAHR for an occurrence with a value.
    return unsicher ? NICHT_AUSWERTBAR : WAHR;
}

ValidationResult textInListe(RuntimeController& ctx, const RtInternalIdentifier& feld,
                             const std::set<ZUVString>& werte) {
    const ZUVString wert = getStringWert(ctx, feld);
    return wert.hasWert() && werte.count(wert) != 0 ? WAHR : FALSCH;
}

ValidationResult textNichtInListe(RuntimeController& ctx, const RtInternalIdentifier& feld,
                                  const std::set<ZUVString>& werte) {
    const ZUVString wert = getStringWert(ctx, feld);
    if (!wert.hasWert() || werte.count(wert) != 0) {
        return FALSCH;
    }
    // The first flagged element in set order decides here: an incomplete one ends the loop at
    // once, whereas zahlNichtInListe reads on.
    for (const ZUVString& element : werte) {
        if (element.isUngueltig()) {
            return FALSCH;
        }
        if (element.isUnvollstaendig()) {
            return NICHT_AUSWERTBAR;
        }
    }
    return WAHR;
}

ValidationResult zahlInListe(RuntimeController& ctx, const IterationState& kontext,
                             const FeldIndexTemplate& t, const std::set<ZUVRationalNumber>& zahlen) {
    return zahlInListe(ctx, erzeugeIdentifier(kontext, t), zahlen);
}

ValidationResult zahlNichtInListe(RuntimeController& ctx, const IterationState& kontext,
                                  const FeldIndexTemplate& t, const std::set<ZUVRationalNumber>& zahlen) {
    return zahlNichtInListe(ctx, erzeugeIdentifier(kontext, t), zahlen);
}

ValidationResult textInListe(RuntimeController& ctx, const IterationState& kontext,
                             const FeldIndexTemplate& t, const std::set<ZUVString>& werte) {
    return textInListe(ctx, erzeugeIdentifier(kontext, t), werte);
}

ValidationResult textNichtInListe(RuntimeController& ctx, const IterationState& kontext,
                                  const FeldIndexTemplate& t, const std::set<ZUVString>& werte) {
    return textNichtInListe(ctx, erzeugeIdentifier(kontext, t), werte);
}

}  // namespace sarvekrules_42_0
