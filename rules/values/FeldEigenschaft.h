#pragma once

#include <string>

#include <boost/any.hpp>

#include "rules/interfaces/IMetaFeld.h"

namespace sarvekrules_42_0 {

// A field property of the expected type; a missing or wrongly typed value
// throws boost::bad_any_cast.
template <typename T>
T feldEigenschaft(const IMetaFeld& feld, const std::string& key) {
    return boost::any_cast<T>(feld.getWert(key));
}

}  // namespace sarvekrules_42_0
