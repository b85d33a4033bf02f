/*
 * Turns take-over orders into assignments from source fields to target fields. The orders are
 * first narrowed to the indices found in the source data, and the smallest first index over them
 * is determined. Then the source groups of each remaining order are resolved according to their
 * Wiederholungsart, and the assignments are gathered by group number in one shared collection. At
 * the end sums are merged, groups without a value are dropped, and the rest is moved to the
 * caller's list.
 */
#include "rules/takeover/AuftragsAufloesung.h"

#include <algorithm>
#include <climits>
#include <optional>
#include <set>
#include <stdexcept>

#include "rules/base/TextHelper.h"
#include "rules/base/ZahlText.h"
#include "rules/interfaces/IIdentifier.h"
#include "rules/meta/FehlerhafteCodeerzeugung.h"
#include "rules/meta/IdentifierOrdnung.h"
#include "rules/meta/MetaZuordnung.h"
#include "rules/meta/RtExternalIdentifier.h"
#include "rules/takeover/BedingungsAuswertung.h"
#include "rules/takeover/Summen.h"
#include "rules/takeover/SummenFaltung.h"
#include "rules/takeover/ZuordnungsFelder.h"
#include "rules/takeover/ZuordnungsSammlung.h"
#include "rules/takeover/ZuordnungsZugriff.h"

namespace sarvekrules_42_0 {

namespace {

using Felder = std::map<RtInternalIdentifier, std::string>;
using Eigene = MetaZuordnung::EigeneIdentifier;

// Wiederholungsarten.
enum : int32_t { EINZELN = 0, JE_INDEX = 1, ERSTER_UND_WEITERE = 2, NUR_KLEINSTER = 3, SUMME = 4 };
// How the source values of one group become one value.
enum Modus { VERKETTET = 0, SUMMIERT = 1, ERSTER = 2 };

// The later code uses one group number u for all four lists without checking again, so their
// lengths must agree. The null test has to come before the size of the Vorschriften is read.
void pruefeAuftrag(const ZuordnungsAuftrag& auftrag) {
    const std::size_t gruppen = auftrag.referenzGruppen.size();
    if (auftrag.vorschriften == nullptr || auftrag.vorschriften->size() != gruppen ||
        auftrag.wiederholungsarten.size() != gruppen || auftrag.indexPositionen.size() != gruppen) {
        throw fehlerhafteCodeerzeugung(
            "ein Zuordnungsauftrag hat nicht je Quellgruppe eine Vorschrift, eine Wiederholungsart und eine "
            "Indexposition");
    }
}

// The negative case is tested first, because -1 cast to unsigned would be a huge number. For the
// list [1, 4] the positions 0 and 1 pass and 2 throws.
std::size_t position(int64_t position, const std::vector<int>& indizes, const std::string& name) {
    if (position < 0 || static_cast<uint64_t>(position) >= indizes.size()) {
        throw fehlerhafteCodeerzeugung("die Indexposition " + std::to_string(position) +
                                       " liegt ausserhalb der Indexliste von " + name);
    }
    return static_cast<std::size_t>(position);
}

// Keeps the indices that the source data hold for the repeating groups;
// without any, the smallest one of the single groups.
void beschraenkeAufVorhandeneIndizes(ZuordnungsAuftrag& auftrag, const Felder& quellfelder) {
    // Indices 2, 3 and 5 found for repeating groups reduce the order's [1, 2, 3] to [2, 3]. Single
    // groups count only when no repeating group found anything: with 2 and 4 found there, only 2
    // can remain.
    std::set<int32_t> vorhanden;
    std::optional<int32_t> kleinsterEinzeln;
    for (std::size_t u = 0; u < auftrag.referenzGruppen.size(); ++u) {
        // A group without conditions yields no assignments in loese, so its source data must not
        // keep an index alive.
        if ((*auftrag.vorschriften)[u].bedingungen.empty()) {
            continue;
        }
        const bool einzeln = auftrag.wiederholungsarten[u] == EINZELN;
        for (const RtInternalIdentifier& vorlage : auftrag.referenzGruppen[u]) {
            for (const auto& eintrag : quellfelder) {
                const RtInternalIdentifier& id = eintrag.first;
                // Only the name decides; art and the other indices of the template play no part
                // here.
                if (id.getName() != vorlage.getName()) {
                    continue;
                }
                const int index = id.getIndexListe()[position(auftrag.indexPositionen[u], id.getIndexListe(),
                                                              id.getName())];
                if (!einzeln) {
                    vorhanden.insert(index);
                } else if (!kleinsterEinzeln || index < *kleinsterEinzeln) {
                    kleinsterEinzeln = index;
                }
            }
        }
    }
    if (vorhanden.empty() && kleinsterEinzeln) {
        vorhanden.insert(*kleinsterEinzeln);
    }
    auto& indizes = auftrag.indizes;
    // The order of the remaining indices is kept, which matters because the first one later serves
    // as group number. If nothing remains, the order is skipped by loeseAuftraegeAuf.
    indizes.erase(
        std::remove_if(indizes.begin(), indizes.end(), [&](int32_t i) { return vorhanden.count(i) == 0; }),
        indizes.end());
}

// Resolves one source group of one order and puts its assignments into the shared collection. It
// holds references to the order and the field maps, so it must not outlive them; the caller uses
// it as a temporary within one statement. Several templates are joined into one value, a single
// one gives its value directly.
class GruppenAufloesung {
public:
    GruppenAufloesung(const ZuordnungsAuftrag& auftrag, std::size_t u, const Felder& quellfelder,
                      const Felder& zielfelder, ZuordnungsSammlung& sammlung)
        : auftrag(auftrag),
          vorschrift((*auftrag.vorschriften)[u]),
          vorlagen(auftrag.referenzGruppen[u]),
          indexPosition(auftrag.indexPositionen[u]),
          quellfelder(quellfelder),
          zielfelder(zielfelder),
          sammlung(sammlung),
          modus(vorlagen.size() > 1 ? VERKETTET : ERSTER) {}

