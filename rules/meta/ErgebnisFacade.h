#pragma once

#include <string>
#include <vector>

#include "rules/interfaces/IErgebnis.h"
#include "rules/meta/PruefErgebnis.h"

namespace sarvekrules_42_0 {

// The runtime's own result sink: keeps every finding in the order reported;
// the sets of further fields are not kept. A null field is kept as an empty
// name without indices and art -2.
class ErgebnisFacade : public IErgebnis {
public:
    void addRegelErgebnis(const std::string& kategorie, const std::string& fehlerKey, const IIdentifier* feld,
                          const std::string& text, unsigned int art, const FeldMenge& betroffeneFelder,
                          const FeldMenge& weitereFelder1, const FeldMenge& weitereFelder2) override;
    void addFormalesErgebnis(const std::string& kategorie, const std::string& fehlerKey,
                             const IIdentifier* feld, const std::string& text, unsigned int art,
                             const FeldMenge& betroffeneFelder, const FeldMenge& weitereFelder1,
                             const FeldMenge& weitereFelder2) override;
    unsigned int getAnzahl(unsigned int art) override;
    // The number of findings of the kind; the text does not count.
    virtual unsigned int getAnzahlFuer(const std::string& text, unsigned int art) const;

    std::vector<PruefErgebnis> getErgebnisse() const { return ergebnisse; }

private:
    void fuegeHinzu(const std::string& kategorie, const std::string& fehlerKey, const IIdentifier* feld,
                    const std::string& text, unsigned int art, int32_t regelErgebnis);

    std::vector<PruefErgebnis> ergebnisse;
};

}  // namespace sarvekrules_42_0
