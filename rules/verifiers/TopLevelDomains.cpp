/*
 * Cuts the embedded domain text at its line feeds and collects the non-empty lines, in lower case,
 * in a set that getTopLevelDomains builds once and then hands out by reference.
 */
#include "rules/verifiers/TopLevelDomains.h"

#include "rules/base/TextHelper.h"

// Written by the build from tlds-alpha-by-domain-2021042200.txt.
extern const char xarcTopLevelDomainText[];
extern const std::size_t xarcTopLevelDomainTextLaenge;

namespace sarvekrules_42_0 {

std::string_view getTopLevelDomainText() {
    return {xarcTopLevelDomainText, xarcTopLevelDomainTextLaenge};
}

TopLevelDomainSet buildTopLevelDomainSet(std::string_view text) {
    TopLevelDomainSet domains;
    while (!text.empty()) {
        const std::size_t ende = text.find('\n');
        const std::string_view zeile = text.substr(0, ende);
        if (!zeile.empty()) {
            domains.insert(toLowerCopy(std::string(zeile)));
        }
        // Without a last line feed `ende` is npos, and `ende + 1` would wrap to 0 and repeat this
        // line for ever.
        text.remove_prefix(ende == std::string_view::npos ? text.size() : ende + 1);
    }
    return domains;
}

const TopLevelDomainSet& getTopLevelDomains() {
    static const TopLevelDomainSet domains = buildTopLevelDomainSet(getTopLevelDomainText());
    return domains;
}

}  // namespace sarvekrules_42_0
