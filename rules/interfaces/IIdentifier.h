#pragma once

#include <string>
#include <vector>

namespace sarvekrules_42_0 {

// One field occurrence: field name, index per repetition level, art.
class IIdentifier {
public:
    virtual ~IIdentifier() = default;
    // The path steps of the field joined by "/".
    virtual const std::string& getName() const = 0;
    // One index value per repetition level.
    virtual const std::vector<int>& getIndexListe() const = 0;
    // The USB index of the occurrence; -2 means none.
    virtual int getArt() const = 0;
    // A new copy, owned by the caller.
    virtual IIdentifier* clone() const = 0;
};

}  // namespace sarvekrules_42_0
