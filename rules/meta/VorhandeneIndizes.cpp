#include "rules/meta/VorhandeneIndizes.h"

#include <utility>

#include "rules/meta/RtInternalIdentifier.h"

namespace sarvekrules_42_0 {

namespace {

constexpr int SCHLUESSEL_EBENE = -4;

}  // namespace

void VorhandeneIndizes::fuegeHinzu(const RtInternalIdentifier& id) {
    // Longest prefix first, so that one list serves every level. A prefix
    // already present came with all of its own, here and in the copies.
    std::vector<int>& praefix = puffer;
    praefix.clear();
    id.getArtUndIndizes(praefix);
    for (; !praefix.empty(); praefix.pop_back()) {
        const std::size_t k = praefix.size() - 1;
        if (!fuegeEin(ebenen, k, praefix)) {
            break;
        }
        // A later formal check adds to a record whose copies already exist.
        for (auto& [position, kopie] : normalisiert) {
            if (static_cast<std::size_t>(position) <= k) {
                std::vector<int> normal(praefix);
                normal[position] = SCHLUESSEL_EBENE;
                fuegeEin(kopie, k, normal);
            }
        }
    }
}

bool VorhandeneIndizes::enthaelt(std::vector<int> praefix, int ebene) const {
    if (ebene < 0) {
        return enthaeltGenau(praefix);
    }
    const int p = ebene + 1;
    if (praefix.size() > static_cast<std::size_t>(p) + 1) {
        praefix[p] = SCHLUESSEL_EBENE;
    }
    const Ebenen& kopie = kopieFuer(p);
    // Prefixes too short to reach p are the same in the copy.
    return praefix.size() > static_cast<std::size_t>(p) ? enthaeltIn(kopie, praefix) : enthaeltGenau(praefix);
}

bool VorhandeneIndizes::enthaeltGenau(const std::vector<int>& praefix) const {
    return enthaeltIn(ebenen, praefix);
}

void VorhandeneIndizes::normalisiere(int position) const {
    if (position >= 0) {
        kopieFuer(position);
    }
}

const VorhandeneIndizes::Ebenen& VorhandeneIndizes::kopieFuer(int position) const {
    auto stelle = normalisiert.find(position);
    if (stelle != normalisiert.end()) {
        return stelle->second;
    }
    Ebenen kopie(ebenen.size());
    for (std::size_t k = static_cast<std::size_t>(position); k < ebenen.size(); ++k) {
        kopie[k].reserve(ebenen[k].size());
        for (std::vector<int> normal : ebenen[k]) {
            normal[position] = SCHLUESSEL_EBENE;
            kopie[k].insert(std::move(normal));
        }
    }
    return normalisiert.emplace(position, std::move(kopie)).first->second;
}

bool VorhandeneIndizes::fuegeEin(Ebenen& ebenen, std::size_t k, const std::vector<int>& praefix) {
    if (ebenen.size() <= k) {
        ebenen.resize(k + 1);
    }
    return ebenen[k].insert(praefix).second;
}

bool VorhandeneIndizes::enthaeltIn(const Ebenen& ebenen, const std::vector<int>& praefix) {
    if (praefix.empty() || ebenen.size() < praefix.size()) {
        return false;
    }
    return ebenen[praefix.size() - 1].count(praefix) != 0;
}

}  // namespace sarvekrules_42_0
