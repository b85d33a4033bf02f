#pragma once

#include <set>
#include <string>

#include "rules/values/KonvertierungsArt.h"

namespace sarvekrules_42_0 {

class IMetaFeld;

// Carries a value from one field (quelle) into another (ziel), changed as
// the transformation order says. There is one stateless instance per kind
// of source field, chosen by the field type's name.
class WertTransformation {
public:
    virtual ~WertTransformation() = default;

    // Writes the value in the target field's form into out.
    virtual void transform(std::string& out, const std::string& wert, const KonvertierungsInformation& info,
                           const IMetaFeld& quelle, const IMetaFeld& ziel) const = 0;
    virtual const std::set<int>& getErlaubteKonvertierungsArten() const = 0;

    // The entry of the meta model: a constant assignment is answered here
    // for every field type; any other kind must be allowed for the source
    // field's transformation (else std::runtime_error) and is transformed.
    void apply(std::string& out, const std::string& wert, const KonvertierungsInformation& info,
               const IMetaFeld& quelle, const IMetaFeld& ziel) const;
    // Throws std::runtime_error when the kind is not allowed.
    void pruefeKonvertierungsArt(KonvertierungsArt art, const std::string& feldname) const;

protected:
    WertTransformation() = default;
    WertTransformation(const WertTransformation&) = delete;
    WertTransformation& operator=(const WertTransformation&) = delete;
};

// The process-wide transformation of a field type (names compared exactly);
// an unknown type throws std::runtime_error.
const WertTransformation& getWertTransformation(const std::string& feldtyp);

// apply() in the form that returns the text; null fields throw
// std::invalid_argument.
std::string applyWertTransformation(const WertTransformation& transformation, const std::string& wert,
                                    const KonvertierungsInformation& info, const IMetaFeld* quelle,
                                    const IMetaFeld* ziel);

}  // namespace sarvekrules_42_0
