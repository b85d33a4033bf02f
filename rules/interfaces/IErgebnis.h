#pragma once

#include <set>
#include <string>

#include "rules/interfaces/IIdentifier.h"

namespace sarvekrules_42_0 {

// The rules runtime's result sink: findings are data, not exceptions.
class IErgebnis {
public:
    using FeldMenge = std::set<const IIdentifier*>;

    virtual ~IErgebnis() = default;
    // Findings of generated rule code.
    virtual void addRegelErgebnis(const std::string& kategorie, const std::string& fehlerKey,
                                  const IIdentifier* feld, const std::string& text, unsigned int art,
                                  const FeldMenge& betroffeneFelder, const FeldMenge& weitereFelder1,
                                  const FeldMenge& weitereFelder2) = 0;
    // Findings of the formal check and the field formats.
    virtual void addFormalesErgebnis(const std::string& kategorie, const std::string& fehlerKey,
                                     const IIdentifier* feld, const std::string& text, unsigned int art,
                                     const FeldMenge& betroffeneFelder, const FeldMenge& weitereFelder1,
                                     const FeldMenge& weitereFelder2) = 0;
    // The number of findings of the given kind.
    virtual unsigned int getAnzahl(unsigned int art) = 0;
};

}  // namespace sarvekrules_42_0
