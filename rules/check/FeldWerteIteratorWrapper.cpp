/*
 * Forwards validity, identifier, value and advance to a data iterator that it owns, and writes
 * trace messages for construction, element access and advancing. The messages carry the iterator's
 * address, so the steps of several wrappers can be told apart in one log. Reading an identifier
 * needs a valid position; callers ask isValid() first and move on with next().
 */
#include "rules/check/FeldWerteIteratorWrapper.h"

#include <sstream>
#include <stdexcept>

#include "rules/interfaces/IDaten.h"
#include "rules/interfaces/ILogger.h"

namespace sarvekrules_42_0 {

namespace {

std::string alsAdresse(const void* zeiger) {
    std::ostringstream text;
    text << zeiger;
    return text.str();
}

}  // namespace

FeldWerteIteratorWrapper::FeldWerteIteratorWrapper(ILogger* logger, IDatenIterator* iterator)
    : logger(logger), iterator(iterator) {
    if (trace()) {
        logger->trace("Neuer FeldWerteIteratorWrapper fuer iterator @" + adresse());
    }
}

FeldWerteIteratorWrapper::~FeldWerteIteratorWrapper() {
    // Copying is deleted, so no second wrapper made from this one can delete the same iterator.
    delete iterator;
}

std::string FeldWerteIteratorWrapper::adresse() const {
    return alsAdresse(iterator);
}

bool FeldWerteIteratorWrapper::trace() const {
    // The null test comes first, as a wrapper without a logger is allowed and then stays silent.
    return logger != nullptr && logger->isTraceEnabled();
}

bool FeldWerteIteratorWrapper::isValid() const {
    return iterator->isValid();
}

const IIdentifier* FeldWerteIteratorWrapper::getIdentifier() const {
    // The message is built before the logger is consulted because the exception carries it too,
    // even when error logging is off.
    if (!iterator->isValid()) {
        const std::string meldung = "Es wird versucht das aktuelle Element fuer den FeldWerteIterator @" +
                                    adresse() + " abzufragen, aber dieser iterator ist nicht gueltig.";
        if (logger != nullptr && logger->isErrorEnabled()) {
            logger->error(meldung);
        }
        throw std::runtime_error(meldung);
    }
    const IIdentifier* identifier = iterator->getIdentifier();
    if (trace()) {
        logger->trace("Aktuelles Element des FeldWerteIterators @" + adresse() + " liefert <" +
                      alsAdresse(identifier) + ">.");
    }
    return identifier;
}

std::string FeldWerteIteratorWrapper::getWert() const {
    return iterator->getWert();
}

void FeldWerteIteratorWrapper::next() {
    if (trace()) {
        logger->trace("FeldWerteIterator @" + adresse() + " wird weitergeschaltet.");
    }
    iterator->next();
}

}  // namespace sarvekrules_42_0
