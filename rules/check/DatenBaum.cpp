#include "rules/check/DatenBaum.h"

#include <cstdint>
#include <cstring>
#include <stdexcept>
#include <type_traits>
#include <unordered_map>

#include "rules/base/TextHelper.h"
#include "rules/interfaces/IDaten.h"
#include "rules/interfaces/IIdentifier.h"
#include "rules/interfaces/IMetaDataValidierung.h"
#include "rules/meta/DatenImpl.h"
#include "rules/meta/RtExternalIdentifier.h"

namespace sarvekrules_42_0 {

static_assert(std::is_nothrow_move_constructible_v<DataGroupNode> &&
                  std::is_nothrow_move_assignable_v<DataGroupNode>,
              "sorting moves subtrees");

DataFieldNode::DataFieldNode(std::string name, std::string wert)
    : name(std::move(name)), wert(std::move(wert)) {}

DataGroupNode::DataGroupNode(std::string name, int index) : name(std::move(name)), index(index) {}

bool DataGroupNode::fuegeFeldHinzu(const DataFieldNode& feld) {
    return felder.emplace(feld.getName(), feld).second;
}

void DataGroupNode::fuegeGruppeHinzu(const DataGroupNode& gruppe) {
    kinder[gruppe.getName()].push_back(gruppe);
}

namespace {

std::runtime_error nichtSortierbar(const std::string& name, const std::string& grund) {
    return std::runtime_error("Die Daten koennen nicht sortiert werden: '" + name + "' " + grund);
}

// Builds the tree and keeps, per group occurrence, its place in its list,
// so that an entry finds its groups without searching the lists. The key
// of an occurrence is its path steps, each ended by '\0' and followed by
// the four bytes of its index value.
class DatenBaumBauer {
public:
    DatenBaumBauer(const IMetaDataValidierung& meta, DataGroupMap& baum) : meta(meta), baum(baum) {}

    void fuegeInBaumEin(const IIdentifier& id, const std::string& wert) {
        const std::string& name = id.getName();
        const std::vector<int>& indizes = id.getIndexListe();
        const std::size_t n = indizes.size();
        if (id.getArt() != -2) {
            throw nichtSortierbar(name, "hat einen USB-Index; sortiert werden nur Daten ohne USB-Index.");
        }
        if (n < 2) {
            throw nichtSortierbar(name, "hat weniger als zwei Indexwerte.");
        }
        schritte.clear();
        splitOhneLeeresEnde(name.substr(name.empty() ? 0 : 1), '/', schritte);
        if (schritte.size() < n - 1) {
            throw nichtSortierbar(name, "hat weniger Pfadschritte als Indexwerte ohne den letzten.");
        }
        const bool istFeld = meta.hatMetaFeld(name);
        if (!istFeld && !meta.hatMetaContainer(name)) {
            throw std::runtime_error("Entity '" + name + "' was not found in the generated code.");
        }
        DataGroupMap* map = &baum;
        DataGroupNode* knoten = nullptr;
        pfad.clear();
        schluessel.clear();
        for (std::size_t i = 0; i + 1 < n; ++i) {
            pfad += '/';
            pfad += schritte[i];
            knoten = &findeOderErzeugeGruppe((*map)[pfad], schritte[i], indizes[i]);
            map = &knoten->getKinder();
        }
        if (istFeld) {
            if (!knoten->fuegeFeldHinzu(DataFieldNode(name, wert))) {
                throw nichtSortierbar(name, "hat in einem Gruppenvorkommen mehr als eine Zeile.");
            }
            return;
        }
        DataGroupNode gruppe(name, indizes[n - 1]);
        if (!wert.empty()) {
            gruppe.setWert(wert);
        }
        std::vector<DataGroupNode>& liste = knoten->getKinder()[name];
        liste.push_back(std::move(gruppe));
        // Only an occurrence whose name has one step per index value is met
        // again by the entries below it; the first of a name and index wins.
        if (schritte.size() == n) {
            erweitere(schluessel, schritte[n - 1], indizes[n - 1]);
            stellen.emplace(schluessel, liste.size() - 1);
        }
    }

private:
    static void erweitere(std::string& key, const std::string& schritt, int index) {
        key += schritt;
        key += '\0';
        char bytes[sizeof(int32_t)];
        const int32_t wert = index;
        std::memcpy(bytes, &wert, sizeof(bytes));
        key.append(bytes, sizeof(bytes));
    }

    // The first occurrence of the list at that index, else a new one.
    DataGroupNode& findeOderErzeugeGruppe(std::vector<DataGroupNode>& liste, const std::string& schritt,
                                          int index) {
        erweitere(schluessel, schritt, index);
        const auto [stelle, neu] = stellen.emplace(schluessel, liste.size());
        if (neu) {
            liste.emplace_back(pfad, index);
        }
        return liste[stelle->second];
    }

    const IMetaDataValidierung& meta;
    DataGroupMap& baum;
    std::unordered_map<std::string, std::size_t> stellen;
    std::vector<std::string> schritte;
    std::string pfad;
    std::string schluessel;
};

void schreibeGruppe(DatenImpl& daten, const std::vector<int>& praefix, const DataGroupNode& gruppe) {
    std::vector<int> idx = praefix;
    idx.push_back(gruppe.getIndex());
    if (!gruppe.getWert().empty()) {
        const RtExternalIdentifier id(gruppe.getName(), idx, -2);
        daten.setWert(&id, gruppe.getWert());
    }
    std::vector<int> zeile = idx;
    zeile.push_back(1);
    for (const auto& [name, feld] : gruppe.getFelder()) {
        const RtExternalIdentifier id(name, zeile, -2);
        daten.setWert(&id, feld.getWert());
    }
    for (const auto& [name, liste] : gruppe.getKinder()) {
        for (const DataGroupNode& kind : liste) {
            schreibeGruppe(daten, idx, kind);
        }
    }
}

}  // namespace

void baueDatenBaum(const IDaten& daten, const IMetaDataValidierung& meta, DataGroupMap& baum) {
    DatenBaumBauer bauer(meta, baum);
    const std::unique_ptr<IDatenIterator> it(daten.createIterator());
    for (; it->isValid(); it->next()) {
        const IIdentifier* id = it->getIdentifier();
        bauer.fuegeInBaumEin(*id, daten.getWert(id));
    }
}

std::unique_ptr<DatenImpl> erzeugeDatenAusBaum(const DataGroupMap& baum) {
    auto daten = std::make_unique<DatenImpl>();
    for (const auto& [name, liste] : baum) {
        for (const DataGroupNode& gruppe : liste) {
            schreibeGruppe(*daten, {}, gruppe);
        }
    }
    return daten;
}

}  // namespace sarvekrules_42_0
