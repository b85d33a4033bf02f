#pragma once

#include <map>
#include <string>

namespace sarvekrules_42_0 {

class IMetaDatenartVZApp;
class RtInternalIdentifier;

// Throws std::runtime_error at the first entry, in map order, that is
// blank, names no field of the meta model, has the wrong number of
// indices or a value its field rejects.
void pruefeEingabedaten(const std::map<RtInternalIdentifier, std::string>& felder,
                        const IMetaDatenartVZApp* metaDaten);

}  // namespace sarvekrules_42_0
