/*
 * Turns the stored text of an occurrence into typed values and classifies such values for the
 * rules. Presence is settled first, then the text is built, and numbers and dates are derived from
 * that text, so absent and empty occurrences stay distinguishable through every checked
 * conversion. The predicates at the end look only at the state of a value and ignore the context.
 */
#include "rules/functions/WertZugriff.h"

#include "rules/check/CheckState.h"
#include "rules/check/FeldIndexTemplate.h"
#include "rules/check/IdentifierAusTemplate.h"
#include "rules/check/Vorhandensein.h"
#include "rules/dates/DatumGrenze.h"
#include "rules/dates/DatumHelfer.h"
#include "rules/dates/DatumParser.h"
#include "rules/formats/FormatDefinitionDatum.h"
#include "rules/formats/ZahlAusFeldwert.h"
#include "rules/functions/RuntimeController.h"
#include "rules/interfaces/IMetaDataValidierung.h"

namespace sarvekrules_42_0 {

namespace {

ZUVString alsText(const std::string& wert) {
    return wert.empty() ? ZUVString::UNVOLLSTAENDIG : ZUVString(wert, false, false);
}

ZUVRationalNumber alsZahl(RuntimeController& ctx, const ZUVString& text, const std::string& feld) {
    return zahlAusFeldwert(text, ctx.getMetaDaten().getFormatDefinition(feld));
}

}  // namespace

RtInternalIdentifier erzeugeIdentifier(const IterationState& kontext, const FeldIndexTemplate& t) {
    return identifierAusTemplate(t, kontext);
}

bool existiertWert(RuntimeController& ctx, const RtInternalIdentifier& id, bool streng) {
    // `streng` has an effect only where field names are not unique; with unique names both
    // settings give the same answer.
    return pruefeVorhanden(id, ctx.getCheckState(), streng && !ctx.getMetaDaten().isFeldnamenEindeutig());
}

ValidationResult istAusgefuellt(RuntimeController& ctx, const RtInternalIdentifier& id, bool streng) {
    if (!existiertWert(ctx, id, streng)) {
        return FALSCH;
    }
    // Present but without a value is neither yes nor no, so callers have to handle three results.
    return ctx.getCheckState().hatWert(id) ? WAHR : NICHT_AUSWERTBAR;
}

std::string getRohWert(RuntimeController& ctx, const RtInternalIdentifier& id) {
    return existiertWert(ctx, id, false) ? ctx.getCheckState().getWert(id) : std::string();
}

ZUVString getStringWert(RuntimeController& ctx, const RtInternalIdentifier& id) {
    if (!existiertWert(ctx, id, false)) {
        return ZUVString::UNGUELTIG;
    }
    return alsText(ctx.getCheckState().getWert(id));
}

ZUVString getStringWert(RuntimeController& ctx, const IterationState& kontext, const FeldIndexTemplate& t) {
    return getStringWert(ctx, erzeugeIdentifier(kontext, t));
}

ZUVRationalNumber getZahlWert(RuntimeController& ctx, const RtInternalIdentifier& id) {
    return alsZahl(ctx, getStringWert(ctx, id), id.getName());
}

ZUVRationalNumber getZahlWert(RuntimeController& ctx, const IterationState& kontext,
                              const FeldIndexTemplate& t) {
    return getZahlWert(ctx, erzeugeIdentifier(kontext, t));
}

// Nothing here turns an absent occurrence into UNGUELTIG, so the caller settles presence first, as
// summeDerProdukte does with existiertWert. An empty text still becomes UNVOLLSTAENDIG.
ZUVRationalNumber getZahlWertUngeprueft(RuntimeController& ctx, const RtInternalIdentifier& id) {
    return alsZahl(ctx, alsText(ctx.getCheckState().getWert(id)), id.getName());
}

ZUVDate getDatumWert(RuntimeController& ctx, const RtInternalIdentifier& id) {
    const ZUVString text = getStringWert(ctx, id);
    if (text.isUngueltig()) {
        return ZUVDate::UNGUELTIG;
    }
    if (text.isUnvollstaendig()) {
        return ZUVDate::UNVOLLSTAENDIG;
    }
    const IMetaDataValidierung& meta = ctx.getCheckState().getMetaDaten();
    const auto* format = dynamic_cast<const FormatDefinitionDatum*>(meta.getFormatDefinition(id.getName()));
    // The cast also yields null when the field has no format at all. Absent and empty occurrences
    // have already returned, so OHNE_WERT is given only for a field that holds text.
    if (format == nullptr) {
        return ZUVDate::OHNE_WERT;
    }
    DatumParser parser(text.getWert(), format->getDateFormat());
    // The parser has to know how to complete a partial date before it runs below.
    if (format->isTeilbekanntErlaubt()) {
        parser.setMonatUndErgaenzeTag(DatumGrenze::ANFANG);
    }
    return ZUVDate(tryParseDatum(parser, meta.getVZFuerDatumsErgaenzung()), false, false);
}

ZUVDate getDatumWert(RuntimeController& ctx, const IterationState& kontext, const FeldIndexTemplate& t) {
    return getDatumWert(ctx, erzeugeIdentifier(kontext, t));
}

bool istUngueltigOderUnvollstaendig(RuntimeController&, const ZUVValue& v) {
    return v.isUnvollstaendig() || v.isUngueltig();
}

bool istVollstaendigeZahl(RuntimeController&, const ZUVRationalNumber& v) {
    return !v.getFlag2() && !v.getFlag3() && !v.isUngueltig();
}

ValidationResult istWertVorhanden(RuntimeController&, const ZUVValue& v) {
    return v.hasWert() && !v.isUngueltig() && !v.isUnvollstaendig() ? WAHR : FALSCH;
}

// Not the opposite of istWertVorhanden: an invalid value is FALSCH in both. hasWert is tested
// first, so a value that is present yet incomplete counts as not empty.
ValidationResult istWertLeer(RuntimeController&, const ZUVValue& v) {
    if (v.hasWert() || v.isUngueltig()) {
        return FALSCH;
    }
    return v.isUnvollstaendig() ? NICHT_AUSWERTBAR : WAHR;
}

}  // namespace sarvekrules_42_0
