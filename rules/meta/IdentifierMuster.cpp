/*
 * Compares in two steps: art, name and number of indices first, then the indices position by
 * position. Both variants share the first step, which also guarantees that the two index lists can
 * be read with one counter.
 */
#include "rules/meta/IdentifierMuster.h"

#include <vector>

#include "rules/interfaces/IMetaDataValidierung.h"

namespace sarvekrules_42_0 {

namespace {

bool gleicheFormUndArt(const RtInternalIdentifier& muster, const RtInternalIdentifier& id) {
    return (muster.getArt() == 0 || muster.getArt() == id.getArt()) && muster.getName() == id.getName() &&
           muster.getIndexListe().size() == id.getIndexListe().size();
}

}  // namespace

bool passtZu(const RtInternalIdentifier& muster, const RtInternalIdentifier& id) {
    if (!gleicheFormUndArt(muster, id)) {
        return false;
    }
    const std::vector<int>& m = muster.getIndexListe();
    const std::vector<int>& a = id.getIndexListe();
    for (std::size_t i = 0; i < m.size(); ++i) {
        if (m[i] != 0 && m[i] != a[i]) {
            return false;
        }
    }
    return true;
}

bool passtZuMitMaxIndizes(const RtInternalIdentifier& muster, const RtInternalIdentifier& id,
                          const IMetaDataValidierung& meta) {
    if (!gleicheFormUndArt(muster, id)) {
        return false;
    }
    // Looked up only after the names have matched; the meta data may throw for a name it does not
    // know.
    const std::vector<long>& maxima = meta.getMaxIndicesFuerFeld(muster.getName());
    const std::vector<int>& m = muster.getIndexListe();
    const std::vector<int>& a = id.getIndexListe();
    for (std::size_t i = 0; i < m.size(); ++i) {
        if (m[i] == 0 || m[i] == a[i]) {
            continue;
        }
        // With maxima [1, 9], the pattern [1, 3] accepts [0, 3], but [1, 1] rejects [1, 0],
        // because the second level can repeat.
        const bool einstufig = i < maxima.size() && maxima[i] == 1;
        if (!(m[i] == 1 && a[i] == 0 && einstufig)) {
            return false;
        }
    }
    return true;
}

}  // namespace sarvekrules_42_0
