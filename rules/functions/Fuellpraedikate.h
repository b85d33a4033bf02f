#pragma once

#include <vector>

#include "rules/functions/ValidationResult.h"

namespace sarvekrules_42_0 {

class FeldIndexTemplate;
class FeldIteration;
class IterationState;
class RuntimeController;

// Whether the occurrences of field operands are filled. A template without
// open layers stands for one occurrence; a repeatable one is walked in the
// context. A filtered walk may have left occurrences out, so a result that
// rests on one is not WAHR but NICHT_AUSWERTBAR.

// FALSCH at the first occurrence not filled; WAHR for an empty list.
ValidationResult alleAusgefuellt(RuntimeController& ctx, const IterationState& kontext,
                                 const std::vector<FeldIndexTemplate>& felder);
// WAHR at the first filled occurrence; FALSCH when none is.
ValidationResult mindestensEinerAusgefuellt(RuntimeController& ctx, const IterationState& kontext,
                                            const std::vector<FeldIndexTemplate>& felder);
// The guards below never give WAHR: generated code combines them to make a
// rule not evaluable.
// FALSCH as soon as one occurrence can be evaluated, else NICHT_AUSWERTBAR.
ValidationResult nichtAuswertbar(RuntimeController& ctx, const IterationState& kontext,
                                 const std::vector<FeldIndexTemplate>& felder);
// NICHT_AUSWERTBAR when the present occurrences are filled in part only.
ValidationResult uneinheitlichAusgefuellt(RuntimeController& ctx, const IterationState& kontext,
                                          const std::vector<FeldIndexTemplate>& felder);
// NICHT_AUSWERTBAR when some present occurrence has no value.
ValidationResult einerNichtAuswertbar(RuntimeController& ctx, const IterationState& kontext,
                                      const std::vector<FeldIndexTemplate>& felder);
// WAHR at the second filled occurrence; walks limited to the data.
ValidationResult mehrAlsEinerAusgefuellt(RuntimeController& ctx, const IterationState& kontext,
                                         const std::vector<FeldIndexTemplate>& felder);
// NICHT_AUSWERTBAR unless some occurrence can be evaluated; then as
// mehrAlsEinerAusgefuellt.
ValidationResult mehrAlsEinerAusgefuelltFallsAuswertbar(RuntimeController& ctx, const IterationState& kontext,
                                                        const std::vector<FeldIndexTemplate>& felder);
bool keinerAusgefuellt(RuntimeController& ctx, const IterationState& kontext,
                       const std::vector<FeldIndexTemplate>& felder);

// The walks of mindestensEinerAusgefuellt and nichtAuswertbar: whether one
// occurrence is filled, or can be evaluated.
bool einerAusgefuellt(RuntimeController& ctx, FeldIteration& it);
bool einerAuswertbar(RuntimeController& ctx, FeldIteration& it);

}  // namespace sarvekrules_42_0
