#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "rules/meta/RtInternalIdentifier.h"

// The hashes of identifiers, index lists and keys, fixed bit for bit: FNV-1a
// 64 over bytes and little-endian integers, merged with the usual
// golden-ratio combine. They allocate nothing.
namespace sarvekrules_42_0 {

uint64_t hashIndexListe(const std::vector<int>& liste);
// 0 for no key; the key's kind itself is not hashed.
uint64_t hashSemanticIndexSpec(const SemanticIndexSpec& spec);
// Name, indices, art and key; not the column.
uint64_t hashIdentifier(const RtInternalIdentifier& id);

// For hashed containers keyed by identifiers and index lists.
struct IdentifierHash {
    std::size_t operator()(const RtInternalIdentifier& id) const { return hashIdentifier(id); }
};
struct IndexListeHash {
    std::size_t operator()(const std::vector<int>& liste) const { return hashIndexListe(liste); }
};

}  // namespace sarvekrules_42_0
