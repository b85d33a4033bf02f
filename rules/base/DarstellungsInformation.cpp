/*
 * Keeps text settings in one map under key and qualifier; the short forms of writing and reading
 * go through the full ones with the same empty qualifier, so each finds what the other stored.
 */
#include "rules/base/DarstellungsInformation.h"

#include <stdexcept>

namespace sarvekrules_42_0 {

namespace {

// The getters return references, so the fallback has to outlive the call; a local string would
// leave the caller with a dangling reference.
const std::string& nullText() {
    static const std::string text("null");
    return text;
}

const std::string& leererQualifier() {
    static const std::string text;
    return text;
}

}  // namespace

void DarstellungsInformation::put(const std::string& key, const std::string& qualifier,
                                  const std::string& value) {
    if (key.empty()) {
        throw std::runtime_error(
            "Ungueltiger (leerer) Schluessel fuer Darstellungsinformation (Schluessel = '" + key +
            "', Wert = '" + value + "')");
    }
    eintraege[std::make_pair(key, qualifier)] = value;
}

void DarstellungsInformation::putLeer(const std::string& key, const std::string& value) {
    put(key, leererQualifier(), value);
}

// Uses find because operator[] would insert an empty entry for a missing pair and could not be
// called in a const method.
const std::string& DarstellungsInformation::get(const std::string& key, const std::string& qualifier) const {
    auto it = eintraege.find(std::make_pair(key, qualifier));
    return it == eintraege.end() ? nullText() : it->second;
}

const std::string& DarstellungsInformation::get(const std::string& key) const {
    return get(key, leererQualifier());
}

}  // namespace sarvekrules_42_0
