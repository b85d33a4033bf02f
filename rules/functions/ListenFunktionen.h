#pragma once

#include <set>
#include <string>
#include <vector>

#include "rules/functions/ValidationResult.h"
#include "rules/values/ZUVRationalNumber.h"

namespace sarvekrules_42_0 {

class FeldIndexTemplate;
class IterationState;
class RuntimeController;

// The values of the filled occurrences of `felder` against a list: as
// numbers in `zahlen` when `alsZahl` (so "1,0" matches the value 1), else
// as raw texts in `texte`. A filtered walk may have left occurrences out,
// so a WAHR that rests on one becomes NICHT_AUSWERTBAR.

// Some value is in the list; FALSCH for an empty `texte`.
ValidationResult wertInListe(RuntimeController& ctx, const IterationState& kontext,
                             const std::vector<FeldIndexTemplate>& felder,
                             const std::set<std::string>& texte);
ValidationResult wertInListe(RuntimeController& ctx, const IterationState& kontext,
                             const std::vector<FeldIndexTemplate>& felder,
                             const std::set<ZUVRationalNumber>& zahlen, const std::set<std::string>& texte,
                             bool unsicher, bool alsZahl);
// Some value is not in the list.
ValidationResult wertNichtInListe(RuntimeController& ctx, const IterationState& kontext,
                                  const std::vector<FeldIndexTemplate>& felder,
                                  const std::set<std::string>& texte);
ValidationResult wertNichtInListe(RuntimeController& ctx, const IterationState& kontext,
                                  const std::vector<FeldIndexTemplate>& felder,
                                  const std::set<ZUVRationalNumber>& zahlen,
                                  const std::set<std::string>& texte, bool unsicher, bool alsZahl);
ValidationResult wertNichtInListe(RuntimeController& ctx, const IterationState& kontext,
                                  const std::vector<FeldIndexTemplate>& felder,
                                  const std::set<ZUVRationalNumber>& zahlen,
                                  const std::set<std::string>& texte, bool unsicher, bool abbruch,
                                  bool alsZahl);
// No value is in the list; FALSCH also at an absent occurrence, and
// NICHT_AUSWERTBAR when a value may be missing. WAHR for an empty `felder`.
ValidationResult keinWertInListe(RuntimeController& ctx, const IterationState& kontext,
                                 const std::vector<FeldIndexTemplate>& felder,
                                 const std::set<std::string>& texte);
ValidationResult keinWertInListe(RuntimeController& ctx, const IterationState& kontext,
                                 const std::vector<FeldIndexTemplate>& felder,
                                 const std::set<ZUVRationalNumber>& zahlen,
                                 const std::set<std::string>& texte, bool unsicher, bool alsZahl);
ValidationResult keinWertInListe(RuntimeController& ctx, const IterationState& kontext,
                                 const std::vector<FeldIndexTemplate>& felder,
                                 const std::set<ZUVRationalNumber>& zahlen,
                                 const std::set<std::string>& texte, bool unsicher, bool abbruch,
                                 bool alsZahl);

// The same against the raw values of the fields `andere`.
ValidationResult wertInFeldern(RuntimeController& ctx, const IterationState& kontext,
                               const std::vector<FeldIndexTemplate>& felder,
                               const std::vector<FeldIndexTemplate>& andere);
ValidationResult wertNichtInFeldern(RuntimeController& ctx, const IterationState& kontext,
                                    const std::vector<FeldIndexTemplate>& felder,
                                    const std::vector<FeldIndexTemplate>& andere);
ValidationResult keinWertInFeldern(RuntimeController& ctx, const IterationState& kontext,
                                   const std::vector<FeldIndexTemplate>& felder,
                                   const std::vector<FeldIndexTemplate>& andere);

// The texts read as numbers when `alsZahl`, else none.
std::set<ZUVRationalNumber> zahlenAusTexten(RuntimeController& ctx, const std::set<std::string>& texte,
                                            bool alsZahl);

}  // namespace sarvekrules_42_0
