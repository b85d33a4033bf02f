/*
 * Orders and compares identifiers and their keys. The three-way comparisons for the two types call
 * each other, since a key may refer to an identifier. The less-than operators test only the sign
 * of the result, while equality has its own check over the same members.
 */
#include "rules/meta/IdentifierOrdnung.h"

#include <cstring>
#include <functional>

namespace sarvekrules_42_0 {

namespace {

// <0, 0 or >0 as a orders before, with or after b.
int vergleiche(const RtInternalIdentifier& a, const RtInternalIdentifier& b);

// Compares rather than subtracts, since a difference of extreme values could overflow.
int vergleicheZahl(long a, long b) {
    return a < b ? -1 : (a > b ? 1 : 0);
}

// The kind decides first, then the identifier referred to, and the text value last.
int vergleiche(const SemanticIndexSpec& a, const SemanticIndexSpec& b) {
    if (int d = vergleicheZahl(a.getTyp(), b.getTyp())) {
        return d;
    }
    const RtInternalIdentifier* ia = a.getIdentifier();
    const RtInternalIdentifier* ib = b.getIdentifier();
    if (ia != nullptr && ib != nullptr) {
        if (int d = vergleiche(*ia, *ib)) {
            return d;
        }
    } else if (ia != ib) {
        // Exactly one side is null here. std::less is a total order over pointers, which the
        // built-in operator does not promise.
        return std::less<const RtInternalIdentifier*>()(ia, ib) ? -1 : 1;
    }
    return a.getWert().compare(b.getWert());
}

int vergleiche(const RtInternalIdentifier& a, const RtInternalIdentifier& b) {
    const std::string& na = a.getName();
    const std::string& nb = b.getName();
    const std::vector<int>& la = a.getIndexListe();
    const std::vector<int>& lb = b.getIndexListe();
    // "B" comes before "AA", because 1 is less than 2.
    if (int d = vergleicheZahl(static_cast<long>(na.size()), static_cast<long>(nb.size()))) {
        return d;
    }
    if (int d = vergleicheZahl(static_cast<long>(la.size()), static_cast<long>(lb.size()))) {
        return d;
    }
    if (int d = vergleicheZahl(a.getArt(), b.getArt())) {
        return d;
    }
    // The sizes are equal by now, so lb[i] exists for every i.
    for (std::size_t i = 0; i < la.size(); ++i) {
        if (int d = vergleicheZahl(la[i], lb[i])) {
            return d;
        }
    }
    // Equal lengths again: na.size() bytes cover both names, and memcmp compares them as unsigned
    // values.
    if (int d = std::memcmp(na.data(), nb.data(), na.size())) {
        return d;
    }
    return vergleiche(a.getSemanticIndexSpec(), b.getSemanticIndexSpec());
}

}  // namespace

bool SemanticIndexSpec::operator==(const SemanticIndexSpec& other) const {
    if (typ != other.typ || wert != other.wert) {
        return false;
    }
    // Compared by content, so references to two separate but equal identifiers are equal.
    if (identifier && other.identifier) {
        return *identifier == *other.identifier;
    }
    return !identifier && !other.identifier;
}

bool SemanticIndexSpec::operator<(const SemanticIndexSpec& other) const {
    return vergleiche(*this, other) < 0;
}

bool operator==(const RtInternalIdentifier& a, const RtInternalIdentifier& b) {
    return a.getName() == b.getName() && a.getIndexListe() == b.getIndexListe() && a.getArt() == b.getArt() &&
           a.getSemanticIndexSpec() == b.getSemanticIndexSpec();
}

bool operator!=(const RtInternalIdentifier& a, const RtInternalIdentifier& b) {
    return !(a == b);
}

bool operator<(const RtInternalIdentifier& a, const RtInternalIdentifier& b) {
    return vergleiche(a, b) < 0;
}

}  // namespace sarvekrules_42_0
