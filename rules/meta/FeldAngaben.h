#pragma once

#include <string>

namespace sarvekrules_42_0 {

class IMetaDataValidierung;

// What the check state asks of a field for every stored value, gathered
// from the meta-data view once per name: the view answers through keyed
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

// The view's exception for a name it does not know passes through.
FeldAngaben sammleFeldAngaben(const IMetaDataValidierung& meta, const std::string& name);

}  // namespace sarvekrules_42_0
