#pragma once

#include <string>
#include <vector>

namespace sarvekrules_42_0 {

struct ZuordnungsSammlung;

// Per source name, the assignments whose first source has that name and
// whose one target has one name are replaced by one sum assignment in the
// smallest of their groups.
void fasseSummenZusammen(ZuordnungsSammlung& sammlung, const std::vector<std::string>& quellNamen);

}  // namespace sarvekrules_42_0
