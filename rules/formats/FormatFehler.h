#pragma once

#include <string>

namespace sarvekrules_42_0 {

class FormatCheckContext;
class IErgebnis;
class IIdentifier;

// How every field format words and reports a finding.

// The template of a formal error id from the PaMo or the default lookup;
// an id outside the table throws std::runtime_error.
std::string getFormalFehlertext(int fehlerId, bool pamo);
// The text of a verifier error from the PaMo or the default lookup.
std::string getVerifierFehlertext(const std::string& errorKey, int fehlerId, bool pamo);

// The field occurrence's path text; empty without data.
std::string getFeldName(const FormatCheckContext& kontext);
// Every "<fieldName>" replaced by the field's path.
std::string replaceFieldName(const std::string& vorlage, const FormatCheckContext& kontext);
// A field's own error text: "$Feld.Wert$" becomes the value, then "$Feld$"
// the path between dollar signs.
std::string fillFieldErrorText(const std::string& vorlage, const FormatCheckContext& kontext);

// Sends one formal finding unless silent; 2 for "testIDNummer", else 1,
// silent or not.
int sendFormatError(IErgebnis* ergebnis, const std::string& errorKey, const IIdentifier* feld,
                    const std::string& text, bool silent);
// sendFormatError with the context's sink and field and the template's
// "<fieldName>" filled.
int reportFormatError(const std::string& errorKey, const std::string& vorlage,
                      const FormatCheckContext& kontext);

}  // namespace sarvekrules_42_0
