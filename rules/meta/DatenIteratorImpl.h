#pragma once

#include <string>

#include "rules/meta/DatenImpl.h"

namespace sarvekrules_42_0 {

// Walks a DatenImpl in identifier order. Past the end it stands still: no
// identifier, empty value. Valid only while the block is not changed.
class DatenIteratorImpl : public IDatenIterator {
public:
    DatenIteratorImpl(DatenImpl::Werte::const_iterator anfang, DatenImpl::Werte::const_iterator ende);

    bool isValid() const override;
    void next() override;
    // The block's own key.
    const IIdentifier* getIdentifier() const override;
    // The value where the iterator stands.
    std::string getWert() const override;

private:
    DatenImpl::Werte::const_iterator aktuell;
    DatenImpl::Werte::const_iterator ende;
};

}  // namespace sarvekrules_42_0
