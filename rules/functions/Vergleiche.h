#pragma once

#include <string>

#include <boost/date_time/posix_time/posix_time_types.hpp>

#include "rules/functions/ValidationResult.h"

namespace sarvekrules_42_0 {

class RuntimeController;
class ZUVDate;
class ZUVRationalNumber;
class ZUVString;

// The comparisons of the rule functions under the codes of
// Vergleichsoperator. A code that the operands do not know throws
// std::runtime_error "Fehlerhafte Codeerzeugung: ...": correct generated
// code never passes one.

// FALSCH for an invalid fraction or number, and whenever the operator does
// not hold; NICHT_AUSWERTBAR when it holds but the uncertain direction of a
// value could overturn it.
ValidationResult vergleicheZahlen(const int& op, const ZUVRationalNumber& a, const ZUVRationalNumber& b);
// For a != b already known to hold: NICHT_AUSWERTBAR when the directions of
// the values could close the gap.
ValidationResult vergleicheDreiwertig(const ZUVRationalNumber& a, const ZUVRationalNumber& b);
// Codes 0 to 5; false when either time is not-a-date-time.
bool vergleicheDaten(const int& op, const boost::posix_time::ptime& a, const boost::posix_time::ptime& b);
// Codes 1 and 3, byte-wise; false when either text is empty.
bool vergleicheStrings(const int& op, const std::string& a, const std::string& b);

// The rule-library entries of dates and texts, without the context that
// they do not read (the entries taking it forward here). An invalid value is
// FALSCH; an incomplete date NICHT_AUSWERTBAR, an incomplete text FALSCH.
ValidationResult vergleiche(const int& op, const ZUVDate& a, const ZUVDate& b);
ValidationResult vergleiche(const int& op, const std::string& a, const std::string& b);
ValidationResult vergleiche(const int& op, const std::string& a, const ZUVString& b);
ValidationResult vergleiche(const int& op, const ZUVString& a, const ZUVString& b);
ValidationResult vergleiche(const int& op, const ZUVString& a, const std::string& b);

// The rule-library entries, one per operand pair; the context is not read.
// Numbers as vergleicheZahlen, dates and texts as the entries above.
ValidationResult vergleiche(RuntimeController& ctx, const int& op, const ZUVRationalNumber& a,
                            const ZUVRationalNumber& b);
ValidationResult vergleiche(RuntimeController& ctx, const int& op, const ZUVDate& a, const ZUVDate& b);
ValidationResult vergleiche(RuntimeController& ctx, const int& op, const std::string& a,
                            const std::string& b);
ValidationResult vergleiche(RuntimeController& ctx, const int& op, const std::string& a, const ZUVString& b);
ValidationResult vergleiche(RuntimeController& ctx, const int& op, const ZUVString& a, const ZUVString& b);
ValidationResult vergleiche(RuntimeController& ctx, const int& op, const ZUVString& a, const std::string& b);

}  // namespace sarvekrules_42_0
