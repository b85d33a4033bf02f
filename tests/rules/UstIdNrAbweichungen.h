#pragma once

#include <string>
#include <vector>

// Where the validators answer otherwise than python-stdnum, on purpose: each
// row names the numbers it covers, both rules, and a witness from the
// reference table with our answer.
struct UstIdNrAbweichung {
    const char* kuerzel;  // "GB" covers "XI" too
    const char* unsereRegel;
    const char* orakelRegel;
    bool (*trifft)(const std::string& nummer);
    // Our answer on every number the row covers; the reference gives the other.
    bool unsereAntwort;
    const char* zeuge;
};

const std::vector<UstIdNrAbweichung>& ustIdNrAbweichungen();
