/*
 * Stores the inputs of one format check unchanged; apart from the value they are raw pointers that
 * this class does not free, so their targets must outlive the context and its copies.
 */
#include "rules/formats/FormatCheckContext.h"

#include <stdexcept>
#include <utility>

namespace sarvekrules_42_0 {

FormatCheckContext::FormatCheckContext(std::string wert, const IIdentifier* identifier, IErgebnis* ergebnis,
                                       bool silent, const DarstellungsKonverter* konverter,
                                       const IDefdatenSteuernummer* zusatzObjekt,
                                       const ValidationLogger* logger, const IDaten* daten, bool pamo)
    : wert_(std::move(wert)),
      identifier_(identifier),
      ergebnis_(ergebnis),
      silent_(silent),
      konverter_(konverter),
      zusatzObjekt_(zusatzObjekt),
      logger_(logger),
      daten_(daten),
      pamo_(pamo) {
    // Checked once here, so getDarstellungsKonverter can dereference the pointer without a test.
    if (konverter_ == nullptr) {
        throw std::invalid_argument("FormatCheckContext ohne DarstellungsKonverter");
    }
}

}  // namespace sarvekrules_42_0
