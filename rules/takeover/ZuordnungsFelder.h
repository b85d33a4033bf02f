#pragma once

#include <string>

namespace sarvekrules_42_0 {

class IMetaDatenartVZApp;
class IMetaFeld;

// The meta model's field of that name (a PfadName or a UniqueName); null
// when it defines none. A null meta model is faulty generated code.
const IMetaFeld* holeMetaFeld(const std::string& feldname, const IMetaDatenartVZApp* metaDaten);

// The same where the rule reads the field: a field the meta model lacks
// is faulty generated code.
const IMetaFeld& pflichtMetaFeld(const std::string& feldname, const IMetaDatenartVZApp* metaDaten);

}  // namespace sarvekrules_42_0
