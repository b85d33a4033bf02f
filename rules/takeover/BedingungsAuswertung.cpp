#include "rules/takeover/BedingungsAuswertung.h"

#include <algorithm>
#include <memory>
#include <stdexcept>

#include "rules/base/Utf8Text.h"
#include "rules/interfaces/IMetaFeld.h"
#include "rules/interfaces/MetaEigenschaftsTypen.h"
#include "rules/meta/FehlerhafteCodeerzeugung.h"
#include "rules/meta/IdentifierOrdnung.h"
#include "rules/meta/RtExternalIdentifier.h"
#include "rules/takeover/ZuordnungsFelder.h"
#include "rules/takeover/ZuweisungsBedingung.h"

namespace sarvekrules_42_0 {

namespace {

const RtInternalIdentifier& erstesZielFeld(const ZuweisungsBedingung& bedingung) {
    if (bedingung.zielFelder.empty()) {
        throw fehlerhafteCodeerzeugung("eine Zuweisung ohne Zielfeld erhaelt einen Wert");
    }
    return bedingung.zielFelder.front();
}

MetaZuordnung::EigeneIdentifier zielVorkommen(const ZuweisungsBedingung& bedingung, int zielIndex) {
    MetaZuordnung::EigeneIdentifier vorkommen;
    for (const RtInternalIdentifier& vorlage : bedingung.zielFelder) {
        std::vector<int> indizes = vorlage.getIndexListe();
        const auto platzhalter = std::find(indizes.begin(), indizes.end(), -1);
        if (platzhalter != indizes.end()) {
            *platzhalter = zielIndex;
        }
        auto neu =
            std::make_unique<RtExternalIdentifier>(vorlage.getName(), std::move(indizes), vorlage.getArt());
        vorkommen.push_back(std::move(neu));
    }
    return vorkommen;
}

bool ueberspringen(const ZuweisungsBedingung& bedingung, const MetaZuordnung::EigeneIdentifier& vorkommen,
                   const std::string& wert, const std::map<RtInternalIdentifier, std::string>& zielfelder) {
    if (!bedingung.nurBeiAenderung) {
        return false;
    }
    if (vorkommen.empty()) {
        throw fehlerhafteCodeerzeugung("eine Zuweisung ohne Zielfeld soll nur bei Aenderung gelten");
    }
    const IIdentifier& erstes = *vorkommen.front();
    const auto vorhanden =
        zielfelder.find(RtInternalIdentifier(erstes.getName(), erstes.getIndexListe(), erstes.getArt()));
    if (wert.empty()) {
        return vorhanden == zielfelder.end() || vorhanden->second.empty();
    }
    return vorhanden != zielfelder.end() && vorhanden->second == wert;
}

}  // namespace

std::string bedingungAuswerten(const ZuweisungsBedingung& bedingung,
                               const std::vector<const IIdentifier*>& quellen,
                               const IMetaDatenartVZApp* quellMetaDaten,
                               const IMetaDatenartVZApp* zielMetaDaten, const std::string& wert,
                               bool verketteteQuellen) {
    if (wert.empty() || wert == "null") {
        return wert;
    }
    if (!bedingung.bedingung.istErfuellt(wert)) {
        return std::string();
    }
    const IMetaFeld& zielFeld = pflichtMetaFeld(erstesZielFeld(bedingung).getName(), zielMetaDaten);
    if (verketteteQuellen) {
        // A length below zero sets no limit.
        const int maxLaenge = liesEigenschaft<MetaFeldTypen::MaxLaenge>(zielFeld, "MaxLaenge");
        if (maxLaenge >= 0 && utf8Length(wert) > static_cast<std::size_t>(maxLaenge)) {
            return utf8Substring(wert, 0, static_cast<std::size_t>(maxLaenge));
        }
        return wert;
    }
    if (quellen.empty()) {
        throw fehlerhafteCodeerzeugung("ein Wert ohne Quellfeld");
    }
    const IMetaFeld& quellFeld = pflichtMetaFeld(quellen.front()->getName(), quellMetaDaten);
    const std::vector<boost::any> params{
        boost::any(wert), boost::any(&zielFeld),
        boost::any(konvertierungsArtToString(bedingung.konvertierung.getKonvertierungsArt())),
        boost::any(bedingung.konvertierung.getKonstante()), boost::any(bedingung.transformationsFlag)};
    try {
        return boost::any_cast<std::string>(quellFeld.getWertParams("WertTransformation", params));
    } catch (const std::runtime_error&) {
        if (bedingung.fehlerIgnorieren) {
            return std::string();
        }
        throw;
    }
}

void werteBedingungenAus(const std::vector<ZuweisungsBedingung>& bedingungen,
                         const std::vector<const IIdentifier*>& quellen,
                         const IMetaDatenartVZApp* quellMetaDaten, const IMetaDatenartVZApp* zielMetaDaten,
                         const std::string& wert, bool verketteteQuellen, int zielIndex,
                         const std::map<RtInternalIdentifier, std::string>& zielfelder, Ziele& ziele) {
    for (const ZuweisungsBedingung& bedingung : bedingungen) {
        MetaZuordnung::EigeneIdentifier vorkommen = zielVorkommen(bedingung, zielIndex);
        std::string zugewiesen =
            bedingungAuswerten(bedingung, quellen, quellMetaDaten, zielMetaDaten, wert, verketteteQuellen);
        if (!ueberspringen(bedingung, vorkommen, zugewiesen, zielfelder)) {
            ziele.emplace_back(std::move(vorkommen), std::move(zugewiesen));
        }
    }
}

}  // namespace sarvekrules_42_0
