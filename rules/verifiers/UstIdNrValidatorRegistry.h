#pragma once

#include <map>
#include <memory>
#include <string>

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
    const IUstIdNrValidator* find(const std::string& prefix) const;

private:
    void fill();
    void trageEin(std::unique_ptr<IUstIdNrValidator> validator);

    std::map<std::string, std::unique_ptr<IUstIdNrValidator>> validatoren_;
};

// The one registry of the process, built on first use.
UstIdNrValidatorRegistry& getUstIdNrValidatorRegistry();

}  // namespace sarvekrules_42_0
