/*
 * Builds, copies and compares the runtime's own identifiers. Ordering and equality read through
 * the getters of IIdentifier, so they look at name, art and index list and at nothing else.
 */
#include "rules/meta/RtExternalIdentifier.h"

#include <utility>

namespace sarvekrules_42_0 {

// Reads through the interface, so an identifier of another implementation becomes an independent
// copy.
RtExternalIdentifier::RtExternalIdentifier(const IIdentifier& other)
    : art(other.getArt()), indexListe(other.getIndexListe()), name(other.getName()) {}

RtExternalIdentifier::RtExternalIdentifier(std::string name, int index1, int index2, int art)
    : art(art), indexListe{index1, index2}, name(std::move(name)) {}

RtExternalIdentifier::RtExternalIdentifier(std::string name, std::vector<int> indexListe, int art)
    : art(art), indexListe(std::move(indexListe)), name(std::move(name)) {}

RtExternalIdentifier* RtExternalIdentifier::clone() const {
    return new RtExternalIdentifier(*this);
}

void RtExternalIdentifier::setArt(int neueArt) {
    art = neueArt;
}

void RtExternalIdentifier::setIndexListe(const std::vector<int>& neueIndizes) {
    indexListe = neueIndizes;
}

bool NachNameArtIndizes::operator()(const IIdentifier& a, const IIdentifier& b) const {
    if (int d = a.getName().compare(b.getName())) {
        return d < 0;
    }
    if (a.getArt() != b.getArt()) {
        return a.getArt() < b.getArt();
    }
    // Reached only with equal name and art. [1] sorts before [1, 2], and that before [2].
    return a.getIndexListe() < b.getIndexListe();
}

bool operator<(const RtExternalIdentifier& a, const RtExternalIdentifier& b) {
    return NachNameArtIndizes()(a, b);
}

// Agrees with operator<: two identifiers are equal exactly when neither sorts before the other.
bool operator==(const RtExternalIdentifier& a, const RtExternalIdentifier& b) {
    return a.getName() == b.getName() && a.getArt() == b.getArt() && a.getIndexListe() == b.getIndexListe();
}

}  // namespace sarvekrules_42_0
