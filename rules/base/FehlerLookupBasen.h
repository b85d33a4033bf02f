#pragma once

namespace sarvekrules_42_0 {

// Marker bases of the error-text lookups; they carry no operation but the
// destructor.
class IFeldtypVordefiniertFehlerIds {
public:
    virtual ~IFeldtypVordefiniertFehlerIds() = default;
};

class IFormaleFehlerConstants {
public:
    virtual ~IFormaleFehlerConstants() = default;
};

}  // namespace sarvekrules_42_0
