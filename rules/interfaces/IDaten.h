#pragma once

#include <string>

#include "rules/interfaces/IIdentifier.h"

namespace sarvekrules_42_0 {

// Walk over the values of one data block.
class IDatenIterator {
public:
    virtual ~IDatenIterator() = default;
    // True while the iterator stands on a value.
    virtual bool isValid() const = 0;
    virtual void next() = 0;
    // The identifier of the current value, owned by the data object.
    virtual const IIdentifier* getIdentifier() const = 0;
    virtual std::string getWert() const = 0;
};

// The field values of one data block.
class IDaten {
public:
    virtual ~IDaten() = default;
    // The value of the occurrence; empty when absent.
    virtual std::string getWert(const IIdentifier* feld) const = 0;
    // The occurrence written as a path, for messages.
    virtual std::string getFeldPfad(const IIdentifier* feld) const = 0;
    // A new iterator at the first value, owned by the caller.
    virtual IDatenIterator* createIterator() const = 0;
    // Stores a value; data objects that never store values keep this no-op.
    virtual void setWert(const IIdentifier* feld, std::string wert) {
        (void)feld;
        (void)wert;
    }
};

}  // namespace sarvekrules_42_0
