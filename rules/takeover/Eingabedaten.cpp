#include "rules/takeover/Eingabedaten.h"

#include <algorithm>
#include <stdexcept>

#include "rules/base/TextHelper.h"
#include "rules/interfaces/IMetaDatenartVZApp.h"
#include "rules/interfaces/IMetaFeld.h"
#include "rules/interfaces/MetaEigenschaftsTypen.h"
#include "rules/meta/IdentifierOrdnung.h"
#include "rules/takeover/ZuordnungsFelder.h"

namespace sarvekrules_42_0 {

void pruefeEingabedaten(const std::map<RtInternalIdentifier, std::string>& felder,
                        const IMetaDatenartVZApp* metaDaten) {
    for (const auto& [id, wert] : felder) {
        const std::string& name = id.getName();
        if (isNurLeerraum(wert)) {
            throw std::runtime_error(
                "Fuer das Feld " + name + " wurde ein ungueltiger Wert uebergeben. " +
                "Der Leerstring und nur aus Leerzeichen bestehende Werte sind nicht erlaubt.");
        }
        const IMetaFeld* feld = holeMetaFeld(name, metaDaten);
        if (feld == nullptr) {
            throw std::runtime_error("Feld " + name + " unbekannt.");
        }
        const std::size_t erwartet =
            liesEigenschaft<MetaDatenartVZAppTypen::Feldnamen_Eindeutig>(*metaDaten, "Feldnamen_Eindeutig")
                ? 2
                : static_cast<std::size_t>(std::count(name.begin(), name.end(), '/'));
        if (id.getIndexListe().size() != erwartet) {
            throw std::runtime_error("Anzahl der Indizes fuer Feld " + name + " muss " +
                                     std::to_string(erwartet) + " sein.");
        }
        feld->getWertParams("Validierung", {boost::any(wert)});
    }
}

}  // namespace sarvekrules_42_0
