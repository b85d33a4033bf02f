#pragma once

#include <optional>
#include <string>
#include <vector>

namespace sarvekrules_42_0 {

class IFormatDefinition;
class IMetaDataValidierung;

// What the formal check asks of the view for the name of a block entry,
// gathered once per name: every answer is a keyed property read or a
// look-up by name, which cost more than the check of the value itself.
struct FeldPruefAngaben {
    // Null for a name that names no field. Owned by the meta data.
    const std::string* uniqueName = nullptr;
    const std::vector<long>* maxima = nullptr;
    int maxUsb = -2;
    const IFormatDefinition* format = nullptr;
    bool ohneKonvertierung = false;
    // Whether the format's "Feldtyp" is "Enumeration"; empty when it has no
    // such text, which fails only where the check asks.
    std::optional<bool> enumeration;
};

FeldPruefAngaben sammleFeldPruefAngaben(const IMetaDataValidierung& meta, const std::string& name);

}  // namespace sarvekrules_42_0
