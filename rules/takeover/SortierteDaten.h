#pragma once

#include <vector>

#include <boost/any.hpp>

namespace sarvekrules_42_0 {

class IMetaDataValidierung;

// "SortedData": params are the data (const IDaten*, taken over), the sink
// (IErgebnis*) and optionally a logger (const ILogger*); the answer is the
// sorted const IDaten*, owned by the caller.
boost::any sortiereDaten(const IMetaDataValidierung& meta, const std::vector<boost::any>& params);

}  // namespace sarvekrules_42_0
