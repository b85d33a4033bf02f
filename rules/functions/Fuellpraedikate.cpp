/*
 * Answers whether field occurrences are filled or can be evaluated, by walking the templates and
 * stopping at the first occurrence that settles the question. Some walks are limited to the data
 * before they start, others run over each combination of the template. Where a positive answer may
 * rest on a filtered walk, alleAusgefuellt, mindestensEinerAusgefuellt and mehrAlsEinerAusgefuellt
 * lower it to NICHT_AUSWERTBAR. The guard functions use only FALSCH and NICHT_AUSWERTBAR, so
 * FALSCH there means no objection.
 */
#include "rules/functions/Fuellpraedikate.h"

#include <algorithm>
#include <optional>

#include "rules/check/CheckState.h"
#include "rules/functions/Begrenzung.h"
#include "rules/functions/FeldOperanden.h"
#include "rules/functions/RuntimeController.h"
#include "rules/functions/Vorkommen.h"

namespace sarvekrules_42_0 {

namespace {

// WAHR and FALSCH both count as evaluable; only the third result does not.
bool istAuswertbar(RuntimeController& ctx, const RtInternalIdentifier& id) {
    return istAusgefuellt(ctx, id, true) != NICHT_AUSWERTBAR;
}

// The returned function keeps a reference to ctx and must not outlive it. It runs once before the
// walk of each repeatable template; a template with a single occurrence does not pass through it.
auto aufDatenBegrenzt(RuntimeController& ctx) {
    return [&ctx](FeldIteration& it) { begrenzeAufDaten(ctx, it, false); };
}

}  // namespace

ValidationResult alleAusgefuellt(RuntimeController& ctx, const IterationState& kontext,
                                 const std::vector<FeldIndexTemplate>& felder) {
    // No limit to the data is set here, since an occurrence that was skipped could not be noticed
    // as a gap.
    const bool luecke = besucheVorkommen(
        kontext, felder,
        [&](const RtInternalIdentifier& id, const FeldIndexTemplate&) { return !istGefuellt(ctx, id); });
    if (luecke) {
        // A gap that was seen settles the matter even on a filtered walk: the left-out occurrences
        // could not undo it.
        return FALSCH;
    }
    // A filter may have left out occurrences, even all of them.
    const bool gefiltert = std::any_of(felder.begin(), felder.end(),
                                       [](const FeldIndexTemplate& t) { return istGefilterterLauf(t); });
    return gefiltert ? NICHT_AUSWERTBAR : WAHR;
}

ValidationResult mindestensEinerAusgefuellt(RuntimeController& ctx, const IterationState& kontext,
                                            const std::vector<FeldIndexTemplate>& felder) {
    // Whether the template that decided is a filtered walk.
    bool gefiltert = false;
    const bool gefunden = pruefeJeTemplate(
        kontext, felder,
        [&](const RtInternalIdentifier& id, const FeldIndexTemplate&) {
            // Clears what an earlier filtered walk without a hit left behind. If template 1 is
            // filtered and finds nothing and template 2 is a filled single occurrence, the result
            // is WAHR.
            gefiltert = false;
            return istGefuellt(ctx, id);
        },
        [&](FeldIteration& it, const FeldIndexTemplate& t) {
            gefiltert = istGefilterterLauf(t);
            return einerAusgefuellt(ctx, it);
        });
    if (!gefunden) {
        return FALSCH;
    }
    return gefiltert ? NICHT_AUSWERTBAR : WAHR;
}

ValidationResult nichtAuswertbar(RuntimeController& ctx, const IterationState& kontext,
                                 const std::vector<FeldIndexTemplate>& felder) {
    const bool auswertbar = pruefeJeTemplate(
        kontext, felder,
        [&](const RtInternalIdentifier& id, const FeldIndexTemplate&) { return istAuswertbar(ctx, id); },
        [&](FeldIteration& it, const FeldIndexTemplate&) { return einerAuswertbar(ctx, it); });
    // An empty list holds no evaluable occurrence and therefore ends in NICHT_AUSWERTBAR.
    return auswertbar ? FALSCH : NICHT_AUSWERTBAR;
}

ValidationResult uneinheitlichAusgefuellt(RuntimeController& ctx, const IterationState& kontext,
                                          const std::vector<FeldIndexTemplate>& felder) {
    // Holds the first answer other than FALSCH, across all templates; later answers are compared
    // with it.
    std::optional<ValidationResult> erstes;
    const bool uneinheitlich =
        besucheVorkommen(kontext, felder, [&](const RtInternalIdentifier& id, const FeldIndexTemplate&) {
            ValidationResult r = istAusgefuellt(ctx, id, false);
            if (r == NICHT_AUSWERTBAR) {
                // The second question, with the other flag, is asked only when the first gave no
                // clear answer.
                r = istAusgefuellt(ctx, id, true);
            }
            // FALSCH is left out of the comparison. The answers WAHR, FALSCH, WAHR are uniform,
            // while WAHR followed by NICHT_AUSWERTBAR stops the walk as mixed.
            if (r == FALSCH) {
                return false;
            }
            if (!erstes) {
                erstes = r;
                return false;
            }
            return r != *erstes;
        });
    return uneinheitlich ? NICHT_AUSWERTBAR : FALSCH;
}

ValidationResult einerNichtAuswertbar(RuntimeController& ctx, const IterationState& kontext,
                                      const std::vector<FeldIndexTemplate>& felder) {
    const bool gefunden = besucheVorkommen(
        kontext, felder,
        [&](const RtInternalIdentifier& id, const FeldIndexTemplate&) { return !istAuswertbar(ctx, id); });
    // One occurrence that cannot be evaluated is enough here, while nichtAuswertbar needs all
    // visited ones to be so. An empty list therefore gives FALSCH here.
    return gefunden ? NICHT_AUSWERTBAR : FALSCH;
}

ValidationResult mehrAlsEinerAusgefuellt(RuntimeController& ctx, const IterationState& kontext,
                                         const std::vector<FeldIndexTemplate>& felder) {
    // Counts across the templates, not per template, so one filled occurrence in each of two
    // fields makes 2 and ends the walk.
    int anzahl = 0;
    bool gefiltertGefuellt = false;
    const bool mehrere = besucheVorkommen(kontext, felder, aufDatenBegrenzt(ctx),
                                          [&](const RtInternalIdentifier& id, const FeldIndexTemplate& t) {
                                              if (!istGefuellt(ctx, id)) {
                                                  return false;
                                              }
                                              // The mark stays set once either hit came from a
                                              // filtered walk: a filtered first and an unfiltered
                                              // second hit still give NICHT_AUSWERTBAR.
                                              gefiltertGefuellt = gefiltertGefuellt || istGefilterterLauf(t);
                                              return ++anzahl > 1;
                                          });
    if (!mehrere) {
        return FALSCH;
    }
    return gefiltertGefuellt ? NICHT_AUSWERTBAR : WAHR;
}

ValidationResult mehrAlsEinerAusgefuelltFallsAuswertbar(RuntimeController& ctx, const IterationState& kontext,
                                                        const std::vector<FeldIndexTemplate>& felder) {
    if (nichtAuswertbar(ctx, kontext, felder) != FALSCH) {
        return NICHT_AUSWERTBAR;
    }
    return mehrAlsEinerAusgefuellt(ctx, kontext, felder);
}

bool keinerAusgefuellt(RuntimeController& ctx, const IterationState& kontext,
                       const std::vector<FeldIndexTemplate>& felder) {
    // The plain bool cannot express doubt: true also covers an empty list and occurrences that a
    // filter left out.
    return !besucheVorkommen(
        kontext, felder, aufDatenBegrenzt(ctx),
        [&](const RtInternalIdentifier& id, const FeldIndexTemplate&) { return istGefuellt(ctx, id); });
}

bool einerAusgefuellt(RuntimeController& ctx, FeldIteration& it) {
    // The limits are set on the caller's own walk and must be in place before the iterator is
    // created. pruefeJeTemplate hands in a new walk for each template, so no limit carries over.
    begrenzeAufDaten(ctx, it, false);
    it.setzeVorhandeneIndizes(ctx.getCheckState());
    return besucheVorkommen(it, [&](const RtInternalIdentifier& id) { return istGefuellt(ctx, id); });
}

bool einerAuswertbar(RuntimeController& ctx, FeldIteration& it) {
    begrenzeAufDaten(ctx, it, true);
    return besucheVorkommen(it, [&](const RtInternalIdentifier& id) { return istAuswertbar(ctx, id); });
}

}  // namespace sarvekrules_42_0
