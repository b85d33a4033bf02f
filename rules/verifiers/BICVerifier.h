#pragma once

#include "rules/verifiers/UnkonvertierterVerifier.h"

namespace sarvekrules_42_0 {

// A BIC of 8 or 11 characters whose country is one of the 45 served.
class BICVerifier : public UnkonvertierterVerifier {
public:
    // 0, 101 or 102.
    int check(const std::string& value, const IDefdatenSteuernummer* defdaten) const override;

    // One of the 45 codes, exactly (upper case).
    static bool isLandUnterstuetzt(const std::string& code);
};

const BICVerifier& getBICVerifier();

}  // namespace sarvekrules_42_0
