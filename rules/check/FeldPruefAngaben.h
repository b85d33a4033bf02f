#pragma once

#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace sarvekrules_42_0 {

class IFormatDefinition;
class IMetaDataValidierung;

// What the formal check asks of the view for the name of a block entry,
// read once per name: every answer is a keyed property read or a look-up
// by name, which cost more than the check of the value itself.
struct FeldPruefAngaben {
    // Null for a name that names no field. Owned by the meta data.
    const std::string* uniqueName = nullptr;
    const std::vector<long>* maxima = nullptr;
    int maxUsb = -2;
    const IFormatDefinition* format = nullptr;
    bool ohneKonvertierung = false;
    // Read on first need: a format without "Feldtyp" fails only there.
    std::optional<bool> enumeration;
};

class FeldPruefAngabenCache {
public:
    explicit FeldPruefAngabenCache(const IMetaDataValidierung* meta) : meta(meta) {}

    FeldPruefAngaben& fuer(const std::string& name);

private:
    const IMetaDataValidierung* meta;
    std::unordered_map<std::string, FeldPruefAngaben> angaben;
};

}  // namespace sarvekrules_42_0
