#include "rules/check/Sorter.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>

#include "rules/check/CheckCommand.h"
#include "rules/check/DataGroupNodeComparator.h"
#include "rules/check/IValidatorIntern.h"
#include "rules/interfaces/IDaten.h"
#include "rules/interfaces/IMetaDataValidierung.h"
#include "rules/meta/DatenImpl.h"
#include "rules/meta/PamoErgebnisImpl.h"
#include "rules/meta/PamoLoggerImpl.h"

namespace sarvekrules_42_0 {

const IDaten* AbstractSorter::sortiere(const IDaten* daten, IErgebnis* ergebnis, const ILogger* logger) {
    const SortInfo& info = getSortInfo(daten, ergebnis, logger);
    if (!pruefeDaten(info, daten, ergebnis, logger)) {
        return daten;
    }
    DataGroupMap baum;
    baueDatenBaum(*daten, *meta, baum);
    delete daten;
    bearbeiteBaum(baum);
    ordneGruppen(info, baum);
    return erzeugeDatenAusBaum(baum).release();
}

void AbstractSorter::ordneGruppen(const SortInfo& info, DataGroupMap& map) {
    for (auto& eintrag : map) {
        const auto felder = info.find(eintrag.first);
        if (felder != info.end() && !felder->second.empty()) {
            std::vector<DataGroupNode>& liste = eintrag.second;
            const DataGroupNodeComparator vergleich(eintrag.first, &felder->second, meta);
            std::sort(liste.begin(), liste.end(), std::cref(vergleich));
            nummeriereNeu(eintrag);
        }
        for (DataGroupNode& gruppe : eintrag.second) {
            ordneGruppen(info, gruppe.getKinder());
        }
    }
}

const SortInfo& StandardSorter::getSortInfo(const IDaten*, IErgebnis*, const ILogger*) {
    return meta->getSortInfo();
}

bool StandardSorter::pruefeDaten(const SortInfo& info, const IDaten* daten, IErgebnis* ergebnis,
                                 const ILogger* logger) {
    if (info.empty()) {
        return false;
    }
    ValidatorInternDummy dummy;
    // The check neither changes the data nor the logger; its interfaces
    // are not const.
    PamoLoggerImpl pamoLogger(const_cast<ILogger*>(logger));
    PamoErgebnisImpl pamoErgebnis(ergebnis);
    CheckCommand pruefung(&dummy, meta, &pamoLogger, const_cast<IDaten*>(daten));
    pruefung.pruefeFormal(nullptr, &pamoErgebnis);
    // Entries that stood in the sink before count too.
    return static_cast<int32_t>(pamoErgebnis.getAnzahl(1) + pamoErgebnis.getAnzahl(0)) < 1;
}

void StandardSorter::nummeriereNeu(DataGroupMap::value_type& eintrag) {
    int index = 1;
    for (DataGroupNode& gruppe : eintrag.second) {
        gruppe.setIndex(index++);
    }
}

}  // namespace sarvekrules_42_0
