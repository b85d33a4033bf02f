#include "rules/check/SchluesselRegister.h"

#include <boost/any.hpp>

#include "rules/formats/FormatDefinitionZahl.h"
#include "rules/interfaces/IMetaDataValidierung.h"
#include "rules/interfaces/IMetaFeld.h"
#include "rules/interfaces/MetaEigenschaftsTypen.h"
#include "rules/meta/FehlerhafteCodeerzeugung.h"
#include "rules/meta/IdentifierOrdnung.h"
#include "rules/meta/PfadHelfer.h"
#include "rules/meta/RtInternalIdentifier.h"

namespace sarvekrules_42_0 {

std::vector<int> gruppenPraefix(const RtInternalIdentifier& id) {
    const std::vector<int>& indizes = id.getIndexListe();
    if (indizes.size() < 2) {
        throw fehlerhafteCodeerzeugung("Schluesselfeld " + id.getName() + " mit weniger als zwei Indizes");
    }
    return std::vector<int>(indizes.begin(), indizes.end() - 2);
}

SchluesselRegister::SchluesselRegister(const IMetaDataValidierung* meta, const FeldAngabenCache& angaben)
    : meta(meta), angaben(angaben), mitSchluesselfeldern(meta->getIndexFieldsDatenart()) {}

SchluesselRegister::SchluesselRegister(const IMetaDataValidierung* meta)
    : meta(meta),
      eigeneAngaben(std::make_unique<FeldAngabenCache>(meta)),
      angaben(*eigeneAngaben),
      mitSchluesselfeldern(meta->getIndexFieldsDatenart()) {}

void SchluesselRegister::registriereWert(const RtInternalIdentifier& id, const std::string& intern) {
    registriereWert(id, intern, angaben.fuer(id.getName()));
}

void SchluesselRegister::registriereWert(const RtInternalIdentifier& id, const std::string& intern,
                                         const FeldAngaben& feld) {
    if (feld.indexFeld) {
        registriereSchluessel(id, intern);
    }
    if (mitSchluesselfeldern) {
        registriereGruppenVorkommen(id, *feld.pfad);
    }
}

void SchluesselRegister::registriereSchluessel(const RtInternalIdentifier& id, const std::string& wert) {
    std::vector<int> praefix = gruppenPraefix(id);
    const int gruppenIndex = id.getIndexListe()[id.getIndexListe().size() - 2];
    const std::string gruppe = parentPath(angaben.pfad(id.getName()));
    schluesselWerte[gruppe][std::move(praefix)][normalisiere(id.getName(), wert)] = gruppenIndex;
}

void SchluesselRegister::registriereGruppenVorkommen(const RtInternalIdentifier& id) {
    if (mitSchluesselfeldern) {
        registriereGruppenVorkommen(id, angaben.pfad(id.getName()));
    }
}

void SchluesselRegister::registriereGruppenVorkommen(const RtInternalIdentifier& id,
                                                     const std::string& pfad) {
    const std::string gruppe = meta->hatMetaContainer(pfad) ? pfad : parentPath(pfad);
    const std::vector<int>& indizes = id.getIndexListe();
    for (const std::string& q : getSchluesselfeldPfade(gruppe)) {
        const int k = anzahlPfadTrenner(q);
        if (k < 2 || static_cast<std::size_t>(k - 2) >= indizes.size()) {
            continue;  // the occurrence does not reach that group's level
        }
        std::vector<int> praefix(indizes.begin(), indizes.begin() + (k - 2));
        gruppenVorkommen[q][std::move(praefix)].insert(indizes[k - 2]);
    }
}

const std::set<std::string>& SchluesselRegister::getSchluesselfeldPfade(const std::string& gruppenPfad) {
    static const std::set<std::string> keine;
    if (gruppenPfad.empty()) {
        return keine;
    }
    auto gefunden = schluesselfeldPfade.find(gruppenPfad);
    if (gefunden != schluesselfeldPfade.end()) {
        return gefunden->second;
    }
    if (gruppenPfad.front() != '/') {
        throw fehlerhafteCodeerzeugung("Gruppenpfad " + gruppenPfad + " beginnt nicht mit /");
    }
    std::set<std::string> pfade = getSchluesselfeldPfade(parentPath(gruppenPfad));
    if (const std::vector<const IMetaFeld*>* felder = meta->getIndexFields(gruppenPfad)) {
        for (const IMetaFeld* feld : *felder) {
            pfade.insert(liesEigenschaft<MetaFeldTypen::PfadName>(*feld, "PfadName"));
        }
    }
    return schluesselfeldPfade[gruppenPfad] = std::move(pfade);
}

std::string SchluesselRegister::normalisiere(const std::string& name, const std::string& wert) const {
    if (wert.empty() ||
        dynamic_cast<const FormatDefinitionZahl*>(meta->getFormatDefinition(name)) == nullptr) {
        return wert;
    }
    std::size_t anfang = 0;
    const bool negativ = wert[0] == '-';
    if (negativ) {
        anfang = 1;
    }
    while (anfang < wert.size() && wert[anfang] == '0') {
        ++anfang;
    }
    std::string rest = wert.substr(anfang);
    const char trenner = meta->getDezimaltrenner();
    if (rest.find(trenner) != std::string::npos) {
        while (!rest.empty() && rest.back() == '0') {
            rest.pop_back();
        }
        while (!rest.empty() && rest.back() == trenner) {
            rest.pop_back();
        }
    }
    if (rest.empty()) {
        return "0";
    }
    return negativ ? "-" + rest : rest;
}

void SchluesselRegister::markiereUngueltig(const RtInternalIdentifier& id) {
    ungueltigeSchluessel[id.getName()].insert(gruppenPraefix(id));
}

bool SchluesselRegister::istUngueltigMarkiert(const RtInternalIdentifier& id) const {
    auto gefunden = ungueltigeSchluessel.find(id.getName());
    return gefunden != ungueltigeSchluessel.end() && gefunden->second.count(gruppenPraefix(id)) != 0;
}

const SchluesselRegister::Schluessel* SchluesselRegister::getSchluesselWerte(
    const std::string& gruppenPfad, const std::vector<int>& praefix) const {
    auto gruppe = schluesselWerte.find(gruppenPfad);
    if (gruppe == schluesselWerte.end()) {
        return nullptr;
    }
    auto schluessel = gruppe->second.find(praefix);
    return schluessel == gruppe->second.end() ? nullptr : &schluessel->second;
}

bool SchluesselRegister::hatKeineSchluessel(const std::string& gruppenPfad,
                                            const std::vector<int>& praefix) const {
    const Schluessel* schluessel = getSchluesselWerte(gruppenPfad, praefix);
    return schluessel == nullptr || schluessel->empty();
}

std::string SchluesselRegister::getSchluesselfeldName(const std::string& gruppenPfad) const {
    const std::vector<const IMetaFeld*>* felder = meta->getIndexFields(gruppenPfad);
    if (felder == nullptr || felder->size() != 1) {
        return std::string();
    }
    return liesEigenschaft<MetaFeldTypen::UniqueName>(*felder->front(), "UniqueName");
}

int SchluesselRegister::getGruppenIndex(const std::string& gruppenPfad, const std::vector<int>& praefix,
                                        const std::string& schluessel) const {
    const Schluessel* werte = getSchluesselWerte(gruppenPfad, praefix);
    if (werte == nullptr) {
        return -5;
    }
    const std::string feld = getSchluesselfeldName(gruppenPfad);
    auto gefunden = werte->find(feld.empty() ? schluessel : normalisiere(feld, schluessel));
    return gefunden == werte->end() ? -5 : gefunden->second;
}

bool SchluesselRegister::hatVorgabewert(const std::string& name) const {
    const IFormatDefinition* format = meta->getFormatDefinition(name);
    if (format == nullptr) {
        return false;
    }
    const std::string* wert = boost::any_cast<std::string>(&format->getProperty("SValue"));
    return wert != nullptr && !wert->empty();
}

std::set<RtInternalIdentifier> SchluesselRegister::ermittleFehlendeSchluessel() {
    std::set<RtInternalIdentifier> fehlende;
    for (const auto& [pfad, praefixe] : gruppenVorkommen) {
        for (const auto& [praefix, indizes] : praefixe) {
            if (indizes.size() != 1) {
                continue;
            }
            const std::string& name = meta->getUniqueName(pfad);
            if (hatKeineSchluessel(parentPath(pfad), praefix) && hatVorgabewert(name) &&
                !meta->isExplicitlyMandatory(name)) {
                std::vector<int> liste = praefix;
                liste.push_back(*indizes.begin());
                liste.push_back(1);
                fehlende.insert(RtInternalIdentifier(name, std::move(liste), -2));
            }
        }
    }
    gruppenVorkommen.clear();
    schluesselfeldPfade.clear();
    return fehlende;
}

}  // namespace sarvekrules_42_0
