#pragma once

#include <map>
#include <string>
#include <vector>

namespace sarvekrules_42_0 {

class IMetaDatenartVZApp;
class IZuordnungsValidator;
class RtInternalIdentifier;
class ZuordnungsAuswahl;
class ZuordnungsRegel;

// The assignment rules of a data take-over, supplied by generated code for
// a source Datenart; the meta model keeps it without owning it.
class IZuordnungsQuelle {
public:
    using Felder = std::map<RtInternalIdentifier, std::string>;

    virtual ~IZuordnungsQuelle() = default;
    // Fills the variants and indices for which rule `regelId` applies to
    // these source and target values.
    virtual void ermittleAuswahl(ZuordnungsAuswahl& auswahl, int regelId, const Felder& quellfelder,
                                 const Felder& zielfelder) const = 0;
    // Appends every rule of the source Datenart; the source object owns them.
    virtual void getZuordnungsRegeln(std::vector<const ZuordnungsRegel*>& regeln) const = 0;
    virtual const IMetaDatenartVZApp* getMetaDatenart() const = 0;
    // The generated check of a whole source document.
    virtual const IZuordnungsValidator* getValidator() const = 0;
};

}  // namespace sarvekrules_42_0
