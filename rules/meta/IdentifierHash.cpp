/*
 * Computes 64-bit hashes from the bottom up: texts and numbers go through FNV-1a, and the partial
 * hashes are folded into one running value. A key may refer to an identifier, so the functions for
 * keys and identifiers call each other.
 */
#include "rules/meta/IdentifierHash.h"

#include <string>
#include <type_traits>

namespace sarvekrules_42_0 {

namespace {

constexpr uint64_t FNV_BASIS = 0xcbf29ce484222325ULL;
constexpr uint64_t FNV_PRIM = 0x100000001b3ULL;
constexpr uint64_t GOLDEN = 0x9e3779b9ULL;

uint64_t fnv1a(const std::string& text) {
    uint64_t h = FNV_BASIS;
    for (const char c : text) {
        h = (h ^ static_cast<unsigned char>(c)) * FNV_PRIM;
    }
    return h;
}

// The bytes of the value, lowest first, whatever the machine's byte order.
template <class Zahl>
uint64_t fnv1a(Zahl wert) {
    // Unsigned, so that the shifts bring in zeros rather than copies of the sign; an int32_t -1
    // gives four bytes 0xff.
    const auto bits = static_cast<std::make_unsigned_t<Zahl>>(wert);
    uint64_t h = FNV_BASIS;
    for (std::size_t i = 0; i < sizeof(Zahl); ++i) {
        h = (h ^ ((bits >> (8 * i)) & 0xffu)) * FNV_PRIM;
    }
    return h;
}

// Not symmetric in its arguments, so the order of the folded values counts: [1, 2] and [2, 1] are
// folded differently.
uint64_t combine(uint64_t s, uint64_t v) {
    return s ^ (v + GOLDEN + (s << 6) + (s >> 2));
}

}  // namespace

uint64_t hashIndexListe(const std::vector<int>& liste) {
    uint64_t s = 0;
    for (const int wert : liste) {
        s = combine(s, fnv1a<int32_t>(wert));
    }
    return s;
}

uint64_t hashSemanticIndexSpec(const SemanticIndexSpec& spec) {
    if (spec.istWert()) {
        return fnv1a(spec.getWert()) + GOLDEN;
    }
    if (spec.istReferenz() && spec.getIdentifier() != nullptr) {
        return fnv1a(hashIdentifier(*spec.getIdentifier())) + GOLDEN;
    }
    return 0;
}

uint64_t hashIdentifier(const RtInternalIdentifier& id) {
    uint64_t s = 0;
    s = combine(s, fnv1a(id.getName()));
    s = combine(s, hashIndexListe(id.getIndexListe()));
    s = combine(s, fnv1a<int32_t>(id.getArt()));
    s = combine(s, fnv1a(hashSemanticIndexSpec(id.getSemanticIndexSpec())));
    return s;
}

}  // namespace sarvekrules_42_0
