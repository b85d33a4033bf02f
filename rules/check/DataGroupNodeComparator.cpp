#include "rules/check/DataGroupNodeComparator.h"

#include "rules/formats/IFormatDefinition.h"
#include "rules/interfaces/IMetaDataValidierung.h"
#include "rules/meta/FehlerhafteCodeerzeugung.h"

namespace sarvekrules_42_0 {

DataGroupNodeComparator::DataGroupNodeComparator(std::string gruppenPfad,
                                                 const std::vector<std::pair<std::string, SortOrder>>* felder,
                                                 const IMetaDataValidierung* meta)
    : gruppenPfad(std::move(gruppenPfad)), meta(meta) {
    for (const auto& [feld, order] : *felder) {
        sortFelder.push_back({this->gruppenPfad + "/" + feld, order == SORT_AUFSTEIGEND, nullptr});
    }
}

const IFormatDefinition& DataGroupNodeComparator::formatVon(const SortFeld& feld) const {
    if (feld.format == nullptr) {
        feld.format = meta->getFormatDefinition(meta->getUniqueName(feld.pfad));
        if (feld.format == nullptr) {
            throw fehlerhafteCodeerzeugung("das Sortierfeld " + feld.pfad + " hat kein Format");
        }
    }
    return *feld.format;
}

bool DataGroupNodeComparator::operator()(const DataGroupNode& a, const DataGroupNode& b) const {
    for (const SortFeld& feld : sortFelder) {
        const int c = vergleicheFeld(feld, a, b);
        if (c != 0) {
            return c < 0;
        }
    }
    return a.getIndex() < b.getIndex();
}

int DataGroupNodeComparator::vergleicheFeld(const SortFeld& feld, const DataGroupNode& a,
                                            const DataGroupNode& b) const {
    const auto fa = a.getFelder().find(feld.pfad);
    const auto fb = b.getFelder().find(feld.pfad);
    const bool hatA = fa != a.getFelder().end();
    const bool hatB = fb != b.getFelder().end();
    if (hatA && hatB) {
        const IFormatDefinition& format = formatVon(feld);
        return feld.aufsteigend ? format.compareValues(fa->second.getWert(), fb->second.getWert())
                                : format.compareValues(fb->second.getWert(), fa->second.getWert());
    }
    if (hatA != hatB) {
        return hatA ? -1 : 1;
    }
    return 0;
}

}  // namespace sarvekrules_42_0