    void loese(int32_t art, int32_t kleinsterIndex) {
        if (vorschrift.bedingungen.empty()) {
            return;
        }
        // Needs at least one index; loeseAuftraegeAuf passes over orders whose list is empty.
        const int32_t e = auftrag.indizes.front();
        switch (art) {
            case EINZELN:
                lege(instanzen(e), e, modus);
                break;
            case JE_INDEX:
                // One assignment per index, each in the group of that index.
                for (const int32_t i : auftrag.indizes) {
                    lege(instanzen(i), i, modus);
                }
                break;
            case ERSTER_UND_WEITERE:
                ersterUndWeitere(e, kleinsterIndex);
                break;
            case NUR_KLEINSTER:
                // With orders starting at 2 and at 1, only the one starting at 1 gets an
                // assignment here. The templates keep their own indices.
                if (e == kleinsterIndex) {
                    lege(kopien(), e, modus);
                }
                break;
            case SUMME: {
                // All indices go into a single assignment in the group of the first one. Two
                // templates and indices 1 and 2 give four sources whose values are summed,
                // whatever modus says.
                Eigene quellen;
                for (const int32_t i : auftrag.indizes) {
                    for (auto& id : instanzen(i)) {
                        quellen.push_back(std::move(id));
                    }
                }
                lege(std::move(quellen), e, SUMMIERT);
                break;
            }
            default:
                throw std::runtime_error("Unbekannte Wiederholungsart " + toString(static_cast<int>(art)));
        }
    }

private:
    // The group's occurrences with the repeating index set to `index`.
    Eigene instanzen(int32_t index) const {
        Eigene liste;
        for (const RtInternalIdentifier& vorlage : vorlagen) {
            std::vector<int> indizes = vorlage.getIndexListe();
            // Works on a copy of the index list, so the template stays as it is for the next
            // index. Index 3 at position 0 turns [0, 2] into [3, 2].
            indizes[position(indexPosition, indizes, vorlage.getName())] = index;
            liste.push_back(std::make_unique<RtExternalIdentifier>(vorlage.getName(), std::move(indizes),
                                                                   vorlage.getArt()));
        }
        return liste;
    }

    Eigene kopien() const {
        Eigene liste;
        for (const RtInternalIdentifier& vorlage : vorlagen) {
            liste.push_back(std::make_unique<RtExternalIdentifier>(vorlage.getName(), vorlage.getIndexListe(),
                                                                   vorlage.getArt()));
        }
        return liste;
    }

