#pragma once

#include <string>
#include <unordered_map>

namespace sarvekrules_42_0 {

class IMetaDataValidierung;

// What the check state asks of a field for every stored value, read from
// the meta-data view once per name: the view answers through keyed
// properties, which cost far more than one hashed look-up.
struct FeldAngaben {
    // Owned by the meta data.
    const std::string* pfad;
    // The first segment of the path: the form.
    std::string vordruck;
    bool indexFeld;
    bool eindeutig;
    int maxUsb;
};

class FeldAngabenCache {
public:
    explicit FeldAngabenCache(const IMetaDataValidierung* meta) : meta(meta) {}

    // The view's exception for a name it does not know passes through.
    const FeldAngaben& fuer(const std::string& name) const;
    const std::string& pfad(const std::string& name) const { return *fuer(name).pfad; }

private:
    const IMetaDataValidierung* meta;
    mutable std::unordered_map<std::string, FeldAngaben> angaben;
};

}  // namespace sarvekrules_42_0
