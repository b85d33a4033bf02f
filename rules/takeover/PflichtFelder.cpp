#include "rules/takeover/PflichtFelder.h"

#include <algorithm>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>

#include "rules/check/LokalePflichtfelder.h"
#include "rules/interfaces/IIdentifier.h"
#include "rules/interfaces/IMetaDataValidierung.h"
#include "rules/interfaces/IMetaFeld.h"
#include "rules/interfaces/MetaEigenschaftsTypen.h"
#include "rules/meta/IdentifierOrdnung.h"
#include "rules/meta/MetaDatenartVZApp.h"
#include "rules/meta/MetaFeld.h"
#include "rules/meta/MetaLokalePflichtInfo.h"
#include "rules/meta/RtExternalIdentifier.h"
#include "rules/meta/RtInternalIdentifier.h"

namespace sarvekrules_42_0 {

namespace {

using Vorkommen = std::set<RtInternalIdentifier>;
using Antwort = std::set<const IIdentifier*>;

// What the given occurrences share.
struct PflichtfeldAnalyse {
    std::set<std::string> vordrucke;
    int erstesIndex = 0;
    int art = -2;
};

Vorkommen konvertiere(const Antwort& gegeben, const IMetaDataValidierung& meta) {
    Vorkommen ergebnis;
    for (const IIdentifier* id : gegeben) {
        // A null entry would be read below; it fails like an unknown field.
        if (id == nullptr || !meta.hatMetaFeld(id->getName())) {
            throw std::invalid_argument("Feld <" + (id != nullptr ? id->getName() : std::string()) +
                                        "> in Regelmenge nicht definiert");
        }
        ergebnis.emplace(meta.getUniqueName(id->getName()), id->getIndexListe(), id->getArt());
    }
    return ergebnis;
}

bool artenWidersprechen(const Vorkommen& vorkommen) {
    int art = -2;
    for (const RtInternalIdentifier& id : vorkommen) {
        if (id.getArt() == -2) {
            continue;
        }
        if (art != -2 && id.getArt() != art) {
            return true;
        }
        art = id.getArt();
    }
    return false;
}

PflichtfeldAnalyse analysiere(const Vorkommen& vorkommen, const MetaDatenartVZApp& datenart) {
    PflichtfeldAnalyse analyse;
    bool erstes = true;
    for (const RtInternalIdentifier& id : vorkommen) {
        analyse.vordrucke.insert(datenart.getVordruckName(id));
        const std::vector<int>& indizes = id.getIndexListe();
        if (erstes) {
            // at() fails for a first occurrence without index.
            analyse.erstesIndex = indizes.at(0);
            analyse.art = id.getArt();
            erstes = false;
            continue;
        }
        if (analyse.erstesIndex != 0 && indizes.at(0) != analyse.erstesIndex) {
            analyse.erstesIndex = 0;
        }
        if (id.getArt() != -2) {
            analyse.art = id.getArt();
        }
    }
    return analyse;
}

// The stored lists: the field's getWert answers both keys with a bool.
const IMetaEntity& gespeichert(const IMetaFeld& feld) {
    return static_cast<const MetaFeld&>(feld).getEntity();
}

// [erster, 0, ..., 0] over the field's index levels, at least one.
RtInternalIdentifier vorkommenAb(const IMetaFeld& feld, const IMetaDataValidierung& meta, int erster,
                                 int art) {
    std::vector<int> indizes(std::max<std::size_t>(1, meta.getMaxIndices(&feld).size()), 0);
    indizes[0] = erster;
    return RtInternalIdentifier(liesEigenschaft<MetaFeldTypen::UniqueName>(feld, MetaFeld::KEY_UniqueName),
                                indizes, art);
}

void fuegeAllgemeineHinzu(const MetaDatenartVZApp& datenart, const IMetaDataValidierung& meta,
                          Vorkommen& ergebnis) {
    for (const IMetaFeld* feld : datenart.getPflichtfeldKandidaten()) {
        for (unsigned long v :
             liesEigenschaft<MetaFeldTypen::Pflichtfeld>(gespeichert(*feld), MetaFeld::KEY_Pflichtfeld)) {
            ergebnis.insert(vorkommenAb(*feld, meta, static_cast<int>(v), -2));
        }
    }
}

void fuegeVordruckPflichtfelderHinzu(const MetaDatenartVZApp& datenart, const IMetaDataValidierung& meta,
                                     const PflichtfeldAnalyse& analyse, Vorkommen& ergebnis) {
    const auto& nachVordruck = datenart.getVordruckPflichtfelder();
    const auto eintrag = nachVordruck.find(*analyse.vordrucke.begin());
    if (eintrag == nachVordruck.end()) {
        return;
    }
    for (const IMetaFeld* feld : eintrag->second) {
        const auto& liste = liesEigenschaft<MetaFeldTypen::VordruckPflichtfeld>(
            gespeichert(*feld), MetaFeld::KEY_VordruckPflichtfeld);
        if (analyse.erstesIndex == 0) {
            for (unsigned long v : liste) {
                ergebnis.insert(vorkommenAb(*feld, meta, static_cast<int>(v), analyse.art));
            }
            continue;
        }
        const bool passt = std::any_of(liste.begin(), liste.end(), [&](unsigned long v) {
            return v == 0 || v == static_cast<unsigned long>(analyse.erstesIndex);
        });
        if (passt) {
            ergebnis.insert(vorkommenAb(*feld, meta, analyse.erstesIndex, analyse.art));
        }
    }
}

// New identifiers under their PfadName; each is owned here until the whole
// answer stands, so that a failure leaks none and returns none.
Antwort alsAntwort(const Vorkommen& ergebnis, const IMetaDataValidierung& meta) {
    std::vector<std::unique_ptr<RtExternalIdentifier>> neu;
    neu.reserve(ergebnis.size());
    for (const RtInternalIdentifier& id : ergebnis) {
        neu.push_back(std::make_unique<RtExternalIdentifier>(meta.getPfadName(id.getName()),
                                                             id.getIndexListe(), id.getArt()));
    }
    Antwort antwort;
    for (const auto& id : neu) {
        antwort.insert(id.get());
    }
    for (auto& id : neu) {
        id.release();
    }
    return antwort;
}

boost::any berechne(const MetaDatenartVZApp& datenart, const Antwort& gegeben) {
    const IMetaDataValidierung& meta = *datenart.getMetaDataValidierung();
    const Vorkommen vorkommen = konvertiere(gegeben, meta);
    if (vorkommen.empty() || artenWidersprechen(vorkommen)) {
        return {};
    }
    const PflichtfeldAnalyse analyse = analysiere(vorkommen, datenart);
    Vorkommen ergebnis;
    for (const MetaLokalePflichtInfo& info : liesEigenschaft<MetaDatenartVZAppTypen::AdditivPflichtfeld>(
             datenart, MetaDatenartVZApp::KEY_AdditivPflichtfeld)) {
        ermittlePflichtfelder(info, vorkommen, analyse.art, &ergebnis);
    }
    if (analyse.vordrucke.size() == 1) {
        fuegeVordruckPflichtfelderHinzu(datenart, meta, analyse, ergebnis);
    } else {
        fuegeAllgemeineHinzu(datenart, meta, ergebnis);
    }
    return alsAntwort(ergebnis, meta);
}

}  // namespace

boost::any ermittlePflichtFelder(const MetaDatenartVZApp& datenart, const std::vector<boost::any>& params) {
    if (params.empty()) {
        return {};
    }
    const auto* gegeben = boost::any_cast<Antwort>(&params[0]);
    if (gegeben == nullptr) {
        return {};
    }
    // Every failure is the empty answer; nothing is reported.
    try {
        return berechne(datenart, *gegeben);
    } catch (...) {
        return {};
    }
}

}  // namespace sarvekrules_42_0
