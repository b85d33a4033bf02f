#pragma once

#include <string>

#include "rules/values/ZUVDate.h"
#include "rules/values/ZUVString.h"

namespace sarvekrules_42_0 {

class RtInternalIdentifier;
class RuntimeController;

// Dates read from texts by a date pattern; `jahr` completes a missing year.

// Not-a-date-time without flags for an empty text or one that does not
// parse.
ZUVDate datumAusText(const std::string& text, const std::string& muster, int jahr);
// A value that is missing or invalid keeps those flags; a placeholder year
// gives the invalid date; open parts are completed towards the start of the
// period when `anfang`, else towards its end; a text that does not fit the
// pattern is not-a-date-time without flags.
ZUVDate datumMitMuster(const ZUVString& wert, const std::string& muster, bool anfang, int jahr);

// The rule-library entries: the year from the Datenart's year for completing
// dates.
ZUVDate datumAusText(RuntimeController& ctx, const std::string& text, const std::string& muster);
ZUVDate datumMitMuster(RuntimeController& ctx, const RtInternalIdentifier& feld, const std::string& muster,
                       bool anfang);

}  // namespace sarvekrules_42_0
