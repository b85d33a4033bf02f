#pragma once

#include <map>
#include <unordered_set>
#include <vector>

#include "rules/meta/IdentifierHash.h"

namespace sarvekrules_42_0 {

class RtInternalIdentifier;

// The index prefixes [art, index 0, ...] of every occurrence present in the
// data, with which large index walks skip whole subtrees. The check state
// shares one record with every walk, so the prefixes stay as added: a walk
// over a key-named layer reads a copy in which that position is -4 (built
// once per position), and other walks still find every occurrence. Used by
// one thread, like its check state.
class VorhandeneIndizes {
public:
    // Adds every prefix of the occurrence: [art], [art, index 0], ...
    void fuegeHinzu(const RtInternalIdentifier& id);
    // ebene < 0: whether the prefix was added as it is. Otherwise the
    // position p = ebene + 1 matches any key or number: a prefix longer than
    // p + 1 reads -4 there (one of exactly p + 1 values keeps its own) and is
    // looked up in the copy for p.
    bool enthaelt(std::vector<int> praefix, int ebene) const;
    // Whether the prefix was added as it is.
    bool enthaeltGenau(const std::vector<int>& praefix) const;
    // Builds the copy for a position of 0 or more unless it exists.
    void normalisiere(int position) const;

private:
    // Entry k holds the prefixes of length k + 1.
    using Ebenen = std::vector<std::unordered_set<std::vector<int>, IndexListeHash>>;

    // The copy for a position of 0 or more, built on first use.
    const Ebenen& kopieFuer(int position) const;
    // Whether the prefix is new.
    static bool fuegeEin(Ebenen& ebenen, std::size_t k, const std::vector<int>& praefix);
    static bool enthaeltIn(const Ebenen& ebenen, const std::vector<int>& praefix);

    Ebenen ebenen;
    // Per normalised position p, the prefixes that reach p (length > p), with
    // -4 at p.
    mutable std::map<int, Ebenen> normalisiert;
    // Reused by fuegeHinzu, which adds many occurrences.
    std::vector<int> puffer;
};

}  // namespace sarvekrules_42_0
