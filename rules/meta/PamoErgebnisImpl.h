#pragma once

#include <string>

#include "rules/interfaces/IErgebnis.h"

namespace sarvekrules_42_0 {

// The sink of the PaMo checks: drops every finding under "testIDNummer",
// which the procedure accepts, and forwards all others unchanged to the
// delegate (not owned; null throws std::invalid_argument).
class PamoErgebnisImpl : public IErgebnis {
public:
    explicit PamoErgebnisImpl(IErgebnis* delegate);

    void addRegelErgebnis(const std::string& kategorie, const std::string& fehlerKey, const IIdentifier* feld,
                          const std::string& text, unsigned int art, const FeldMenge& betroffeneFelder,
                          const FeldMenge& weitereFelder1, const FeldMenge& weitereFelder2) override;
    void addFormalesErgebnis(const std::string& kategorie, const std::string& fehlerKey,
                             const IIdentifier* feld, const std::string& text, unsigned int art,
                             const FeldMenge& betroffeneFelder, const FeldMenge& weitereFelder1,
                             const FeldMenge& weitereFelder2) override;
    unsigned int getAnzahl(unsigned int art) override;

private:
    IErgebnis* delegate;
};

}  // namespace sarvekrules_42_0
