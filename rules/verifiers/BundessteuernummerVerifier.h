#pragma once

#include "rules/verifiers/UnkonvertierterVerifier.h"

namespace sarvekrules_42_0 {

// The federal tax number: "91160" and eight digits, checked as a tax number
// of Landesnummer 91 without tax-office test.
class BundessteuernummerVerifier : public UnkonvertierterVerifier {
public:
    // 0 or 301; 0 with null data whatever the text.
    int check(const std::string& value, const IDefdatenSteuernummer* defdaten) const override;
};

const BundessteuernummerVerifier& getBundessteuernummerVerifier();

}  // namespace sarvekrules_42_0
