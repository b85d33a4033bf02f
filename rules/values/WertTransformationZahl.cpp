/*
 * Carries numbers between fields that may differ in decimal separator and decimal places. The
 * arithmetic kinds parse the value with '.' as separator, round or negate it as a rational number
 * and print it, while NONE works on the text and at most pads zeros. All paths but the error meet
 * at the end, where the switch can replace a negative result by zero and commas become the
 * target's separator.
 */
#include <stdexcept>

#include "rules/base/RationalNumber.h"
#include "rules/base/TextHelper.h"
#include "rules/base/ZahlText.h"
#include "rules/values/FeldEigenschaft.h"
#include "rules/values/WertTransformationen.h"

namespace sarvekrules_42_0 {

namespace {

// Throws instead of letting the text "Ungueltiger Wert" reach a field.
const RationalNumber& gueltig(const RationalNumber& zahl, const std::string& wert) {
    if (zahl.isWertUngueltig()) {
        throw std::runtime_error("Der Wert '" + wert + "' kann nicht als Zahl uebertragen werden.");
    }
    // Hands back the very reference it was given, so when a temporary is checked, the result must
    // be used within the same expression.
    return zahl;
}

std::size_t zeichenNach(const std::string& text, char trenner) {
    const std::size_t pos = text.find(trenner);
    // "12,345" with ',' gives 6 - 2 - 1 = 3; a text without the separator gives 0.
    return pos == std::string::npos ? 0 : text.size() - pos - 1;
}

}  // namespace

bool isZahlFeld(const IMetaFeld& feld) {
    const std::string typ = feldEigenschaft<std::string>(feld, "Feldtyp");
    return typ == "Zahl" || typ == "GeldBetragMitCent" || typ == "GeldBetragOhneCent";
}

// Pads but never cuts: for n = 2 and ',' "7" becomes "7,00", "1,5" becomes "1,50" and "1,234"
// stays. A separator already in the text is kept, and trenner is used only when there is none.
std::string mitNachkommastellen(const std::string& text, int n, char trenner) {
    if (n < 1) {
        return text;
    }
    std::string ergebnis = text;
    std::size_t pos = ergebnis.find('.');
    if (pos == std::string::npos) {
        pos = ergebnis.find(',');
    }
    std::size_t vorhanden = 0;
    if (pos == std::string::npos) {
        ergebnis += trenner;
    } else {
        vorhanden = ergebnis.size() - pos - 1;
    }
    if (vorhanden < static_cast<std::size_t>(n)) {
        ergebnis.append(static_cast<std::size_t>(n) - vorhanden, '0');
    }
    return ergebnis;
}

WertTransformationZahl::WertTransformationZahl()
    : arten_{RUNDEN,
             AUFRUNDEN,
             ABRUNDEN,
             VORZEICHEN_WECHSEL,
             AUFRUNDEN_UND_VORZEICHEN_WECHSEL,
             ABRUNDEN_UND_VORZEICHEN_WECHSEL,
             RUNDEN_UND_VORZEICHEN_WECHSEL,
             NONE} {}

void WertTransformationZahl::transform(std::string& out, const std::string& wert,
                                       const KonvertierungsInformation& info, const IMetaFeld& quelle,
                                       const IMetaFeld& ziel) const {
    const bool zielIstZahl = isZahlFeld(ziel);
    // The decimal properties are read from number fields only; for other targets both counts stay
    // 0.
    const int n = zielIstZahl ? feldEigenschaft<int>(ziel, "Nachkommastellen") : 0;
    const int m = zielIstZahl ? feldEigenschaft<int>(ziel, "MaxNachkommastellen") : 0;
    const char q = feldEigenschaft<char>(quelle, "DezimalTrenner");
    const char z = feldEigenschaft<char>(ziel, "DezimalTrenner");
    const RationalNumber r(replaceChar(wert, q, '.'));
    const RationalNumber minusEins(-1);

    std::string text;
    const KonvertierungsArt art = info.getKonvertierungsArt();
    switch (art) {
        case RUNDEN:
        case AUFRUNDEN:
        case ABRUNDEN: {
            // Relies on RUNDEN, AUFRUNDEN and ABRUNDEN having the enum values 0, 1 and 2, which
            // serve directly as the rounding mode. Renumbering the enum would change the rounding.
            const int mode = static_cast<int>(art);
            text = gueltig(gueltig(r, wert).runde(0, mode), wert).toString(n, mode);
            break;
        }
        case AUFRUNDEN_UND_VORZEICHEN_WECHSEL:
        case ABRUNDEN_UND_VORZEICHEN_WECHSEL:
        case RUNDEN_UND_VORZEICHEN_WECHSEL: {
            // The combined kinds have the values 5, 6 and 7, so each is mapped to its mode by
            // hand.
            const int mode = art == AUFRUNDEN_UND_VORZEICHEN_WECHSEL  ? 1
                             : art == ABRUNDEN_UND_VORZEICHEN_WECHSEL ? 2
                                                                      : 0;
            // Rounds first and negates afterwards. The order matters for directed rounding: if up
            // means towards the larger number, 2.3 gives 3 and then -3, while negating first would
            // give -2.
            const RationalNumber gewechselt = gueltig(gueltig(r, wert).runde(0, mode), wert) * minusEins;
            text = gueltig(gewechselt, wert).toString(n, mode);
            break;
        }
        case VORZEICHEN_WECHSEL: {
            int stellen = n;
            // A target with no required decimals takes over the source's count, capped at its
            // maximum: "12,345" with m = 2 gives 3, then 2. For a non-number target m is merely
            // the default 0, so the cap is skipped, or the decimals would be lost.
            if (n == 0 && wert.find(q) != std::string::npos) {
                stellen = static_cast<int>(zeichenNach(wert, q));
                if (zielIstZahl && stellen > m) {
                    stellen = m;
                }
            }
            const RationalNumber gewechselt = gueltig(r, wert) * minusEins;
            text = entferneNachkommaNullen(gueltig(gewechselt, wert).toString(stellen, 0), n);
            break;
        }
        // Reached only by calling transform() directly, since apply() answers constants earlier.
        // Here the constant also passes through the steps after the switch.
        case KONSTANTE_ZUORDNUNG:
            text = info.getKonstante();
            break;
        case NONE:
            // A value without decimals gets the target's own separator, so that
            // the target's format accepts it.
            text = mitNachkommastellen(replaceChar(wert, q, z), n, z);
            break;
        default:
            throw std::runtime_error("Konvertierungsart '" + toString(static_cast<int>(art)) +
                                     "' fuer Quellfelder vom Typ Zahl und GeldBetrag nicht erlaubt.");
    }
    // Looks at the finished text, so the sign after a change of sign decides: "-3,50" with n = 2
    // and ',' becomes "0,00".
    if (info.getZusatzFlag() && text.find('-') != std::string::npos) {
        text = mitNachkommastellen("0", n, z);
    }
    out = replaceChar(text, ',', z);
}

}  // namespace sarvekrules_42_0
