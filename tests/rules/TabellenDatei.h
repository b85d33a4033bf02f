/*
 * Reads reference tables for the rule tests into rows of text cells.
 */
#pragma once

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

// Rows of a tab-separated reference table under tests/data/rules; lines
// starting with '#' are comments.
inline std::vector<std::vector<std::string>> leseTabelle(const std::string& name) {
    std::vector<std::vector<std::string>> zeilen;
    std::ifstream datei(std::string(XARC_TEST_DATA_DIR) + "/rules/" + name);
    // ASSERT_TRUE would need a void function; a missing file is therefore recorded as a failure
    // and yields an empty table.
    EXPECT_TRUE(datei.is_open()) << name;
    std::string zeile;
    while (std::getline(datei, zeile)) {
        if (zeile.empty() || zeile[0] == '#') {
            continue;
        }
        std::vector<std::string> spalten;
        std::istringstream strom(zeile);
        std::string spalte;
        // Empty cells in the middle are kept, but a trailing tab adds none, so such a row is one
        // cell shorter.
        while (std::getline(strom, spalte, '\t')) {
            spalten.push_back(spalte);
        }
        zeilen.push_back(spalten);
    }
    return zeilen;
}
