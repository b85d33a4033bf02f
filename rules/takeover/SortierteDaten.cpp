#include "rules/takeover/SortierteDaten.h"

#include <stdexcept>

#include "rules/check/Sorter.h"
#include "rules/interfaces/IDaten.h"
#include "rules/interfaces/IErgebnis.h"
#include "rules/interfaces/ILogger.h"
#include "rules/takeover/ZeigerParameter.h"

namespace sarvekrules_42_0 {

namespace {

// The element as T; a null pointer is refused with the same message.
template <typename T>
T pflichtZeiger(const boost::any& element, const char* meldung) {
    return zeigerParameter<T>(element, meldung, meldung);
}

}  // namespace

boost::any sortiereDaten(const IMetaDataValidierung& meta, const std::vector<boost::any>& params) {
    if (params.size() < 2) {
        throw std::runtime_error(
            "To sort data, at least 2 parameters have to be specified (IDaten *, IErgebnis *). Additionally an "
            "optional Logger can be specified.");
    }
    const auto* daten = pflichtZeiger<const IDaten*>(
        params[0], "The first parameter for sorting must be the data to sort (IDaten*).");
    auto* ergebnis =
        pflichtZeiger<IErgebnis*>(params[1],
                                  "The second parameter for sorting must be an IErgebnis* taking "
                                  "possible errors.");
    const ILogger* logger = nullptr;
    if (params.size() > 2) {
        const auto* wert = boost::any_cast<const ILogger*>(&params[2]);
        if (wert == nullptr) {
            throw std::runtime_error("The third parameter for sorting must be a logger (ILogger*).");
        }
        logger = *wert;
    }
    StandardSorter sorter(&meta);
    return sorter.sortiere(daten, ergebnis, logger);
}

}  // namespace sarvekrules_42_0
