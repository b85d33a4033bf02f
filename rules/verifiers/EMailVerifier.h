#pragma once

#include "rules/verifiers/UnkonvertierterVerifier.h"

namespace sarvekrules_42_0 {

// An e-mail address of the usual pattern whose last domain label is a
// known top-level domain, in any case.
class EMailVerifier : public UnkonvertierterVerifier {
public:
    // 0 or 501.
    int check(const std::string& value, const IDefdatenSteuernummer* defdaten) const override;
};

const EMailVerifier& getEMailVerifier();

}  // namespace sarvekrules_42_0
