#include "rules/formats/TextVergleich.h"

#include <algorithm>
#include <locale>

namespace sarvekrules_42_0 {

int vergleicheOhneGross(const std::string& a, const std::string& b) {
    const std::locale global;
    const auto& zeichen = std::use_facet<std::ctype<char>>(global);
    const std::size_t n = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < n; ++i) {
        const auto ca = static_cast<signed char>(zeichen.toupper(a[i]));
        const auto cb = static_cast<signed char>(zeichen.toupper(b[i]));
        if (ca != cb) {
            return ca < cb ? -1 : 1;
        }
    }
    if (a.size() == b.size()) {
        return 0;
    }
    return a.size() < b.size() ? -1 : 1;
}

}  // namespace sarvekrules_42_0
