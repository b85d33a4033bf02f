/*
 * Builds field occurrences, flattens them into integer lists and matches them against patterns.
 * The flat form puts the art in front of the indices, and one constructor reads that same form
 * back. Changed occurrences are returned as new objects by mitIndex and ergaenzeIndizes, which
 * leave the original as it is.
 */
#include "rules/meta/RtInternalIdentifier.h"

#include <stdexcept>
#include <utility>

namespace sarvekrules_42_0 {

namespace {

// Checks for the empty list before front(), which would be undefined there.
int artAus(const std::vector<int>& werte) {
    if (werte.empty()) {
        throw std::out_of_range("Der Identifier braucht mindestens die Art.");
    }
    return werte.front();
}

}  // namespace

// The key stays empty (typ 0) and so does the column.
RtInternalIdentifier::RtInternalIdentifier(std::string name, std::vector<int> indexListe, int art)
    : art(art), indexListe(std::move(indexListe)), name(std::move(name)) {}

RtInternalIdentifier::RtInternalIdentifier(std::string name, std::vector<int> indexListe, int art,
                                           std::string spalte, const SemanticIndexSpec& spec)
    : art(art),
      indexListe(std::move(indexListe)),
      name(std::move(name)),
      semanticIndexSpec(spec),
      spalte(std::move(spalte)) {}

// art is declared before indexListe and is therefore initialised first: an empty list throws in
// artAus before begin() + 1 is formed. [5, 1, 2] gives art 5 and indices [1, 2].
RtInternalIdentifier::RtInternalIdentifier(std::string name, const std::vector<int>& werte,
                                           std::string spalte, const SemanticIndexSpec& spec)
    : art(artAus(werte)),
      indexListe(werte.begin() + 1, werte.end()),
      name(std::move(name)),
      semanticIndexSpec(spec),
      spalte(std::move(spalte)) {}

RtInternalIdentifier* RtInternalIdentifier::clone() const {
    return new RtInternalIdentifier(*this);
}

int RtInternalIdentifier::getLetzterIndex() const {
    if (indexListe.empty()) {
        throw std::out_of_range("Der Identifier '" + name + "' hat keine Indizes.");
    }
    return indexListe.back();
}

bool RtInternalIdentifier::istAbsolut() const {
    return !name.empty() && name.front() == '/';
}

std::vector<int> RtInternalIdentifier::getArtUndIndizes() const {
    std::vector<int> werte;
    werte.reserve(indexListe.size() + 1);
    getArtUndIndizes(werte);
    return werte;
}

void RtInternalIdentifier::getArtUndIndizes(std::vector<int>& out) const {
    out.push_back(art);
    out.insert(out.end(), indexListe.begin(), indexListe.end());
}

// Art 5 with indices [1, 2] appends 5, 1. Without indices only the art is appended, as end() - 1
// is not valid on an empty list.
void RtInternalIdentifier::getArtUndElternIndizes(std::vector<int>& out) const {
    out.push_back(art);
    if (!indexListe.empty()) {
        out.insert(out.end(), indexListe.begin(), indexListe.end() - 1);
    }
}

RtInternalIdentifier RtInternalIdentifier::mitIndex(std::size_t position, int wert) const {
    if (position >= indexListe.size()) {
        throw std::out_of_range("Der Identifier '" + name + "' hat keinen Index an Position " +
                                std::to_string(position) + ".");
    }
    // This constructor leaves the key out, so the column has to be carried over by hand. Position
    // 1 and value 7 turn [1, 2] into [1, 7].
    RtInternalIdentifier ergebnis(name, indexListe, art);
    ergebnis.spalte = spalte;
    ergebnis.indexListe[position] = wert;
    return ergebnis;
}

namespace {

// 0 is open and takes the other's value; two set values must agree.
bool ergaenze(int& eigener, int anderer) {
    if (anderer == eigener || anderer == 0) {
        return true;
    }
    if (eigener == 0) {
        eigener = anderer;
        return true;
    }
    return false;
}

}  // namespace

// Names are not compared; the result keeps the name, key and column of this pattern. Pattern [0,
// 2] with b [3, 2, 9] gives [3, 2], since b's surplus indices are ignored, while b [3, 4] gives
// none.
std::optional<RtInternalIdentifier> RtInternalIdentifier::ergaenzeIndizes(
    const RtInternalIdentifier& b) const {
    if (b.indexListe.size() < indexListe.size()) {
        return std::nullopt;
    }
    RtInternalIdentifier ergebnis(*this);
    if (!ergaenze(ergebnis.art, b.art)) {
        return std::nullopt;
    }
    for (std::size_t i = 0; i < indexListe.size(); ++i) {
        if (!ergaenze(ergebnis.indexListe[i], b.indexListe[i])) {
            return std::nullopt;
        }
    }
    return ergebnis;
}

}  // namespace sarvekrules_42_0
