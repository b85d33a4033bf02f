#pragma once

namespace sarvekrules_42_0 {

// The assignment rules of a data take-over, supplied by generated code for
// a source Datenart; the meta model keeps it without owning it. Its
// operations come with the take-over services.
class IZuordnungsQuelle {
public:
    virtual ~IZuordnungsQuelle() = default;
};

}  // namespace sarvekrules_42_0
