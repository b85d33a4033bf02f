#pragma once

#include <set>
#include <vector>

#include <boost/any.hpp>

namespace sarvekrules_42_0 {

class IIdentifier;
class IZuordnungsQuelle;

// "ZuordnungBenoetigteZielFelder": params are the source data (IDaten*),
// the sink of their check (IErgebnis*) and optionally a logger (const
// ILogger*). Adds the target occurrences of every rule that reads a field
// of the data to `zielFelder`, each equal occurrence once (the rules own
// them); true when some rule applied or the data have findings, which
// leave the set as it is.
bool zuordnungBenoetigteZielFelder(const IZuordnungsQuelle* quelle, const std::vector<boost::any>& params,
                                   std::set<const IIdentifier*>& zielFelder);

// "ZuordnungEinfuelldaten": params are the source and the target fields
// with their values, each a std::map<const IIdentifier*, std::string>. The
// answer holds one std::vector<const IMetaZuordnung*> per rule that gave
// assignments; they belong to the caller. A failure deletes every
// assignment built.
boost::any zuordnungEinfuelldaten(const IZuordnungsQuelle* quelle, const std::vector<boost::any>& params);

}  // namespace sarvekrules_42_0
