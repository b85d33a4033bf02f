#pragma once

#include <vector>

#include <boost/any.hpp>

namespace sarvekrules_42_0 {

class MetaDatenartVZApp;

// "PflichtFelder": element 0 of `params` holds the given occurrences as a
// std::set<const IIdentifier*>; the answer holds the mandatory occurrences
// in a set of the same type, owned by the caller. Every other case and
// every failure answer an empty any.
boost::any ermittlePflichtFelder(const MetaDatenartVZApp& datenart, const std::vector<boost::any>& params);

}  // namespace sarvekrules_42_0
