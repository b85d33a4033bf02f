#pragma once

#include <memory>
#include <string>

#include "rules/check/FeldIndexTemplate.h"
#include "rules/interfaces/IMetaDataValidierung.h"
#include "rules/meta/MetaDatenartVZApp.h"

// The Datenart of the rule-function tests and benchmarks, with unique
// field names and printable ASCII in values.
//
// Form /R (MaxIndex 2) holds the group /R/Z of rows (MaxIndex 100,000, no
// index field), whose fields are ZBetrag (a number that may carry a sign),
// ZMenge (a number without sign), ZText (text), ZDatum (a date dd.MM.yyyy)
// and ZMonat (a date dd.MM.yyyy whose day may be given as 00); beside the
// group lie Zeitraum (a date range dd.MM.yyyy-dd.MM.yyyy), IBAN and the
// text RZeile of 20 lines (indices [form, line]). Form /U
// (MaxUSB 3) is a USB layer with its index field /U/UNr and the number
// UBetrag (with sign). Form /K (MaxIndex 3) is named by the key in its
// index field KArt (text) and holds the number KBetrag. A row field's
// indices are [form, row, line 1].
namespace testsupport {

class RegelTestDatenart {
public:
    // The rows of /R/Z.
    static constexpr int MAX_ZEILEN = 100000;

    RegelTestDatenart();

    const sarvekrules_42_0::IMetaDataValidierung& meta() const { return *modell->getMetaDataValidierung(); }

private:
    std::unique_ptr<sarvekrules_42_0::MetaDatenartVZApp> modell;
};

// A row field in the row of the walk's state: form and row from the state,
// line 1.
sarvekrules_42_0::FeldIndexTemplate zeilenFeld(const std::string& feld);

}  // namespace testsupport
