#pragma once

#include "rules/verifiers/UnkonvertierterVerifier.h"

namespace sarvekrules_42_0 {

// A four-digit federal tax-office number that the caller's data knows.
class BundesfinanzamtsnummerVerifier : public UnkonvertierterVerifier {
public:
    // 0, 201 or 202; 0 with null data whatever the text.
    int check(const std::string& value, const IDefdatenSteuernummer* defdaten) const override;
};

const BundesfinanzamtsnummerVerifier& getBundesfinanzamtsnummerVerifier();

}  // namespace sarvekrules_42_0
