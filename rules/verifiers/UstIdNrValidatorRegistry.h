#pragma once

#include <array>
#include <memory>
#include <string_view>

#include "rules/verifiers/IUstIdNrValidator.h"

namespace sarvekrules_42_0 {

// The VAT-id validators by prefix ("AT" to "XI"; Greece as "EL", no "GR").
// It owns them; after construction nothing changes, so any thread may read it.
class UstIdNrValidatorRegistry {
public:
    UstIdNrValidatorRegistry();
    ~UstIdNrValidatorRegistry();
    UstIdNrValidatorRegistry(const UstIdNrValidatorRegistry&) = delete;
    UstIdNrValidatorRegistry& operator=(const UstIdNrValidatorRegistry&) = delete;
    UstIdNrValidatorRegistry(UstIdNrValidatorRegistry&&) = delete;
    UstIdNrValidatorRegistry& operator=(UstIdNrValidatorRegistry&&) = delete;

    // The validator of exactly this prefix (case-sensitive), null when there
    // is none; the registry keeps it.
    const IUstIdNrValidator* find(std::string_view prefix) const;

private:
    void fill();
    void trageEin(std::unique_ptr<IUstIdNrValidator> validator);

    // One place per pair of upper-case letters, in the order of the prefixes.
    std::array<std::unique_ptr<IUstIdNrValidator>, 26 * 26> validatoren_;
};

// The one registry of the process, built on first use.
UstIdNrValidatorRegistry& getUstIdNrValidatorRegistry();

}  // namespace sarvekrules_42_0
