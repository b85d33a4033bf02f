#pragma once

#include <vector>

#include "rules/takeover/ZuweisungsBedingung.h"

namespace sarvekrules_42_0 {

// What one source reference group of an assignment rule yields in one
// variant: its conditional assignments, and whether the user decides on
// the assignments they give.
class ZielVorschrift {
public:
    // Copies the records of `tabelle` up to its end mark; null gives none.
    ZielVorschrift(const ZuweisungsBedingung* tabelle, bool benutzerEntscheidet);

    std::vector<ZuweisungsBedingung> bedingungen;
    bool benutzerEntscheidet;
};

}  // namespace sarvekrules_42_0
