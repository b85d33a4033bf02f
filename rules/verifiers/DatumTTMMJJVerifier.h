#pragma once

#include "rules/verifiers/UnkonvertierterVerifier.h"

namespace sarvekrules_42_0 {

// A calendar date "TT.MM.JJ"; every year divisible by 4, 00 too, is a
// leap year.
class DatumTTMMJJVerifier : public UnkonvertierterVerifier {
public:
    // 0 or 401.
    int check(const std::string& value, const IDefdatenSteuernummer* defdaten) const override;
};

const DatumTTMMJJVerifier& getDatumTTMMJJVerifier();

}  // namespace sarvekrules_42_0
