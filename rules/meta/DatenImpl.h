#pragma once

#include <map>
#include <string>

#include "rules/interfaces/IDaten.h"
#include "rules/meta/RtExternalIdentifier.h"

namespace sarvekrules_42_0 {

// The runtime's own data block, in identifier order. The first value set for
// an occurrence stays. A null identifier reads "" and is not stored.
class DatenImpl : public IDaten {
public:
    using Werte = std::map<RtExternalIdentifier, std::string, NachNameArtIndizes>;

    std::string getWert(const IIdentifier* feld) const override;
    // The occurrence as /[art]/A[i]/B[j]/C[k] for messages; "[]" where the
    // art is -2 or an index is missing.
    std::string getFeldPfad(const IIdentifier* feld) const override;
    // A new DatenIteratorImpl, owned by the caller; it must not outlive this
    // block.
    IDatenIterator* createIterator() const override;
    void setWert(const IIdentifier* feld, std::string wert) override;

private:
    Werte werte;
};

}  // namespace sarvekrules_42_0
