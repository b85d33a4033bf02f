#pragma once

#include <string>

// Number texts shared by the formats, value transformations and meta model.
namespace sarvekrules_42_0 {

// Decimal text by the classic locale: no grouping, "-" before negatives.
std::string toString(int zahl);
std::string toString(long zahl);

// Drops trailing '0' decimals as long as more than `nachkommastellen`
// remain after the first '.' (or, without one, the first ','), then a
// separator left at the end. A text without separator comes back unchanged.
std::string entferneNachkommaNullen(const std::string& text, int nachkommastellen);

}  // namespace sarvekrules_42_0
