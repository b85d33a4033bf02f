/*
 * Compares the values of several occurrences with each other or with a table of the field's
 * format. Unfilled occurrences are passed over when looking for duplicates or for the pair of
 * texts, while the key check answers FALSCH as soon as a key or the value is not complete. Values
 * are read through WertZugriff, raw where bytes are compared and typed where the flags matter.
 */
#include "rules/functions/WerteFunktionen.h"

#include <optional>
#include <set>
#include <string>

#include "rules/check/FeldIndexTemplate.h"
#include "rules/formats/FormatDefinitionString.h"
#include "rules/functions/RuntimeController.h"
#include "rules/functions/Vorkommen.h"
#include "rules/functions/WertZugriff.h"
#include "rules/interfaces/IMetaDataValidierung.h"
#include "rules/meta/FehlerhafteCodeerzeugung.h"
#include "rules/meta/MetaFunktionen.h"

namespace sarvekrules_42_0 {

namespace {

// Bytes, not characters: a character encoded in several bytes uses up several of the four.
constexpr std::size_t VERGLICHENE_BYTES = 4;

bool istVollstaendigerText(const ZUVString& text) {
    return !text.isUnvollstaendig() && !text.isUngueltig() && text.hasWert();
}

}  // namespace

ValidationResult enthaeltDoppelteWerte(RuntimeController& ctx, const IterationState& kontext,
                                       const std::vector<FeldIndexTemplate>& felder) {
    if (felder.empty()) {
        return FALSCH;
    }
    // The first field decides for the whole list whether values are compared as numbers or as raw
    // texts.
    const bool alsZahl = istZahlFormat(felder.front().getFeldname(), &ctx.getMetaDaten());
    std::set<ZUVRationalNumber> zahlen;
    std::set<std::string> texte;
    bool gefiltert = false;
    ValidationResult ergebnis = FALSCH;
    besucheGefuellte(ctx, kontext, felder, false,
                     [&](const RtInternalIdentifier& feld, const FeldIndexTemplate& t) {
                         // The flag is updated before the comparison and never reset. With 5 from
                         // a plain template, 7 from a filtered walk and 5 from another plain one,
                         // the result is NICHT_AUSWERTBAR although both fives are unfiltered.
                         gefiltert = gefiltert || istGefilterterLauf(t);
                         bool neu = true;
                         if (alsZahl) {
                             // An invalid fraction equals nothing, not even another one.
                             const ZUVRationalNumber zahl = getZahlWert(ctx, feld);
                             neu = zahl.isWertUngueltig() || zahlen.insert(zahl).second;
                         } else {
                             neu = texte.insert(getRohWert(ctx, feld)).second;
                         }
                         if (!neu) {
                             ergebnis = gefiltert ? NICHT_AUSWERTBAR : WAHR;
                         }
                         // The first duplicate ends the walk, so later occurrences can no longer
                         // change the result.
                         return !neu;
                     });
    return ergebnis;
}

ValidationResult vierZeichenUngleich(RuntimeController& ctx, const IterationState& kontext,
                                     const std::vector<FeldIndexTemplate>& felder) {
    std::vector<std::string> werte;
    for (const FeldIndexTemplate& t : felder) {
        // Unfilled templates do not use up a place: the pair may come from the first and third
        // template if the second is empty.
        if (werte.size() == 2) {
            break;
        }
        const std::optional<RtInternalIdentifier> feld = aktuellesVorkommen(t, kontext);
        if (feld && istGefuellt(ctx, *feld)) {
            werte.push_back(getRohWert(ctx, *feld));
        }
    }
    // The size test has to come first, as it guards both element accesses. "ABCD12" followed by
    // "ABCD" gives FALSCH; "ABCD" followed by "ABCDE" gives WAHR, because the second text is not
    // cut.
    if (werte.size() < 2 || werte[1] == werte[0].substr(0, VERGLICHENE_BYTES)) {
        return FALSCH;
    }
    return WAHR;
}

ValidationResult wertPasstZuSchluesseln(RuntimeController& ctx, const IterationState& kontext,
                                        const std::vector<FeldIndexTemplate>& felder,
                                        const std::vector<ZUVString>& schluessel) {
    std::vector<std::string> texte;
    texte.reserve(schluessel.size());
    for (const ZUVString& s : schluessel) {
        // Keys are checked before the template is touched, so an incomplete key gives FALSCH even
        // when `felder` is empty.
        if (!istVollstaendigerText(s)) {
            return FALSCH;
        }
        texte.push_back(s.getWert());
    }
    const FeldIndexTemplate& t = felder.at(0);
    const ZUVString wert = getStringWert(ctx, kontext, t);
    if (!istVollstaendigerText(wert)) {
        return FALSCH;
    }
    const auto* format =
        dynamic_cast<const FormatDefinitionString*>(ctx.getMetaDaten().getFormatDefinition(t.getFeldname()));
    if (format == nullptr) {
        throw fehlerhafteCodeerzeugung("wertPasstZuSchluesseln ueber das Feld " + t.getFeldname() +
                                       " ohne Textformat");
    }
    std::set<std::string> werte;
    format->getWerteFuerKategorien(werte, texte);
    return werte.count(wert.getWert()) != 0 ? WAHR : FALSCH;
}

}  // namespace sarvekrules_42_0
