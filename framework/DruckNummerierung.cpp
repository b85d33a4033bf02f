#include "framework/DruckNummerierung.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <boost/lexical_cast.hpp>

#include "framework/HostLog.h"
#include "framework/LogText.h"
#include "framework/MetaLesen.h"
#include "rules/interfaces/MetaEigenschaftsTypen.h"

namespace xarc::zuv2 {

namespace {

using sarvekrules_42_0::IMetaContainer;
using sarvekrules_42_0::IMetaDatenartVZApp;
using sarvekrules_42_0::IMetaFeld;
using sarvekrules_42_0::liesEigenschaftFallsGesetzt;
using sarvekrules_42_0::MetaContainerTypen;
using sarvekrules_42_0::MetaFeldTypen;

// The order of one keyed group's occurrences.
struct Wiederholungsordnung {
    std::string indexFeldPfad;
    std::uint32_t indexFeldTiefe = 0;
    std::uint32_t containerTiefe = 0;
    std::map<std::string, int> reihenfolge;
    std::string sValue;
};
using Ordnungen = std::map<std::string, Wiederholungsordnung, std::less<>>;

std::uint32_t tiefe(std::string_view pfad) {
    return static_cast<std::uint32_t>(std::count(pfad.begin(), pfad.end(), '/'));
}

// Positions from 1 of the values that the block holds under the path.
std::map<std::string, int> wertOrdnung(const ZUVDaten& block, const std::string& pfad, bool zahl) {
    std::vector<std::string> werte;
    for (auto [it, ende] = block.felderNamens(pfad); it != ende; ++it) {
        werte.emplace_back((*it)->getWert());
    }
    std::sort(werte.begin(), werte.end());
    werte.erase(std::unique(werte.begin(), werte.end()), werte.end());
    if (zahl) {
        std::vector<std::pair<long long, std::string>> zahlen;
        for (std::string& wert : werte) {
            zahlen.emplace_back(boost::lexical_cast<long long>(wert), std::move(wert));
        }
        std::stable_sort(zahlen.begin(), zahlen.end(),
                         [](const auto& a, const auto& b) { return a.first < b.first; });
        werte.clear();
        for (auto& zahlWert : zahlen) {
            werte.push_back(std::move(zahlWert.second));
        }
    }
    std::map<std::string, int> ordnung;
    for (std::size_t i = 0; i < werte.size(); ++i) {
        ordnung.emplace(std::move(werte[i]), static_cast<int>(i + 1));
    }
    return ordnung;
}

class OrdnungsSammler {
public:
    OrdnungsSammler(const ZUVDaten& block, const IMetaDatenartVZApp& meta, HostLog& log)
        : block_(block), meta_(meta), log_(log) {}

    Ordnungen sammle() {
        const auto* liste =
            liesEigenschaftFallsGesetzt<sarvekrules_42_0::MetaDatenartVZAppTypen::ContainerListe>(
                meta_, "ContainerListe");
        if (liste != nullptr) {
            for (std::size_t i = 0; i < liste->size(); ++i) {
                if ((*liste)[i] == nullptr) {
                    log_.line(LogLevel::Error, "Unerwarteter Fehler: MetaContainer[", i, "] ist NULL.");
                } else {
                    besuche(*(*liste)[i]);
                }
            }
        }
        return std::move(ordnungen_);
    }

private:
    void besuche(const IMetaContainer& eintrag) {
        const std::string pfad = eigenschaftOder<MetaContainerTypen::PfadName>(eintrag, "PfadName");
        const IMetaContainer* container = metaContainer(meta_, pfad);
        if (container == nullptr) {
            log_.line(LogLevel::Error, "Unerwarteter Fehler: MetaContainer für Kontext ", pfad, " ist NULL.");
            return;
        }
        erfasse(*container, pfad);
        const auto* unter =
            liesEigenschaftFallsGesetzt<MetaContainerTypen::ContainerListe>(*container, "ContainerListe");
        if (unter == nullptr) {
            return;
        }
        for (const IMetaContainer* kind : *unter) {
            if (kind == nullptr) {
                log_.line(LogLevel::Error, "Unerwarteter Fehler: MetaContainer in Kontext ", pfad,
                          " ist NULL.");
            } else {
                besuche(*kind);
            }
        }
    }

