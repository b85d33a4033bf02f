#pragma once

#include <optional>
#include <string>

#include "rules/base/Regex.h"

namespace sarvekrules_42_0 {

class FormatCheckContext;
class ILogger;

// A whole-match pattern of a format, compiled once when the format is built.
// A pattern that does not compile is kept as its failure and surfaces where
// the pattern is used, as it would have without the compiled copy.
class FormatMuster {
public:
    // The empty pattern, which matches only the empty value.
    FormatMuster() : FormatMuster(std::string()) {}
    explicit FormatMuster(const std::string& muster);

    const std::string& getMuster() const { return muster_; }
    // Whether the whole value matches; throws the compile failure
    // (std::runtime_error "Pattern <muster> nicht valide") for a faulty
    // pattern. Matching errors, such as invalid UTF-8, go to the logger and
    // count as no match.
    bool passt(const std::string& wert, ILogger* logger = nullptr) const;
    // The same, logging to the check's logger.
    bool passt(const std::string& wert, const FormatCheckContext& kontext) const;

private:
    std::string muster_;
    std::optional<Regex> regex_;
    std::string fehler_;
};

}  // namespace sarvekrules_42_0
