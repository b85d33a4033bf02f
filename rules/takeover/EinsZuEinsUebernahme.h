#pragma once

#include <vector>

#include <boost/any.hpp>

namespace sarvekrules_42_0 {

class MetaDatenartVZApp;

// The one-to-one take-overs: every value its field accepts becomes an
// assignment to its own occurrence; the others go to the caller's rest
// map. The answer is a std::vector<std::vector<const IMetaZuordnung*>>,
// whose assignments belong to the caller.

// "EinfuelldatenAusVorjahr": IDaten*, std::map<const IIdentifier*,
// std::string>* (not used), IDefdatenSteuernummer*, the rest map.
boost::any einfuelldatenAusVorjahr(const MetaDatenartVZApp& datenart, const std::vector<boost::any>& params);
// "DatenuebernahmeInnerhalbVonVZ": IDaten*, IDefdatenSteuernummer*, the
// rest map.
boost::any datenuebernahmeInnerhalbVonVZ(const MetaDatenartVZApp& datenart,
                                         const std::vector<boost::any>& params);

}  // namespace sarvekrules_42_0
