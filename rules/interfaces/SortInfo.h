#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace sarvekrules_42_0 {

// Sort direction of a sort field; generated code supplies the values: 0
// ascending, any other descending.
enum SortOrder : int32_t { SORT_AUFSTEIGEND = 0 };

// Per group path, the sort fields in order of precedence: field name
// relative to the group and direction.
using SortInfo = std::map<std::string, std::vector<std::pair<std::string, SortOrder>>>;

}  // namespace sarvekrules_42_0
