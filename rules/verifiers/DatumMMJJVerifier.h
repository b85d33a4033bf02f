#pragma once

#include "rules/verifiers/UnkonvertierterVerifier.h"

namespace sarvekrules_42_0 {

// A month and a two-digit year, "MM.JJ"; any year.
class DatumMMJJVerifier : public UnkonvertierterVerifier {
public:
    // 0 or 401.
    int check(const std::string& value, const IDefdatenSteuernummer* defdaten) const override;
};

const DatumMMJJVerifier& getDatumMMJJVerifier();

}  // namespace sarvekrules_42_0
