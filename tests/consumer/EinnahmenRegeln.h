#pragma once

#include <string>

#include "rules/functions/RuntimeController.h"
#include "rules/functions/ValidationResult.h"

namespace sarvekrules_42_0 {
class IErgebnis;
}

// The rules of the Datenart "EUR" as generated rule code holds them.
namespace eur {

class EinnahmenRegeln : public sarvekrules_42_0::RuntimeController {
public:
    using RuntimeController::RuntimeController;

    // Evaluates every rule; a rule that does not hold goes to `ergebnis`.
    // The result of all rules together.
    sarvekrules_42_0::ValidationResult pruefe(sarvekrules_42_0::IErgebnis& ergebnis);

    void meldeNichtAusgewertet(const std::string& grund) override;

private:
    // The expenses do not exceed the income.
    sarvekrules_42_0::ValidationResult ausgabenHoechstensEinnahmen();

    const char* aktuelleRegel = "";
};

}  // namespace eur
