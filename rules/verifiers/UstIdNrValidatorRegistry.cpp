#include "rules/verifiers/UstIdNrValidatorRegistry.h"

#include "rules/verifiers/BritannienValidator.h"
#include "rules/verifiers/BulgarienValidator.h"
#include "rules/verifiers/DoppelsummenValidatoren.h"
#include "rules/verifiers/FrankreichValidator.h"
#include "rules/verifiers/GewichteteSummenValidatoren.h"
#include "rules/verifiers/IrlandValidator.h"
#include "rules/verifiers/Iso7064Validatoren.h"
#include "rules/verifiers/LettlandValidator.h"
#include "rules/verifiers/LitauenValidator.h"
#include "rules/verifiers/NiederlandeValidator.h"
#include "rules/verifiers/RestValidatoren.h"
#include "rules/verifiers/SpanienValidator.h"
#include "rules/verifiers/TschechienValidator.h"
#include "rules/verifiers/ZypernValidator.h"

namespace sarvekrules_42_0 {

// Each validator is owned from the moment it is made, so a fill that fails
// halfway (out of memory) frees those made so far.
UstIdNrValidatorRegistry::UstIdNrValidatorRegistry() {
    fill();
}

UstIdNrValidatorRegistry::~UstIdNrValidatorRegistry() = default;

const IUstIdNrValidator* UstIdNrValidatorRegistry::find(const std::string& prefix) const {
    const auto eintrag = validatoren_.find(prefix);
    return eintrag == validatoren_.end() ? nullptr : eintrag->second.get();
}

void UstIdNrValidatorRegistry::fill() {
    trageEin(std::make_unique<AustriaValidator>());
    trageEin(std::make_unique<BelgienValidator>());
    trageEin(std::make_unique<BritannienValidator>("GB"));
    trageEin(std::make_unique<BulgarienValidator>());
    trageEin(std::make_unique<DaenemarkValidator>());
    trageEin(std::make_unique<DeutschlandValidator>());
    trageEin(std::make_unique<EstlandValidator>());
    trageEin(std::make_unique<FinnlandValidator>());
    trageEin(std::make_unique<FrankreichValidator>());
    trageEin(std::make_unique<GriechenlandValidator>());
    trageEin(std::make_unique<IrlandValidator>());
    trageEin(std::make_unique<ItalienValidator>());
    trageEin(std::make_unique<KroatienValidator>());
    trageEin(std::make_unique<LettlandValidator>());
    trageEin(std::make_unique<LitauenValidator>());
    trageEin(std::make_unique<LuxemburgValidator>());
    trageEin(std::make_unique<MaltaValidator>());
    trageEin(std::make_unique<NiederlandeValidator>());
    trageEin(std::make_unique<BritannienValidator>("XI"));
    trageEin(std::make_unique<PolenValidator>());
    trageEin(std::make_unique<PortugalValidator>());
    trageEin(std::make_unique<RumaenienValidator>());
    trageEin(std::make_unique<SchwedenValidator>());
    trageEin(std::make_unique<SlowakeiValidator>());
    trageEin(std::make_unique<SlowenienValidator>());
    trageEin(std::make_unique<SpanienValidator>());
    trageEin(std::make_unique<TschechienValidator>());
    trageEin(std::make_unique<UngarnValidator>());
    trageEin(std::make_unique<ZypernValidator>());
}

void UstIdNrValidatorRegistry::trageEin(std::unique_ptr<IUstIdNrValidator> validator) {
    std::string prefix = validator->getCountryCode();
    validatoren_.emplace(std::move(prefix), std::move(validator));
}

UstIdNrValidatorRegistry& getUstIdNrValidatorRegistry() {
    static UstIdNrValidatorRegistry registry;
    return registry;
}

}  // namespace sarvekrules_42_0
