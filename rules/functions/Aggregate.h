#pragma once

#include <set>
#include <vector>

#include "rules/values/ZUVDate.h"
#include "rules/values/ZUVRationalNumber.h"
#include "rules/values/ZUVString.h"

namespace sarvekrules_42_0 {

class FeldIndexTemplate;
class IterationState;
class RuntimeController;

// Aggregates over every occurrence of field operands in the context. The
// flags of a result say how far it can be trusted: invalid when an
// occurrence does not exist or the data cannot be walked; for numbers the
// directions in which missing values could move it, for dates and texts
// incomplete. The value type T (ZUVDate, ZUVString or ZUVRationalNumber)
// selects the variant.

// The number of distinct values.
template <typename T>
ZUVRationalNumber anzahlVerschiedenerWerte(RuntimeController& ctx, const IterationState& kontext,
                                           const std::vector<FeldIndexTemplate>& felder);
// The first value given.
template <typename T>
T ersterWert(RuntimeController& ctx, const IterationState& kontext,
             const std::vector<FeldIndexTemplate>& felder);
// The largest and smallest value, of numbers or dates.
template <typename T>
T maxWert(RuntimeController& ctx, const IterationState& kontext,
          const std::vector<FeldIndexTemplate>& felder);
template <typename T>
T minWert(RuntimeController& ctx, const IterationState& kontext,
          const std::vector<FeldIndexTemplate>& felder);
ZUVRationalNumber summe(RuntimeController& ctx, const IterationState& kontext,
                        const std::vector<FeldIndexTemplate>& felder);

// Over values given: 0 without flags, or the no-date constant, when there
// are none.
ZUVRationalNumber maxWert(RuntimeController& ctx, const std::set<ZUVRationalNumber>& zahlen);
ZUVRationalNumber minWert(RuntimeController& ctx, const std::set<ZUVRationalNumber>& zahlen);
ZUVDate maxWert(RuntimeController& ctx, const std::vector<ZUVDate>& daten);
ZUVDate minWert(RuntimeController& ctx, const std::vector<ZUVDate>& daten);

}  // namespace sarvekrules_42_0
