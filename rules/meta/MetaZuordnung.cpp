#include "rules/meta/MetaZuordnung.h"

#include "rules/interfaces/MetaEigenschaftsTypen.h"

namespace sarvekrules_42_0 {

using Typen = MetaZuordnungTypen;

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
    eigenschaften.setWert(KEY_Quelleinheit, Typen::Quelleinheit(quelleinheit));
    eigenschaften.setWert(KEY_Zieleinheit, Typen::Zieleinheit(zieleinheit));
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
