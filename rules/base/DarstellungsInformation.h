#pragma once

#include <map>
#include <string>
#include <utility>

namespace sarvekrules_42_0 {

// How field values are presented: text settings by (key, qualifier). The
// store does not interpret its values; readers check them. An absent key
// reads as "null", so a value "null" counts as not given.
class DarstellungsInformation {
public:
    // The last value under a pair wins. An empty key throws
    // std::runtime_error and leaves the store unchanged.
    void put(const std::string& key, const std::string& qualifier, const std::string& value);
    // put with the empty qualifier, the form every writer uses.
    void putLeer(const std::string& key, const std::string& value);

    // The stored value, or a process-wide "null".
    const std::string& get(const std::string& key, const std::string& qualifier) const;
    const std::string& get(const std::string& key) const;

private:
    std::map<std::pair<std::string, std::string>, std::string> eintraege;
};

}  // namespace sarvekrules_42_0
