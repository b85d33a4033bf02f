#include "rules/functions/BereichFunktionen.h"

#include <optional>
#include <string>

#include "rules/check/CheckState.h"
#include "rules/dates/DatumGrenze.h"
#include "rules/dates/DatumHelfer.h"
#include "rules/dates/DatumParser.h"
#include "rules/formats/FormatDefinitionDatumBereich.h"
#include "rules/functions/DatumBereich.h"
#include "rules/functions/RegelLaufParameter.h"
#include "rules/functions/RuntimeController.h"
#include "rules/functions/Vorkommen.h"
#include "rules/functions/WertZugriff.h"
#include "rules/interfaces/IMetaDataValidierung.h"
#include "rules/meta/FehlerhafteCodeerzeugung.h"
#include "rules/values/DarstellungsKonverter.h"

namespace sarvekrules_42_0 {

namespace {

using boost::posix_time::not_a_date_time;

ZUVDate bereichsDatum(RuntimeController& ctx, const RtInternalIdentifier& feld, const DatumGrenze& grenze) {
    const ZUVString wert = getStringWert(ctx, feld);
    if (!wert.hasWert()) {
        return ZUVDate(not_a_date_time, wert.isUnvollstaendig(), wert.isUngueltig());
    }
    const IMetaDataValidierung& meta = ctx.getMetaDaten();
    const auto* format =
        dynamic_cast<const FormatDefinitionDatumBereich*>(meta.getFormatDefinition(feld.getName()));
    if (format == nullptr) {
        return ZUVDate::OHNE_WERT;
    }
    const int jahr = meta.getVZFuerDatumsErgaenzung();
    const DarstellungsKonverter konverter(meta.getDezimaltrenner(), ctx.getLaufParameter().darstellung, jahr);
    const std::string& muster = format->getDateFormat();
    std::vector<DatumParser> parser;
    parseDatumBereich(wert.getWert(), format->getBereichParameterText(), muster,
                      konverter.isDatumKonvertierbar(muster), jahr, format->getBereichParameterZahl(),
                      parser);
    return ZUVDate(tryParseDatum(parser.at(static_cast<std::size_t>(grenze.getWert())), grenze, jahr), false,
                   false);
}

// Throws when either date is missing.
DatumBereich bereichVon(RuntimeController& ctx, const RtInternalIdentifier& feld) {
    return DatumBereich(bereichBeginn(ctx, feld).getDatum(), bereichEnde(ctx, feld).getDatum(),
                        ctx.getLogger());
}

}  // namespace

ZUVDate bereichBeginn(RuntimeController& ctx, const RtInternalIdentifier& feld) {
    return bereichsDatum(ctx, feld, DatumGrenze::ANFANG);
}

ZUVDate bereichEnde(RuntimeController& ctx, const RtInternalIdentifier& feld) {
    return bereichsDatum(ctx, feld, DatumGrenze::ENDE);
}

ValidationResult bereicheUeberschneidenSich(RuntimeController& ctx, const IterationState& kontext,
                                            const std::vector<FeldIndexTemplate>& felder) {
    std::vector<DatumBereich> bereiche;
    bool gefiltert = false;
    ValidationResult ergebnis = FALSCH;
    besucheGefuellte(ctx, kontext, felder, false,
                     [&](const RtInternalIdentifier& feld, const FeldIndexTemplate& t) {
                         DatumBereich bereich = bereichVon(ctx, feld);
                         gefiltert = gefiltert || istGefilterterLauf(t);
                         if (ueberschneidetEinen(bereich, bereiche)) {
                             ergebnis = gefiltert ? NICHT_AUSWERTBAR : WAHR;
                             return true;
                         }
                         bereiche.push_back(std::move(bereich));
                         return false;
                     });
    return ergebnis;
}

ValidationResult bereichUeberschneidetEinen(RuntimeController& ctx, const IterationState& kontext,
                                            const std::vector<FeldIndexTemplate>& feld,
                                            const std::vector<FeldIndexTemplate>& felder) {
    if (feld.empty()) {
        throw fehlerhafteCodeerzeugung("Leere Feldliste in bereichUeberschneidetEinen");
    }
    const std::optional<RtInternalIdentifier> eigenes = aktuellesVorkommen(feld.front(), kontext);
    if (!eigenes || !istGefuellt(ctx, *eigenes)) {
        return FALSCH;
    }
    const DatumBereich bereich = bereichVon(ctx, *eigenes);
    ValidationResult ergebnis = FALSCH;
    besucheGefuellte(ctx, kontext, felder, true,
                     [&](const RtInternalIdentifier& anderes, const FeldIndexTemplate& t) {
                         if (!bereich.ueberschneidet(bereichVon(ctx, anderes))) {
                             return false;
                         }
                         ergebnis = istGefilterterLauf(t) ? NICHT_AUSWERTBAR : WAHR;
                         return true;
                     });
    return ergebnis;
}

}  // namespace sarvekrules_42_0
