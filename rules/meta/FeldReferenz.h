#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace sarvekrules_42_0 {

// A field named by a local mandatory-field rule. Its constructor and
// parser come with the formal check.
class FeldReferenz {
public:
    std::string name;
    // -1 marks a position that the walk fills.
    std::vector<int> indexListe;
    // -1: the walk's art.
    int32_t art = -1;
};

}  // namespace sarvekrules_42_0
