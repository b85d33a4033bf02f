#pragma once

#include "rules/verifiers/UnkonvertierterVerifier.h"

namespace sarvekrules_42_0 {

// A VAT identification number with its two-letter prefix, checked by the
// prefix's validator; '+' and '*' only after "NL".
class UStIdNrVerifier : public UnkonvertierterVerifier {
public:
    // 0 or 901 to 905.
    int check(const std::string& value, const IDefdatenSteuernummer* defdaten) const override;
};

const UStIdNrVerifier& getUStIdNrVerifier();

}  // namespace sarvekrules_42_0