    void erfasse(const IMetaContainer& container, const std::string& pfad) {
        const auto* felder =
            liesEigenschaftFallsGesetzt<MetaContainerTypen::IndexFields>(container, "IndexFields");
        if (felder == nullptr || *felder == nullptr || (*felder)->empty() || (*felder)->front() == nullptr) {
            return;
        }
        const IMetaFeld& indexFeld = *(*felder)->front();
        Wiederholungsordnung ordnung;
        ordnung.indexFeldPfad = eigenschaftOder<MetaFeldTypen::PfadName>(indexFeld, "PfadName");
        ordnung.indexFeldTiefe = tiefe(ordnung.indexFeldPfad);
        ordnung.containerTiefe = tiefe(pfad);
        ordnung.sValue = eigenschaftOder<std::string>(indexFeld, "SValue");
        const std::string feldtyp = eigenschaftOder<MetaFeldTypen::Feldtyp>(indexFeld, "Feldtyp");
        if (feldtyp == "Enumeration") {
            const auto* werte =
                liesEigenschaftFallsGesetzt<MetaFeldTypen::EnumerationWerte>(indexFeld, "EnumerationWerte");
            if (werte == nullptr) {
                return;
            }
            for (std::size_t i = 0; i < werte->size(); ++i) {
                ordnung.reihenfolge.emplace((*werte)[i], static_cast<int>(i + 1));
            }
        } else {
            ordnung.reihenfolge = wertOrdnung(block_, ordnung.indexFeldPfad, feldtyp == "Zahl");
        }
        ordnungen_[pfad] = std::move(ordnung);
    }

