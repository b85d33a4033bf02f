#include "rules/functions/DatumAusText.h"

#include <stdexcept>

#include "rules/dates/DatumGrenze.h"
#include "rules/dates/DatumHelfer.h"
#include "rules/dates/DatumParser.h"
#include "rules/functions/RuntimeController.h"
#include "rules/functions/WertZugriff.h"
#include "rules/interfaces/IMetaDataValidierung.h"

namespace sarvekrules_42_0 {

ZUVDate datumAusText(const std::string& text, const std::string& muster, int jahr) {
    if (text.empty()) {
        return ZUVDate::OHNE_WERT;
    }
    DatumParser parser(text, muster);
    return ZUVDate(tryParseDatum(parser, jahr), false, false);
}

ZUVDate datumMitMuster(const ZUVString& wert, const std::string& muster, bool anfang, int jahr) {
    if (wert.isUnvollstaendig() || wert.isUngueltig()) {
        return ZUVDate(boost::posix_time::not_a_date_time, wert.isUnvollstaendig(), wert.isUngueltig());
    }
    DatumParser parser(wert.getWert(), muster);
    if (parser.isJahrUnbekannt()) {
        return ZUVDate::UNGUELTIG;
    }
    const DatumGrenze& grenze = DatumGrenze::fromBool(anfang);
    // Unknown parts written as zeros, then parts the pattern lacks. The last
    // day of the month is read from the text itself, which need not fit the
    // pattern: a month or year outside the calendar makes it no date.
    try {
        parser.setMonatUndErgaenzeTag(grenze);
    } catch (const std::out_of_range&) {
        return ZUVDate::OHNE_WERT;
    }
    return ZUVDate(tryParseDatum(parser, grenze, jahr), false, false);
}

ZUVDate datumAusText(RuntimeController& ctx, const std::string& text, const std::string& muster) {
    return datumAusText(text, muster, ctx.getMetaDaten().getVZFuerDatumsErgaenzung());
}

ZUVDate datumMitMuster(RuntimeController& ctx, const RtInternalIdentifier& feld, const std::string& muster,
                       bool anfang) {
    return datumMitMuster(getStringWert(ctx, feld), muster, anfang,
                          ctx.getMetaDaten().getVZFuerDatumsErgaenzung());
}

}  // namespace sarvekrules_42_0
