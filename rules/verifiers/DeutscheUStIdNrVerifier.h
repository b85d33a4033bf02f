#pragma once

#include "rules/verifiers/UnkonvertierterVerifier.h"

namespace sarvekrules_42_0 {

// A German VAT identification number without its prefix "DE".
class DeutscheUStIdNrVerifier : public UnkonvertierterVerifier {
public:
    // 0, 1101, 1102 or 1103.
    int check(const std::string& value, const IDefdatenSteuernummer* defdaten) const override;
};

const DeutscheUStIdNrVerifier& getDeutscheUStIdNrVerifier();

}  // namespace sarvekrules_42_0
