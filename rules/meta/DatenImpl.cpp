#include "rules/meta/DatenImpl.h"

#include <locale>
#include <sstream>
#include <utility>
#include <vector>

#include "rules/base/TextHelper.h"
#include "rules/meta/DatenIteratorImpl.h"

namespace sarvekrules_42_0 {

namespace {

// "[index]", or "[]" when the list has no such position.
void schreibeIndex(std::ostream& pfad, const std::vector<int>& indizes, std::size_t position) {
    pfad << '[';
    if (position < indizes.size()) {
        pfad << indizes[position];
    }
    pfad << ']';
}

}  // namespace

std::string DatenImpl::getWert(const IIdentifier* feld) const {
    if (feld == nullptr) {
        return std::string();
    }
    const auto stelle = werte.find(*feld);
    return stelle != werte.end() ? stelle->second : std::string();
}

std::string DatenImpl::getFeldPfad(const IIdentifier* feld) const {
    if (feld == nullptr) {
        return std::string();
    }
    std::vector<std::string> schritte;
    splitOhneLeeresEnde(feld->getName(), '/', schritte);
    const std::vector<int>& indizes = feld->getIndexListe();
    const std::size_t n = schritte.size();
    // A list with one index per step gives every step its own; a shorter one
    // only the first and the last step.
    const bool jederSchritt = indizes.size() == n;

    std::ostringstream pfad;
    pfad.imbue(std::locale::classic());
    pfad << "/[";
    if (feld->getArt() != -2) {
        pfad << feld->getArt();
    }
    pfad << "]/" << schritte.front();
    schreibeIndex(pfad, indizes, 0);
    if (n == 1) {
        return pfad.str();
    }
    pfad << '/';
    for (std::size_t k = 1; k + 1 < n; ++k) {
        pfad << schritte[k] << '[';
        if (jederSchritt) {
            pfad << indizes[k];
        }
        pfad << "]/";
    }
    pfad << schritte.back();
    schreibeIndex(pfad, indizes, indizes.empty() ? 0 : indizes.size() - 1);
    return pfad.str();
}

IDatenIterator* DatenImpl::createIterator() const {
    return new DatenIteratorImpl(werte.begin(), werte.end());
}

void DatenImpl::setWert(const IIdentifier* feld, std::string wert) {
    if (feld == nullptr) {
        return;
    }
    const auto stelle = werte.lower_bound(*feld);
    if (stelle == werte.end() || werte.key_comp()(*feld, stelle->first)) {
        werte.emplace_hint(stelle, RtExternalIdentifier(*feld), std::move(wert));
    }
}

}  // namespace sarvekrules_42_0
