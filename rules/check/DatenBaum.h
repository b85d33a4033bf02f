#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace sarvekrules_42_0 {

class DatenImpl;
class IDaten;
class IMetaDataValidierung;

// One field of a group occurrence in the data tree; its line is not kept.
class DataFieldNode {
public:
    DataFieldNode(std::string name, std::string wert);
    virtual ~DataFieldNode() = default;
    DataFieldNode(const DataFieldNode&) = default;
    DataFieldNode& operator=(const DataFieldNode&) = default;
    DataFieldNode(DataFieldNode&&) noexcept = default;
    DataFieldNode& operator=(DataFieldNode&&) noexcept = default;

    const std::string& getName() const { return name; }
    const std::string& getWert() const { return wert; }

private:
    std::string name;
    std::string wert;
};

class DataGroupNode;
// From a group path to that group's occurrences, in the order met.
using DataGroupMap = std::map<std::string, std::vector<DataGroupNode>>;

// One occurrence of a group with its fields and nested groups. Sorting
// moves whole subtrees, so the moves must not copy.
class DataGroupNode {
public:
    DataGroupNode(std::string name, int index);
    virtual ~DataGroupNode() = default;
    DataGroupNode(const DataGroupNode&) = default;
    DataGroupNode& operator=(const DataGroupNode&) = default;
    DataGroupNode(DataGroupNode&&) noexcept = default;
    DataGroupNode& operator=(DataGroupNode&&) noexcept = default;

    const std::string& getName() const { return name; }
    int getIndex() const { return index; }
    const std::string& getWert() const { return wert; }
    const std::map<std::string, DataFieldNode>& getFelder() const { return felder; }
    const DataGroupMap& getKinder() const { return kinder; }
    DataGroupMap& getKinder() { return kinder; }

    void setIndex(int neuerIndex) { index = neuerIndex; }
    void setWert(const std::string& neuerWert) { wert = neuerWert; }
    // An existing entry of that name stays; false then.
    bool fuegeFeldHinzu(const DataFieldNode& feld);
    // Appended to the nested occurrences of its name.
    void fuegeGruppeHinzu(const DataGroupNode& gruppe);

private:
    std::string name;
    int index;
    std::string wert;
    std::map<std::string, DataFieldNode> felder;
    DataGroupMap kinder;
};

// Reads every entry of `daten` into `baum`. Refused with std::runtime_error,
// before anything else happens to the data: an entry that names neither a
// field nor a container, and what the tree cannot hold without losing it
// (an art other than -2, fewer than two index values, fewer path steps than
// index values less one, a second line of a field in one occurrence).
void baueDatenBaum(const IDaten& daten, const IMetaDataValidierung& meta, DataGroupMap& baum);

// A new data block: every group occurrence by its (new) index values, every
// field with them and line 1, every art -2.
std::unique_ptr<DatenImpl> erzeugeDatenAusBaum(const DataGroupMap& baum);

}  // namespace sarvekrules_42_0
