#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "rules/meta/RtInternalIdentifier.h"

namespace sarvekrules_42_0 {

// A field named by a local mandatory-field rule, with -1 at the index
// positions and in the art that the rule's walk fills.
class FeldReferenz {
public:
    FeldReferenz(std::string name, std::vector<int> indexListe, int art);

    // The occurrence at the walk's values: each -1 at a position below
    // werte's size takes werte's value; the art is `art` when this art is
    // -1 and `art` is not 0, else -2.
    RtInternalIdentifier instanziiere(const std::vector<int>& werte, int art) const;

    std::string name;
    std::vector<int> indexListe;
    int32_t art;
};

// Name[i,j] (art 1) or Name[art][i,j]. A text without "[" is faulty
// generated code; a piece that is no int throws boost::bad_lexical_cast.
FeldReferenz parseFeldReferenz(const std::string& text);

}  // namespace sarvekrules_42_0
