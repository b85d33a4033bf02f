#pragma once

#include <cstddef>
#include <functional>
#include <set>
#include <string>
#include <string_view>

namespace sarvekrules_42_0 {

// IANA's list of top-level domains, version 2021042200, as the build embeds
// it: a header line, then one upper-case name per line.
std::string_view getTopLevelDomainText();

using TopLevelDomainSet = std::set<std::string, std::less<>>;

// Every non-empty line of the text in lower case, the header line too (it
// never matches a domain).
TopLevelDomainSet buildTopLevelDomainSet(std::string_view text);

// The set of the embedded list, built on first use.
const TopLevelDomainSet& getTopLevelDomains();

}  // namespace sarvekrules_42_0
