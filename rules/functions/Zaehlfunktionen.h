#pragma once

#include <map>
#include <string>
#include <vector>

#include "rules/check/FeldIndexTemplate.h"
#include "rules/values/ZUVRationalNumber.h"

namespace sarvekrules_42_0 {

class IterationState;
class KombinierteFeldIteration;
class RtInternalIdentifier;
class RuntimeController;

// Counts and indices over field operands. Absent occurrences, a stopped
// check and walks that miss occurrences of the data give the invalid
// number; the second flag says the true count may be larger, both
// directions that a filter may have left occurrences out.

// The filled occurrences.
ZUVRationalNumber anzahlAusgefuellt(RuntimeController& ctx, const IterationState& kontext,
                                    const std::vector<FeldIndexTemplate>& felder);
// The outer combinations with at least one filled operand occurrence, each
// outer template walked with its operands.
ZUVRationalNumber anzahlAusgefuellterKombinationen(
    RuntimeController& ctx, const IterationState& kontext,
    const std::map<FeldIndexTemplate, std::vector<FeldIndexTemplate>>& kombinationen);
ZUVRationalNumber anzahlAusgefuellterKombinationen(RuntimeController& ctx,
                                                   std::vector<KombinierteFeldIteration>& kombinationen);
// The filled occurrences whose value is the text, byte for byte, or the
// number.
ZUVRationalNumber anzahlWert(RuntimeController& ctx, const std::string& text, const IterationState& kontext,
                             const std::vector<FeldIndexTemplate>& felder);
ZUVRationalNumber anzahlWert(RuntimeController& ctx, const ZUVRationalNumber& zahl,
                             const IterationState& kontext, const std::vector<FeldIndexTemplate>& felder);
// The highest last index of a filled occurrence; the second flag when some
// walk reaches higher.
ZUVRationalNumber hoechsterAusgefuellterIndex(RuntimeController& ctx, const IterationState& kontext,
                                              const std::vector<FeldIndexTemplate>& felder);
// The first index value of a filled occurrence.
ZUVRationalNumber indexVon(RuntimeController& ctx, const RtInternalIdentifier& id);
ZUVRationalNumber indexVon(RuntimeController& ctx, const IterationState& kontext, const FeldIndexTemplate& t);
// The distinct first index values met for the form and USB index u; the
// invalid number under a layer mask.
ZUVRationalNumber zaehlerFuerIndex(RuntimeController& ctx, const std::string& formular, int u);
// The number of USB values met; the invalid number under a layer mask.
ZUVRationalNumber usbIndex(RuntimeController& ctx);
// The sum of the products of the first and last operand's values, taken
// pair by pair. An empty list is faulty generated code.
ZUVRationalNumber summeDerProdukte(RuntimeController& ctx, const IterationState& kontext,
                                   const std::vector<FeldIndexTemplate>& felder);

}  // namespace sarvekrules_42_0
