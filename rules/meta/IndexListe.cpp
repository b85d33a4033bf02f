/*
 * Stateless helpers that cut, parse, search and compare integer lists.
 */
#include "rules/meta/IndexListe.h"

#include <algorithm>
#include <stdexcept>

#include <boost/lexical_cast.hpp>

#include "rules/base/TextHelper.h"

namespace sarvekrules_42_0 {

void subVector(const std::vector<int>& i_source, std::size_t i_from, std::size_t i_to,
               std::vector<int>& out) {
    const std::size_t size = i_source.size();
    if (i_from > size || i_from > i_to) {
        throw std::invalid_argument("Value for params i_from (" + std::to_string(i_from) + "), i_to (" +
                                    std::to_string(i_to) + ") and the size of input vector i_source (" +
                                    std::to_string(size) + ") are incompatible.");
    }
    // `out` must be a different list from the source, whose values are still to be read after
    // this.
    out.clear();
    if (i_from == size || i_from == i_to) {
        return;
    }
    // From [4, 5, 6] with from 1 and to 5, the copy takes [5, 6] and the resize makes it [5, 6, 0,
    // 0].
    out.assign(i_source.begin() + i_from, i_source.begin() + std::min(i_to, size));
    out.resize(i_to - i_from, 0);
}

std::vector<int> parseIntListe(const std::string& text) {
    std::vector<std::string> teile;
    splitOhneLeeresEnde(text, ',', teile);
    std::vector<int> werte;
    werte.reserve(teile.size());
    for (const std::string& teil : teile) {
        // The whole piece has to be a number: "3x" throws rather than giving 3.
        werte.push_back(boost::lexical_cast<int>(teil));
    }
    return werte;
}

int positionVon(const std::vector<int>& liste, int wert) {
    const auto stelle = std::find(liste.begin(), liste.end(), wert);
    return stelle != liste.end() ? static_cast<int>(stelle - liste.begin()) : -1;
}

bool gleichAb(const std::vector<int>& a, const std::vector<int>& b, int von) {
    // An empty remainder counts as unequal: two lists of size 2 fail for `von` 2. The cast to a
    // signed type keeps a negative `von` negative, so two empty lists are equal for -1 but not for
    // 0.
    if (a.size() != b.size() || static_cast<long>(a.size()) <= von) {
        return false;
    }
    // Before the first position there is nothing to skip.
    const std::size_t ab = von < 0 ? 0 : static_cast<std::size_t>(von);
    return std::equal(a.begin() + ab, a.end(), b.begin() + ab);
}

}  // namespace sarvekrules_42_0
