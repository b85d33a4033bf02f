#include "rules/meta/MetaZuordnung.h"

#include "rules/interfaces/MetaEigenschaftsTypen.h"

namespace sarvekrules_42_0 {

MetaZuordnung::MetaZuordnung(const std::vector<const IIdentifier*>& quelleinheit,
                             const std::vector<Zielgruppe>& zieleinheit, bool benutzerEntscheidet,
                             int gruppenIdFuerNaechsteFreie)
    : eigenschaften(SCHLUESSEL_TABELLE) {
    for (const IIdentifier* quelle : quelleinheit) {
        uebernimm(quelle);
    }
    for (const Zielgruppe& gruppe : zieleinheit) {
        for (const IIdentifier* ziel : gruppe.first) {
            uebernimm(ziel);
        }
    }
    setzeEigenschaften(quelleinheit, zieleinheit, benutzerEntscheidet, gruppenIdFuerNaechsteFreie);
}

MetaZuordnung::MetaZuordnung(EigeneIdentifier quelleinheit, std::vector<EigeneZielgruppe> zieleinheit,
                             bool benutzerEntscheidet, int gruppenIdFuerNaechsteFreie)
    : eigenschaften(SCHLUESSEL_TABELLE) {
    Typen::Quelleinheit quellen;
    quellen.reserve(quelleinheit.size());
    std::size_t anzahl = quelleinheit.size();
    for (const auto& quelle : quelleinheit) {
        quellen.push_back(quelle.get());
    }
    Typen::Zieleinheit ziele;
    ziele.reserve(zieleinheit.size());
    for (const EigeneZielgruppe& gruppe : zieleinheit) {
        ziele.emplace_back(std::vector<const IIdentifier*>(), gruppe.second);
        for (const auto& ziel : gruppe.first) {
            ziele.back().first.push_back(ziel.get());
        }
        anzahl += gruppe.first.size();
    }
    setzeEigenschaften(quellen, ziele, benutzerEntscheidet, gruppenIdFuerNaechsteFreie);
    // Nothing below throws: the arguments own the identifiers until here.
    identifier.reserve(anzahl);
    for (auto& quelle : quelleinheit) {
        identifier.push_back(std::move(quelle));
    }
    for (EigeneZielgruppe& gruppe : zieleinheit) {
        for (auto& ziel : gruppe.first) {
            identifier.push_back(std::move(ziel));
        }
    }
}

void MetaZuordnung::setzeEigenschaften(const Typen::Quelleinheit& quelleinheit,
                                       const Typen::Zieleinheit& zieleinheit, bool benutzerEntscheidet,
                                       int gruppenIdFuerNaechsteFreie) {
    eigenschaften.setWert(KEY_Quelleinheit, quelleinheit);
    eigenschaften.setWert(KEY_Zieleinheit, zieleinheit);
    eigenschaften.setWert(KEY_BenutzerEntscheidet, Typen::BenutzerEntscheidet(benutzerEntscheidet));
    eigenschaften.setWert(KEY_GruppenIDFuerNaechsteFreie,
                          Typen::GruppenIDFuerNaechsteFreie(gruppenIdFuerNaechsteFreie));
}

// An identifier listed twice is still deleted once.
void MetaZuordnung::uebernimm(const IIdentifier* neu) {
    if (neu != nullptr && uebernommen.insert(neu).second) {
        identifier.emplace_back(neu);
    }
}

const std::set<std::string>& MetaZuordnung::getSchluessel() const {
    return eigenschaften.getSchluessel();
}

const std::string& MetaZuordnung::getName() const {
    return eigenschaften.getName();
}

const boost::any& MetaZuordnung::getWert(const std::string& key) const {
    return eigenschaften.getWert(key);
}

}  // namespace sarvekrules_42_0
