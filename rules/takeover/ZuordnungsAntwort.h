#pragma once

#include <memory>
#include <vector>

#include <boost/any.hpp>

namespace sarvekrules_42_0 {

class IMetaZuordnung;

using EigeneEinheiten = std::vector<std::vector<std::unique_ptr<const IMetaZuordnung>>>;

// The answer std::vector<std::vector<const IMetaZuordnung*>>; the
// assignments pass to the caller only once it stands, so a failure on the
// way leaves them with `einheiten`.
boost::any alsAntwort(EigeneEinheiten& einheiten);

}  // namespace sarvekrules_42_0
