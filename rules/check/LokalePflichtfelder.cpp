/*
 * Determines the mandatory fields that follow from a set of given occurrences. The given indices
 * span a box over the rule's open positions; each combination in it instantiates the rule's
 * sources, and only if these cover all given occurrences are the rule's targets instantiated with
 * the same values and collected.
 */
#include "rules/check/LokalePflichtfelder.h"

#include <algorithm>
#include <vector>

#include "rules/check/IndexRaumIterator.h"
#include "rules/meta/IdentifierMuster.h"

namespace sarvekrules_42_0 {

namespace {

// Set as both bounds, it leaves the layer with exactly one value, so an unreached position does
// not empty the walk.
constexpr int UNERREICHT = -9;

std::set<RtInternalIdentifier> instanzen(const std::vector<FeldReferenz>& referenzen,
                                         const std::vector<int>& werte, int art) {
    std::set<RtInternalIdentifier> ergebnis;
    for (const FeldReferenz& referenz : referenzen) {
        ergebnis.insert(referenz.instanziiere(werte, art));
    }
    return ergebnis;
}

}  // namespace

std::unique_ptr<IndexRaum> bildeIndexRaum(const MetaLokalePflichtInfo& info,
                                          const std::set<RtInternalIdentifier>& gegeben) {
    // One layer with the single value 1 makes the walk run exactly once; a space without layers
    // would make the iterator throw.
    if (info.offenePositionen.empty()) {
        return std::make_unique<IndexRaum>(std::vector<int>{1}, std::vector<int>{1});
    }
    // The last open position sets the length: open positions 0 and 2 give three layers, of which
    // layer 1 stays (1, 1).
    const std::size_t anzahl = *info.offenePositionen.rbegin() + 1;
    std::vector<int> untere(anzahl, 1);
    std::vector<int> obere(anzahl, 1);
    for (std::size_t p : info.offenePositionen) {
        untere[p] = obere[p] = UNERREICHT;
    }
    for (const RtInternalIdentifier& g : gegeben) {
        for (std::size_t p : info.offenePositionen) {
            if (!info.passtPosition(p, g)) {
                continue;
            }
            const int v = g.getIndexListe()[p];
            // The first match replaces both bounds; otherwise min() would keep -9 as the lower
            // bound. Given indices 4 and 2 lead from (4, 4) to (2, 4).
            if (untere[p] == UNERREICHT) {
                untere[p] = obere[p] = v;
            } else {
                untere[p] = std::min(untere[p], v);
                obere[p] = std::max(obere[p], v);
            }
        }
    }
    return std::make_unique<IndexRaum>(untere, std::move(obere));
}

bool deckt(const MetaLokalePflichtInfo& info, const std::set<RtInternalIdentifier>& instanzen,
           const std::set<RtInternalIdentifier>& gegeben) {
    // With nothing given this is true, even without instances.
    return std::all_of(gegeben.begin(), gegeben.end(), [&](const RtInternalIdentifier& g) {
        return std::any_of(instanzen.begin(), instanzen.end(), [&](const RtInternalIdentifier& s) {
            return passtZuMitMaxIndizes(s, g, *info.metaDaten);
        });
    });
}

void ermittlePflichtfelder(const MetaLokalePflichtInfo& info, const std::set<RtInternalIdentifier>& gegeben,
                           int art, std::set<RtInternalIdentifier>* ziele) {
    const std::unique_ptr<IndexRaum> raum = bildeIndexRaum(info, gegeben);
    for (IndexRaumIterator iterator(raum.get()); iterator.hasNext();) {
        const std::vector<int> werte = iterator.next().getIndexListe();
        // The box also holds values between the given ones, such as 3 for 2 and 4. One combination
        // must cover the whole given set, not just a part of it.
        if (deckt(info, instanzen(info.quellen, werte, art), gegeben)) {
            for (const FeldReferenz& ziel : info.ziele) {
                // Adds to what the caller's set already holds; targets reached by several
                // combinations appear once.
                ziele->insert(ziel.instanziiere(werte, art));
            }
        }
    }
}

}  // namespace sarvekrules_42_0
