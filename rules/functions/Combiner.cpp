#include "rules/functions/Combiner.h"

#include "rules/formats/FormatDefinitionZahl.h"

namespace sarvekrules_42_0 {

ZUVString FirstValueCombinerString::result(bool) const {
    return wert;
}

void FirstValueCombinerString::add(const ZUVString& neu, const IFormatDefinition*, bool) {
    if (suchend && !neu.getWert().empty()) {
        wert = neu;
        suchend = false;
    }
}

ZUVDate FirstValueCombinerDate::result(bool filterBeteiligt) const {
    if (ungueltigGesehen) {
        return ZUVDate::UNGUELTIG;
    }
    return ZUVDate(datum, unvollstaendigGesehen || filterBeteiligt || (datum.is_not_a_date_time() && fehlt),
                   false);
}

void FirstValueCombinerDate::add(const ZUVDate& wert, const IFormatDefinition*, bool) {
    if (!datum.is_not_a_date_time()) {
        return;
    }
    unvollstaendigGesehen = unvollstaendigGesehen || wert.isUnvollstaendig();
    ungueltigGesehen = ungueltigGesehen || wert.isUngueltig();
    if (wert.hasWert()) {
        datum = wert.getDatum();
    }
}

namespace DateCombiner {

ZUVDate DateCombiner::result(bool filterBeteiligt) const {
    return filterBeteiligt || fehlt ? akku.alsUnvollstaendig() : akku;
}

void DateCombiner::add(const ZUVDate& wert, const IFormatDefinition*, bool) {
    akku = combine(wert);
}

}  // namespace DateCombiner

namespace NumberCombiner {

ZUVRationalNumber NumberCombiner::result(bool filterBeteiligt) const {
    if (filterBeteiligt) {
        return ZUVRationalNumber(akku.getWert(), false, true, true, false);
    }
    if (fehlt) {
        return ZUVRationalNumber(akku.getWert(), false, leer || missingMayIncrease(),
                                 leer || fehltKannVerkleinern, false);
    }
    return akku;
}

void NumberCombiner::add(const ZUVRationalNumber& wert, const IFormatDefinition* format,
                         bool fehlendErkennen) {
    // The values read for empty or invalid occurrences: 0 with a direction
    // or the invalid flag.
    const bool alsFehlend = fehlendErkennen && wert.getWert() == RationalNumber(0) &&
                            (wert.isUngueltig() || wert.getFlag2() || wert.getFlag3());
    if (alsFehlend) {
        markMissing(format);
        return;
    }
    akku = combine(wert);
    leer = false;
}

void NumberCombiner::markMissing(const IFormatDefinition* format) {
    fehlt = true;
    if (!fehltKannVerkleinern) {
        fehltKannVerkleinern = missingMayDecrease(format);
    }
}

bool SummeCombiner::missingMayDecrease(const IFormatDefinition* format) const {
    const auto* zahl = dynamic_cast<const FormatDefinitionZahl*>(format);
    return zahl == nullptr || zahl->isVorzeichen();
}

}  // namespace NumberCombiner

}  // namespace sarvekrules_42_0
