#pragma once

#include <string>
#include <utility>
#include <vector>

#include "rules/check/DatenBaum.h"
#include "rules/interfaces/SortInfo.h"

namespace sarvekrules_42_0 {

class IFormatDefinition;
class IMetaDataValidierung;

// The order of a group's occurrences by its sort fields: present values by
// the field's format (reversed for a descending field), an occurrence with
// the field before one without, and the index value last.
class DataGroupNodeComparator {
public:
    // Each sort field's format is looked up once, when two values are first
    // compared; pass the comparator by reference (std::ref) to keep that.
    DataGroupNodeComparator(std::string gruppenPfad,
                            const std::vector<std::pair<std::string, SortOrder>>* sortFelder,
                            const IMetaDataValidierung* meta);
    virtual ~DataGroupNodeComparator() = default;

    bool operator()(const DataGroupNode& a, const DataGroupNode& b) const;

private:
    struct SortFeld {
        std::string pfad;
        bool aufsteigend;
        mutable const IFormatDefinition* format;
    };

    int vergleicheFeld(const SortFeld& feld, const DataGroupNode& a, const DataGroupNode& b) const;
    const IFormatDefinition& formatVon(const SortFeld& feld) const;

    std::string gruppenPfad;
    std::vector<SortFeld> sortFelder;
    const IMetaDataValidierung* meta;
};

}  // namespace sarvekrules_42_0
