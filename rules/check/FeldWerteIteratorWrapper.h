#pragma once

#include <string>

namespace sarvekrules_42_0 {

class IDatenIterator;
class IIdentifier;
class ILogger;

// Owns a data iterator and traces its steps while the logger asks for it.
class FeldWerteIteratorWrapper {
public:
    // The logger may be null; the iterator is owned.
    FeldWerteIteratorWrapper(ILogger* logger, IDatenIterator* iterator);
    FeldWerteIteratorWrapper(const FeldWerteIteratorWrapper&) = delete;
    FeldWerteIteratorWrapper& operator=(const FeldWerteIteratorWrapper&) = delete;
    virtual ~FeldWerteIteratorWrapper();

    bool isValid() const;
    // Past the end throws std::runtime_error.
    const IIdentifier* getIdentifier() const;
    // The current value, untraced: the block's value of getIdentifier().
    std::string getWert() const;
    void next();

private:
    std::string adresse() const;
    bool trace() const;

    ILogger* logger;
    IDatenIterator* iterator;
};

}  // namespace sarvekrules_42_0
