/*
 * Keeps one validator per two-letter prefix in a flat array, so a lookup is an index computation
 * and not a search. The constructor fills the array through trageEin, which asks each validator
 * for its own country code. Both storing and finding go through platz, which keeps the two in
 * step.
 */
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

namespace {

// One past the last index, 675, so it cannot collide with the place of a real pair.
constexpr std::size_t keinPlatz = 26 * 26;

// The place of a prefix of two upper-case letters; keinPlatz for any other text.
std::size_t platz(std::string_view prefix) {
    const auto istGross = [](char c) { return c >= 'A' && c <= 'Z'; };
    if (prefix.size() != 2 || !istGross(prefix[0]) || !istGross(prefix[1])) {
        return keinPlatz;
    }
    // "AT" gives 0 * 26 + 19 = 19 and "XI" gives 23 * 26 + 8 = 606.
    return static_cast<std::size_t>(prefix[0] - 'A') * 26 + static_cast<std::size_t>(prefix[1] - 'A');
}

}  // namespace

const IUstIdNrValidator* UstIdNrValidatorRegistry::find(std::string_view prefix) const {
    const std::size_t p = platz(prefix);
    // The test comes before the access because keinPlatz is no index of the array; a pair without
    // a validator has a null entry and so gives null as well.
    return p == keinPlatz ? nullptr : validatoren_[p].get();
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
    // The class already entered for "GB" serves a second prefix; each prefix needs an instance of
    // its own, since a place owns its validator.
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

// The country code must be two upper-case letters, or there is no place for it. A second validator
// with the same code would replace and destroy the first. std::move is only a cast here: the
// pointer is emptied inside the assignment, after the index has been computed through it.
void UstIdNrValidatorRegistry::trageEin(std::unique_ptr<IUstIdNrValidator> validator) {
    validatoren_[platz(validator->getCountryCode())] = std::move(validator);
}

// The initialization of a local static is thread-safe, and if the constructor throws, the next
// call tries again.
UstIdNrValidatorRegistry& getUstIdNrValidatorRegistry() {
    static UstIdNrValidatorRegistry registry;
    return registry;
}

}  // namespace sarvekrules_42_0