    // The first index takes the copies and, when it is the smallest first
    // index or every index is to, their values; each further index takes
    // new copies and those values again or none. The first assignment is
    // placed last, after its targets were copied; it is the only one of its
    // group from here, so the order within each group is the same.
    void ersterUndWeitere(int32_t e, int32_t kleinsterIndex) {
        // Without this flag the targets are determined from an empty source list, which gives an
        // empty source value.
        const bool mitWerten = auftrag.werteFuerAlleIndizes || e == kleinsterIndex;
        const Eigene keine;
        Eigene quellen = kopien();
        Ziele ziele = ermittleZiele(mitWerten ? quellen : keine, modus);
        for (std::size_t k = 1; k < auftrag.indizes.size(); ++k) {
            const int32_t i = auftrag.indizes[k];
            // The targets own their identifiers, so another assignment needs a deep copy; ziele
            // itself is still needed for the first index below.
            Ziele weitere = auftrag.werteFuerAlleIndizes ? tiefeKopie(ziele) : ermittleZiele(keine, modus);
            Eigene weitereQuellen = kopien();
            // The first index may occur again later in the list; its group gets its assignment
            // after the loop and must not get a second one here.
            if (i != e) {
                legeAn(std::move(weitereQuellen), std::move(weitere), i);
            }
        }
        legeAn(std::move(quellen), std::move(ziele), e);
    }

    static Ziele tiefeKopie(const Ziele& ziele) {
        Ziele kopie;
        for (const auto& [vorkommen, wert] : ziele) {
            Eigene neu;
            for (const auto& id : vorkommen) {
                // clone hands over a new object, which is put under ownership before the list
                // grows, so that a failing push_back does not leak it.
                std::unique_ptr<const IIdentifier> klon(id->clone());
                neu.push_back(std::move(klon));
            }
            kopie.emplace_back(std::move(neu), wert);
        }
        return kopie;
    }

    void lege(Eigene quellen, int32_t gruppe, Modus wie) {
        // The targets have to be determined before the sources are moved away, as their values are
        // looked up through these identifiers.
        Ziele ziele = ermittleZiele(quellen, wie);
        legeAn(std::move(quellen), std::move(ziele), gruppe);
    }

    void legeAn(Eigene quellen, Ziele ziele, int32_t gruppe) {
        sammlung.hinzufuegen(gruppe, std::make_unique<MetaZuordnung>(std::move(quellen), std::move(ziele),
                                                                     vorschrift.benutzerEntscheidet, gruppe));
    }

    // The plain pointers in roh belong to quellen and serve only for this call. The source value
    // is worked out first and passed with the conditions, which fill ziele.
    Ziele ermittleZiele(const Eigene& quellen, Modus wie) const {
        std::vector<const IIdentifier*> roh;
        for (const auto& id : quellen) {
            roh.push_back(id.get());
        }
        Ziele ziele;
        werteBedingungenAus(vorschrift.bedingungen, roh, auftrag.quellMetaDaten, auftrag.zielMetaDaten,
                            ermittleQuellwert(roh, wie), wie == VERKETTET, auftrag.zielIndex, zielfelder,
                            ziele);
        return ziele;
    }

    std::string ermittleQuellwert(const std::vector<const IIdentifier*>& quellen, Modus wie) const {
        std::vector<std::string> werte;
        for (const IIdentifier* id : quellen) {
            const auto gefunden =
                quellfelder.find(RtInternalIdentifier(id->getName(), id->getIndexListe(), id->getArt()));
            // Missing and empty values are left out, so joining "A", "" and "B" gives "A B"
            // without a double space, and ERSTER takes the first value that is filled.
            if (gefunden != quellfelder.end() && !isNullOrEmpty(gefunden->second)) {
                werte.push_back(gefunden->second);
            }
        }
        if (werte.empty()) {
            return std::string();
        }
        switch (wie) {
            case VERKETTET:
                return join(werte, " ");
            case SUMMIERT:
                // At least one value was found, so quellen is not empty and front() is valid. The
                // meta field of the first source stands for the whole sum.
                return summiereWerte(&pflichtMetaFeld(quellen.front()->getName(), auftrag.quellMetaDaten),
                                     werte);
            case ERSTER:
                return werte.front();
        }
        return std::string();
    }

