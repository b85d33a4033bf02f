/*
 * Judges which indices a form's stored values use, based on the check state's record that maps
 * each USB index to its set of first indices. The combination tests look up a pair in that record;
 * the gap tests compare the highest number with the count of numbers. Apart from
 * indexKombinationVorhanden, the tests answer NICHT_AUSWERTBAR for an irregular structure and
 * FALSCH otherwise, and they raise no objection while a layer mask is set.
 */
#include "rules/functions/IndexStruktur.h"

#include <set>

#include "rules/check/CheckState.h"
#include "rules/check/FeldIndexTemplate.h"
#include "rules/functions/IndexCode.h"
#include "rules/functions/RuntimeController.h"
#include "rules/meta/IterationState.h"

namespace sarvekrules_42_0 {

namespace {

// The numbers 1 to n, each once, hold no gap.
bool hatLuecke(const std::set<int>& werte) {
    // The set is sorted, so its last element is the highest. {1, 2, 3} has highest 3 and size 3,
    // hence no gap; {1, 3} has highest 3 and size 2, hence a gap. This rests on numbers that start
    // at 1; an empty set has no gap.
    return !werte.empty() && static_cast<std::size_t>(*werte.rbegin()) != werte.size();
}

bool mitMaske(RuntimeController& ctx) {
    return !ctx.getEbenenMaske().empty();
}

// The form's record of first indices per USB index; none under a layer
// mask or for a form without values.
const CheckState::FeldInfo* feldInfoOhneMaske(RuntimeController& ctx, const std::string& formular) {
    const CheckState& state = ctx.getCheckState();
    if (!state.hatFeldWerte(formular) || mitMaske(ctx)) {
        return nullptr;
    }
    // This may be null too, so callers handle the mask, a form without values and a missing record
    // as one case.
    return state.getFeldInfo(formular);
}

}  // namespace

ValidationResult indexKombinationVorhanden(RuntimeController& ctx, const std::string& formular, int a, int b,
                                           const IterationState& kontext, const FeldIndexTemplate& t) {
    const CheckState& state = ctx.getCheckState();
    if (!state.hatFeldWerte(formular)) {
        return FALSCH;
    }
    // Stored values alone answer the fully open question, so this comes before the record is
    // needed.
    if (a == 0 && b == 0) {
        return WAHR;
    }
    const CheckState::FeldInfo* info = state.getFeldInfo(formular);
    if (info == nullptr) {
        return FALSCH;
    }
    // With the first index open, it is enough that the USB index is a key of the record.
    if (a == 0) {
        return info->count(b) != 0 ? WAHR : FALSCH;
    }
    if (b == 0) {
        for (const auto& [usb, indizes] : *info) {
            if (indizes.count(a) != 0) {
                return WAHR;
            }
        }
        return FALSCH;
    }
    const auto eintrag = info->find(b);
    if (eintrag == info->end()) {
        return FALSCH;
    }
    // The code is resolved only once the USB index is known to exist. A code that resolveIndexCode
    // hands back unchanged is looked up like any other index.
    return eintrag->second.count(resolveIndexCode(ctx, formular, a, kontext, t)) != 0 ? WAHR : FALSCH;
}

ValidationResult indexKombinationVorhanden(RuntimeController& ctx, const std::string& formular, int a,
                                           int b) {
    // A plain index a passes through resolveIndexCode without the state or the template being
    // read, so empty ones serve.
    return indexKombinationVorhanden(ctx, formular, a, b, IterationState({}, ""), FeldIndexTemplate());
}

ValidationResult indexKombinationFehlt(RuntimeController& ctx, const std::string& formular, int a, int b,
                                       const IterationState& kontext, const FeldIndexTemplate& t) {
    if (mitMaske(ctx)) {
        return FALSCH;
    }
    // Turns the answer round: a present combination gives FALSCH, a missing one NICHT_AUSWERTBAR,
    // and WAHR does not occur.
    return indexKombinationVorhanden(ctx, formular, a, b, kontext, t) == FALSCH ? NICHT_AUSWERTBAR : FALSCH;
}

ValidationResult indexKombinationFehlt(RuntimeController& ctx, const std::string& formular, int a, int b,
                                       const FeldIndexTemplate& t) {
    return indexKombinationFehlt(ctx, formular, a, b, IterationState({}, ""), t);
}

ValidationResult usbIndizesLueckenhaft(RuntimeController& ctx, const std::string& formular) {
    const CheckState::FeldInfo* info = feldInfoOhneMaske(ctx, formular);
    if (info == nullptr) {
        return FALSCH;
    }
    const auto& nummern = ctx.getCheckState().getUsbIndexInfo().getEintraege();
    std::set<int> usbWerte;
    for (const auto& eintrag : *info) {
        // The gap is sought among the USB numbers, not the USB indices. If indices 1 and 2 carry
        // the numbers 1 and 3, the set is {1, 3} and has a gap. An index without a number is
        // passed over, and equal numbers count once.
        const auto nummer = nummern.find(eintrag.first);
        if (nummer != nummern.end()) {
            usbWerte.insert(nummer->second);
        }
    }
    return hatLuecke(usbWerte) ? NICHT_AUSWERTBAR : FALSCH;
}

ValidationResult indizesLueckenhaft(RuntimeController& ctx, const std::string& formular, int, int u) {
    const CheckState::FeldInfo* info = feldInfoOhneMaske(ctx, formular);
    if (info == nullptr) {
        return FALSCH;
    }
    const auto eintrag = info->find(u);
    // A USB index that the record does not hold counts as having no gap.
    return eintrag != info->end() && hatLuecke(eintrag->second) ? NICHT_AUSWERTBAR : FALSCH;
}

}  // namespace sarvekrules_42_0
