#pragma once

#include <string>
#include <vector>

namespace sarvekrules_42_0 {

class IMetaFeld;

// The exact sum of the values (empty and "null" skipped) in the field's
// number form: its decimal separator, trailing zeros dropped down to its
// number of decimals.
std::string summiereWerte(const IMetaFeld* feld, const std::vector<std::string>& werte);

}  // namespace sarvekrules_42_0
