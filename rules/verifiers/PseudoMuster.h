#pragma once

#include <cstddef>

#include "rules/base/Regex.h"

namespace sarvekrules_42_0 {

// Compiles a display layout written in pseudo-pattern notation: "Z" a digit,
// "B" a capital, "-" at most one of blank, "/", "." and "-"; digits, "@"
// and "|" (between alternatives, each matching the whole value) stay. Any
// other character throws std::domain_error.
Regex translatePseudoRegex(const char* text, std::size_t length);

}  // namespace sarvekrules_42_0