    const ZuordnungsAuftrag& auftrag;
    const ZielVorschrift& vorschrift;
    const std::vector<RtInternalIdentifier>& vorlagen;
    const int64_t indexPosition;
    const Felder& quellfelder;
    const Felder& zielfelder;
    ZuordnungsSammlung& sammlung;
    // Derived from vorlagen, which is declared further up and therefore already bound when this is
    // initialised.
    const Modus modus;
};

bool hatWert(const IMetaZuordnung& zuordnung) {
    const auto& ziele = getZieleinheit(zuordnung);
    return std::any_of(ziele.begin(), ziele.end(),
                       [](const auto& ziel) { return !isNullOrEmpty(ziel.second); });
}

// A group stays complete as soon as one of its assignments has a filled target, including its
// assignments without values. erase returns the next group, so the iterator advances only in the
// other branch.
void entferneGruppenOhneWert(ZuordnungsSammlung& sammlung) {
    for (auto gruppe = sammlung.gruppen.begin(); gruppe != sammlung.gruppen.end();) {
        const auto& zuordnungen = gruppe->second;
        if (std::none_of(zuordnungen.begin(), zuordnungen.end(), [](const auto& z) { return hatWert(*z); })) {
            gruppe = sammlung.gruppen.erase(gruppe);
        } else {
            ++gruppe;
        }
    }
}

}  // namespace

// Appends to ergebnis and keeps what is already in it. The list is not touched before everything
// has been resolved, so an exception from a check or from resolving leaves it unchanged.
void loeseAuftraegeAuf(const std::vector<ZuordnungsAuftrag>& auftraege, const Felder& quellfelder,
                       const Felder& zielfelder,
                       std::vector<std::unique_ptr<const IMetaZuordnung>>& ergebnis) {
    if (auftraege.empty()) {
        return;
    }
    // Narrowing erases indices, so it works on copies and the caller's orders stay as they are.
    std::vector<ZuordnungsAuftrag> eingeschraenkt = auftraege;
    // Needs a pass of its own: the minimum over all orders must be known before the first group is
    // resolved. First indices 2 and 1 give 1; orders left without indices do not count.
    int32_t kleinsterIndex = INT32_MAX;
    for (ZuordnungsAuftrag& auftrag : eingeschraenkt) {
        pruefeAuftrag(auftrag);
        beschraenkeAufVorhandeneIndizes(auftrag, quellfelder);
        if (!auftrag.indizes.empty()) {
            kleinsterIndex = std::min(kleinsterIndex, auftrag.indizes.front());
        }
    }
    ZuordnungsSammlung sammlung;
    // The target meta data of the first order serve for the whole collection.
    sammlung.zielMetaDaten = eingeschraenkt.front().zielMetaDaten;
    for (const ZuordnungsAuftrag& auftrag : eingeschraenkt) {
        if (auftrag.indizes.empty()) {
            continue;
        }
        for (std::size_t u = 0; u < auftrag.referenzGruppen.size(); ++u) {
            GruppenAufloesung(auftrag, u, quellfelder, zielfelder, sammlung)
                .loese(auftrag.wiederholungsarten[u], kleinsterIndex);
        }
    }
    // Names for merging the sums come from the first order alone, one for each non-empty SUMME
    // group, taken from its first template.
    std::vector<std::string> quellNamen;
    const ZuordnungsAuftrag& erster = eingeschraenkt.front();
    for (std::size_t u = 0; u < erster.referenzGruppen.size(); ++u) {
        if (erster.wiederholungsarten[u] == SUMME && !erster.referenzGruppen[u].empty()) {
            quellNamen.push_back(erster.referenzGruppen[u].front().getName());
        }
    }
    // Merging comes before the removal, so that groups are judged by the values they have after
    // it.
    fasseSummenZusammen(sammlung, quellNamen);
    entferneGruppenOhneWert(sammlung);
    std::size_t anzahl = ergebnis.size();
    for (const auto& gruppe : sammlung.gruppen) {
        anzahl += gruppe.second.size();
    }
    ergebnis.reserve(anzahl);
    for (auto& gruppe : sammlung.gruppen) {
        for (auto& zuordnung : gruppe.second) {
            // Ownership passes to the caller; the collection is left with empty pointers and ends
            // with this function.
            ergebnis.push_back(std::move(zuordnung));
        }
    }
}

}  // namespace sarvekrules_42_0
