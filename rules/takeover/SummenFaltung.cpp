#include "rules/takeover/SummenFaltung.h"

#include <algorithm>
#include <map>
#include <memory>
#include <set>
#include <utility>

#include "rules/interfaces/IIdentifier.h"
#include "rules/interfaces/IMetaFeld.h"
#include "rules/meta/MetaZuordnung.h"
#include "rules/takeover/Summen.h"
#include "rules/takeover/ZuordnungsFelder.h"
#include "rules/takeover/ZuordnungsSammlung.h"
#include "rules/takeover/ZuordnungsZugriff.h"

namespace sarvekrules_42_0 {

namespace {

bool ersteQuelleHeisst(const IMetaZuordnung& zuordnung, const std::string& name) {
    const auto& quellen = getQuelleinheit(zuordnung);
    return !quellen.empty() && quellen.front()->getName() == name;
}

const IIdentifier* summenZiel(const IMetaZuordnung& zuordnung, const std::string& quellName) {
    return ersteQuelleHeisst(zuordnung, quellName) ? einzigesZielFeld(zuordnung) : nullptr;
}

using Summanden = std::vector<std::pair<int, const IMetaZuordnung*>>;

// The summands with their groups, ascending: the first lies in the
// smallest group.
Summanden summanden(const ZuordnungsSammlung& sammlung, const std::string& quellName,
                    const std::string& zielName) {
    Summanden liste;
    for (const auto& [gruppe, zuordnungen] : sammlung.gruppen) {
        for (const auto& z : zuordnungen) {
            const IIdentifier* ziel = summenZiel(*z, quellName);
            if (ziel != nullptr && ziel->getName() == zielName) {
                liste.emplace_back(gruppe, z.get());
            }
        }
    }
    return liste;
}

// The sum takes the place of the first summand; every other summand, in
// whatever group, is deleted. Found by identity, so that a group holding
// two assignments of that source loses no sum and counts none twice.
void ersetzeSummanden(ZuordnungsSammlung& sammlung, const Summanden& liste,
                      std::unique_ptr<const IMetaZuordnung> summe) {
    std::set<const IMetaZuordnung*> mitglieder;
    for (const auto& eintrag : liste) {
        mitglieder.insert(eintrag.second);
    }
    for (auto& [gruppe, zuordnungen] : sammlung.gruppen) {
        for (auto& z : zuordnungen) {
            if (z.get() == liste.front().second) {
                z = std::move(summe);
            } else if (mitglieder.count(z.get()) != 0) {
                z.reset();
            }
        }
        zuordnungen.erase(std::remove(zuordnungen.begin(), zuordnungen.end(), nullptr), zuordnungen.end());
    }
}

void fasseSummeZusammen(ZuordnungsSammlung& sammlung, const std::string& quellName,
                        const std::string& zielName) {
    const Summanden liste = summanden(sammlung, quellName, zielName);
    if (liste.size() < 2) {
        return;
    }
    std::map<int, const IIdentifier*> quellenNachIndex;
    std::vector<std::string> werte;
    for (const auto& [gruppe, z] : liste) {
        for (const IIdentifier* quelle : getQuelleinheit(*z)) {
            quellenNachIndex.emplace(groessterIndex(quelle->getIndexListe()), quelle);
        }
        werte.push_back(einzigerZielwert(*z));
    }
    MetaZuordnung::EigeneIdentifier quellen;
    for (const auto& eintrag : quellenNachIndex) {
        std::unique_ptr<const IIdentifier> kopie(eintrag.second->clone());
        quellen.push_back(std::move(kopie));
    }
    const IMetaFeld& zielFeld = pflichtMetaFeld(zielName, sammlung.zielMetaDaten);
    const std::string summe = summiereWerte(&zielFeld, werte);
    std::vector<MetaZuordnung::EigeneZielgruppe> ziel;
    ziel.emplace_back(klonAlsListe(*einzigesZielFeld(*liste.front().second)), summe);
    auto zuordnung =
        std::make_unique<MetaZuordnung>(std::move(quellen), std::move(ziel), false, liste.front().first);
    zielFeld.getWertParams("Validierung", {boost::any(summe)});
    ersetzeSummanden(sammlung, liste, std::move(zuordnung));
}

}  // namespace

void fasseSummenZusammen(ZuordnungsSammlung& sammlung, const std::vector<std::string>& quellNamen) {
    for (const std::string& quellName : quellNamen) {
        std::set<std::string> zielNamen;
        for (const auto& [gruppe, zuordnungen] : sammlung.gruppen) {
            for (const auto& z : zuordnungen) {
                if (const IIdentifier* ziel = summenZiel(*z, quellName)) {
                    zielNamen.insert(ziel->getName());
                }
            }
        }
        for (const std::string& zielName : zielNamen) {
            fasseSummeZusammen(sammlung, quellName, zielName);
        }
    }
}

}  // namespace sarvekrules_42_0