    const ZUVDaten& block_;
    const IMetaDatenartVZApp& meta_;
    HostLog& log_;
    Ordnungen ordnungen_;
};

// One occurrence of a keyed group: its indices down to the group's level.
struct Vorkommen {
    const Wiederholungsordnung* ordnung;
    std::vector<int> indices;
    bool operator<(const Vorkommen& o) const {
        return ordnung != o.ordnung ? std::less<>()(ordnung, o.ordnung) : indices < o.indices;
    }
};
struct Nummer {
    std::string wert;
    int nummer;
};

// Calls f(ordnung, containerTiefe) for each group of the field's name that
// has an order and that its indices reach, shortest first.
template <class F>
void fuerJedeGruppe(const Ordnungen& ordnungen, const ZUVDaten::Feld& feld, F&& f) {
    const std::string& name = feld.getName();
    for (std::size_t p = name.find('/', 1); p != std::string::npos; p = name.find('/', p + 1)) {
        auto it = ordnungen.find(std::string_view(name).substr(0, p));
        if (it != ordnungen.end() && feld.getIndexListe().size() >= it->second.containerTiefe &&
            it->second.containerTiefe > 0) {
            f(it->second);
        }
    }
}

std::vector<int> indexFeldIndizes(const Wiederholungsordnung& ordnung, const std::vector<int>& vorkommen) {
    std::vector<int> ix(vorkommen);
    ix.resize(std::max<std::size_t>(ordnung.indexFeldTiefe, ix.size()), 1);
    return ix;
}

// Reads (and completes) each occurrence's index-field value and gives it
// its number.
std::map<Vorkommen, Nummer> nummeriere(ZUVDaten& block, const Ordnungen& ordnungen, HostLog& log) {
    std::vector<Vorkommen> folge;
    std::set<Vorkommen> gesehen;
    for (const ZUVDaten::Feld* feld : block.getFelder()) {
        fuerJedeGruppe(ordnungen, *feld, [&](const Wiederholungsordnung& ordnung) {
            const auto& indices = feld->getIndexListe();
            Vorkommen v{&ordnung,
                        std::vector<int>(indices.begin(), indices.begin() + ordnung.containerTiefe)};
            if (gesehen.insert(v).second) {
                folge.push_back(std::move(v));
            }
        });
    }
    std::map<Vorkommen, Nummer> nummern;
    // Per group occurrence of the parent: the numbers taken and the next
    // number behind the known ones.
    std::map<Vorkommen, std::pair<std::set<int>, int>> gruppen;
    for (Vorkommen& v : folge) {
        const Wiederholungsordnung& ordnung = *v.ordnung;
        const ZUVIdentifier indexId(ordnung.indexFeldPfad, indexFeldIndizes(ordnung, v.indices));
        std::string wert = block.getWert(&indexId);
        if (wert.empty()) {
            wert = ordnung.sValue;
        }
        if (!wert.empty()) {
            block.addWert(indexId, wert);
        }
        Vorkommen eltern{&ordnung, std::vector<int>(v.indices.begin(), v.indices.end() - 1)};
        auto& [vergeben, naechste] = gruppen[eltern];
        if (naechste == 0) {
            naechste = static_cast<int>(ordnung.reihenfolge.size()) + 1;
        }
        auto platz = ordnung.reihenfolge.find(wert);
        int nummer = 0;
        if (platz != ordnung.reihenfolge.end() && vergeben.insert(platz->second).second) {
            nummer = platz->second;
        } else {
            nummer = naechste++;
            log.line(LogLevel::Warning, "Wiederholung von ", ordnung.indexFeldPfad, " mit dem Indexwert '",
                     escapeForLog(wert), "' erhaelt die Nummer ", nummer, " hinter den bekannten Werten");
        }
        nummern.emplace(std::move(v), Nummer{std::move(wert), nummer});
    }
    return nummern;
}

int alsZahlOder(const std::string& text, int sonst) {
    int zahl = 0;
    const auto [ende, fehler] = std::from_chars(text.data(), text.data() + text.size(), zahl);
    return fehler == std::errc() && ende == text.data() + text.size() ? zahl : sonst;
}

}  // namespace

void nummeriereFuerDruck(ZUVDaten& block, const IMetaDatenartVZApp& meta) {
    HostLog log;
    const Ordnungen ordnungen = OrdnungsSammler(block, meta, log).sammle();
    if (ordnungen.empty()) {
        return;
    }
    const std::map<Vorkommen, Nummer> nummern = nummeriere(block, ordnungen, log);
    std::vector<ZUVDaten::NeuerSchluessel> neu;
    neu.reserve(block.getAnzahlFelder());
    const std::string* letzterName = nullptr;
    const IMetaFeld* metaFeldDesNamens = nullptr;
    Vorkommen suche{nullptr, {}};
    for (const ZUVDaten::Feld* feld : block.getFelder()) {
        const std::vector<int>& eigene = feld->getIndexListe();
        ZUVDaten::NeuerSchluessel schluessel{eigene, feld->getArt()};
        const std::string* wert = nullptr;
        fuerJedeGruppe(ordnungen, *feld, [&](const Wiederholungsordnung& ordnung) {
            suche.ordnung = &ordnung;
            suche.indices.assign(eigene.begin(), eigene.begin() + ordnung.containerTiefe);
            const Nummer& nummer = nummern.at(suche);
            schluessel.indices[ordnung.containerTiefe - 1] = nummer.nummer;
            wert = &nummer.wert;
        });
        if (letzterName == nullptr || *letzterName != feld->getName()) {
            letzterName = &feld->getName();
            metaFeldDesNamens = metaFeld(meta, feld->getName());
        }
        if (metaFeldDesNamens != nullptr) {
            const int* ebene = liesEigenschaftFallsGesetzt<MetaFeldTypen::HierarchyLevel4UsbMapping>(
                *metaFeldDesNamens, "HierarchyLevel4UsbMapping");
            if (ebene != nullptr && *ebene >= 0) {
                schluessel.art = wert != nullptr && !wert->empty()
                                     ? alsZahlOder(*wert, ZUVIdentifier::KeineArt)
                                     : schluessel.indices.at(static_cast<std::size_t>(*ebene));
            }
        }
        neu.push_back(std::move(schluessel));
    }
    block.ersetzeSchluessel(std::move(neu));
}

}  // namespace xarc::zuv2
