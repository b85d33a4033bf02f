#include "rules/takeover/EinsZuEinsUebernahme.h"

#include <map>
#include <memory>
#include <stdexcept>
#include <string>

#include "rules/interfaces/IDaten.h"
#include "rules/interfaces/IDefdatenSteuernummer.h"
#include "rules/interfaces/IIdentifier.h"
#include "rules/interfaces/IMetaDataValidierung.h"
#include "rules/interfaces/IMetaFeld.h"
#include "rules/interfaces/MetaEigenschaftsTypen.h"
#include "rules/meta/MetaDatenartVZApp.h"
#include "rules/meta/MetaFeld.h"
#include "rules/meta/MetaZuordnung.h"
#include "rules/takeover/ZeigerParameter.h"
#include "rules/takeover/ZuordnungsAntwort.h"
#include "rules/takeover/ZuordnungsZugriff.h"

namespace sarvekrules_42_0 {

namespace {

using Rest = std::map<const IIdentifier*, std::string>;

// Type first, then null where null is refused.
template <typename T>
T parameter(const boost::any& wert, const std::string& meldung, bool nullErlaubt) {
    return zeigerParameter<T>(wert, meldung, nullErlaubt ? nullptr : PARAMETER_NICHT_NULL);
}

void pruefeAnzahl(const std::vector<boost::any>& params, std::size_t anzahl, const std::string& meldung) {
    if (params.size() != anzahl) {
        throw std::runtime_error(meldung);
    }
    for (const boost::any& p : params) {
        if (p.empty()) {
            throw std::runtime_error(PARAMETER_NICHT_NULL);
        }
    }
}

std::string typMeldung(const char* ordinal, const char* typ) {
    return std::string("Der ") + ordinal + " zusaetzlich zum Schluessel uebergebene Parameter muss vom Typ " +
           typ + " sein.";
}

bool istNichtUebernehmbar(const IIdentifier& id, const std::string& wert, const MetaDatenartVZApp& datenart,
                          const IDefdatenSteuernummer* defdaten) {
    const auto* feld = boost::any_cast<const IMetaFeld*>(datenart.getWertParams("MetaFeld", {id.getName()}));
    if (feld == nullptr) {
        return true;
    }
    try {
        feld->getWertParams(MetaFeld::KEY_Validierung, {boost::any(wert), boost::any(defdaten)});
    } catch (const std::runtime_error&) {
        return true;
    }
    const auto& maxIndices = liesEigenschaft<MetaFeldTypen::MaxIndices>(*feld, MetaFeld::KEY_MaxIndices);
    const std::vector<int>& indizes = id.getIndexListe();
    if (indizes.size() != maxIndices.size()) {
        return true;
    }
    for (std::size_t k = 0; k < indizes.size(); ++k) {
        if (indizes[k] < 1 || indizes[k] > maxIndices[k]) {
            return true;
        }
    }
    const IMetaDataValidierung& meta = *datenart.getMetaDataValidierung();
    const std::string& name = id.getName();
    const int maxUsb =
        meta.getMaxUsbFuerVordruck(!name.empty() && name[0] == '/' ? meta.getUniqueName(name) : name);
    const int art = id.getArt();
    return maxUsb == -2 ? art != -2 : art < 1 || art > maxUsb;
}

// Each assignment is owned here until the whole answer stands, so that a
// failure leaves nothing behind and the caller receives nothing half-built.
boost::any uebernehmeWerte(const IDaten& daten, const MetaDatenartVZApp& datenart, Rest& rest,
                           const IDefdatenSteuernummer* defdaten) {
    EigeneEinheiten einheiten;
    const std::unique_ptr<IDatenIterator> it(daten.createIterator());
    for (; it->isValid(); it->next()) {
        const IIdentifier* id = it->getIdentifier();
        const std::string wert = daten.getWert(id);
        if (istNichtUebernehmbar(*id, wert, datenart, defdaten)) {
            rest.emplace(id, wert);
            continue;
        }
        std::vector<MetaZuordnung::EigeneZielgruppe> ziel;
        ziel.emplace_back(klonAlsListe(*id), wert);
        auto zuordnung = std::make_unique<MetaZuordnung>(klonAlsListe(*id), std::move(ziel), false, 1);
        einheiten.emplace_back();
        einheiten.back().push_back(std::move(zuordnung));
    }
    return alsAntwort(einheiten);
}

}  // namespace

boost::any einfuelldatenAusVorjahr(const MetaDatenartVZApp& datenart, const std::vector<boost::any>& params) {
    pruefeAnzahl(params, 4, "Anzahl der zusaetzlich zum Schluessel uebergebenen Parameter muss 4 sein");
    const auto* daten = parameter<IDaten*>(params[0], typMeldung("erste", "IDaten*"), false);
    parameter<Rest*>(params[1], typMeldung("zweite", "std::map<PIIdentifier, std::string>*"), true);
    const auto* defdaten =
        parameter<IDefdatenSteuernummer*>(params[2], typMeldung("dritte", "IDefdatenSteuernummer*"), true);
    auto* rest =
        parameter<Rest*>(params[3], typMeldung("vierte", "std::map<PIIdentifier, std::string>*"), false);
    return uebernehmeWerte(*daten, datenart, *rest, defdaten);
}

boost::any datenuebernahmeInnerhalbVonVZ(const MetaDatenartVZApp& datenart,
                                         const std::vector<boost::any>& params) {
    pruefeAnzahl(params, 3, "Anzahl der zusaetzlich zum Schluessel uebergebenen Parameter muss 3 sein.");
    const auto* daten = parameter<IDaten*>(params[0], typMeldung("erste", "IDaten*"), false);
    const auto* defdaten =
        parameter<IDefdatenSteuernummer*>(params[1], typMeldung("zweite", "IDefdatenSteuernummer"), true);
    auto* rest =
        parameter<Rest*>(params[2], typMeldung("dritte", "std::map<PIIdentifier, std::string>*"), false);
    return uebernehmeWerte(*daten, datenart, *rest, defdaten);
}

}  // namespace sarvekrules_42_0
