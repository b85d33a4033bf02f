#pragma once

#include <string>

#include "rules/base/Regex.h"

namespace sarvekrules_42_0 {

// The process-wide store of the rule functions' compiled patterns. The
// texts come from generated code, so the store is bounded by it and keeps
// every pattern until the process ends.
class PatternCache {
public:
    // The pattern compiled once per text (anchored at both ends, UTF-8);
    // the reference stays valid for the life of the process. A text that
    // does not compile is not kept: every call throws std::runtime_error
    // "Pattern <muster> nicht valide".
    static const Regex& getCompiledPattern(const std::string& muster);
};

}  // namespace sarvekrules_42_0
