#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace sarvekrules_42_0 {

// One compressed CSV table of generated rule code. An array of them ends at
// the first entry whose data pointer is null.
struct TabellenDeskriptor {
    const char* name;
    // Length of the uncompressed CSV text.
    int32_t groesse;
    int32_t komprimierteGroesse;
    // A zlib stream as compress() writes it.
    const unsigned char* daten;
};

// Column header to the column's cells, one per data line, in line order.
using Tabelle = std::map<std::string, std::vector<std::string>>;

// The value tables of a Datenart, decompressed and parsed once.
class ITableCache {
public:
    // Reads every table of the array in order; the first of two tables of
    // the same name stays. A table that does not inflate to its size, or a
    // line whose cell count differs from the header's, throws
    // std::runtime_error and no cache is built.
    explicit ITableCache(const TabellenDeskriptor* tabellen);
    virtual ~ITableCache();

    // Throws std::out_of_range "invalid map<K, T> key" for an unknown name.
    const Tabelle& getTabelle(const std::string& name) const;

private:
    std::map<std::string, Tabelle> tabellen;
};

}  // namespace sarvekrules_42_0
