#include "rules/functions/TextFunktionen.h"

#include <string>
#include <utility>

#include "rules/base/RationalNumber.h"
#include "rules/base/Utf8Text.h"
#include "rules/functions/WertZugriff.h"
#include "utility/StringUtil.h"

namespace sarvekrules_42_0 {

namespace {

// A number that keeps only the text's two states.
ZUVRationalNumber zahlMitFlagsDes(const RationalNumber& wert, const ZUVString& text) {
    return ZUVRationalNumber(wert, text.isUngueltig(), text.isUnvollstaendig(), false, false);
}

}  // namespace

ZUVRationalNumber laenge(const ZUVString& text) {
    return zahlMitFlagsDes(RationalNumber(static_cast<long long>(utf8Length(text.getWert()))), text);
}

ZUVString teilText(const ZUVString& text, int von, int bis) {
    const std::string& wert = text.getWert();
    const bool ausserhalb =
        wert.empty() || von < 0 || von > bis || static_cast<std::size_t>(bis) > utf8Length(wert);
    std::string teil = ausserhalb ? std::string() : utf8Substring(wert, von, bis - von);
    return ZUVString(std::move(teil), text.isUnvollstaendig(), text.isUngueltig());
}

ZUVRationalNumber teilZahl(const ZUVString& text, int von, int bis) {
    const std::string teil = teilText(text, von, bis).getWert();
    return zahlMitFlagsDes(xarc::util::isAllDigits(teil) ? RationalNumber(teil) : RationalNumber(), text);
}

ZUVRationalNumber laenge(RuntimeController& ctx, const RtInternalIdentifier& feld) {
    return laenge(getStringWert(ctx, feld));
}

ZUVRationalNumber laenge(RuntimeController& ctx, const IterationState& kontext, const FeldIndexTemplate& t) {
    return laenge(getStringWert(ctx, kontext, t));
}

ZUVString teilText(RuntimeController& ctx, const RtInternalIdentifier& feld, int von, int bis) {
    return teilText(getStringWert(ctx, feld), von, bis);
}

ZUVRationalNumber teilZahl(RuntimeController& ctx, const RtInternalIdentifier& feld, int von, int bis) {
    return teilZahl(getStringWert(ctx, feld), von, bis);
}

}  // namespace sarvekrules_42_0
