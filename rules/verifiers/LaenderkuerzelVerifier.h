#pragma once

#include "rules/verifiers/UnkonvertierterVerifier.h"

namespace sarvekrules_42_0 {

// A state abbreviation that the caller's data know.
class LaenderkuerzelVerifier : public UnkonvertierterVerifier {
public:
    // 0 or 801; 0 with null data whatever the text.
    int check(const std::string& value, const IDefdatenSteuernummer* defdaten) const override;
};

const LaenderkuerzelVerifier& getLaenderkuerzelVerifier();

}  // namespace sarvekrules_42_0
