/*
 * Counts filled or matching occurrences, determines indices and sums products over field
 * templates, returning numbers whose direction flags tell how the true value may differ. The
 * functions that count occurrences limit each walk to the data and then mark the result if
 * something was or may have been left uncounted. An absent occurrence met on a walk makes the
 * whole result UNGUELTIG instead of being skipped. Where a total of combinations is needed, it is
 * taken before the walk is limited, since the difference between the two sets the flag.
 */
#include "rules/functions/Zaehlfunktionen.h"

#include <algorithm>
#include <cstdint>

#include "rules/check/CheckState.h"
#include "rules/check/FeldIteration.h"
#include "rules/check/KombinierteFeldIteration.h"
#include "rules/functions/Begrenzung.h"
#include "rules/functions/FeldOperanden.h"
#include "rules/functions/RuntimeController.h"
#include "rules/functions/Vorkommen.h"
#include "rules/functions/WertZugriff.h"
#include "rules/interfaces/IMetaDataValidierung.h"
#include "rules/meta/FehlerhafteCodeerzeugung.h"

namespace sarvekrules_42_0 {

namespace {

// `groesser` marks a count whose true value may be higher, `kleiner` one whose true value may be
// lower; with neither set the count is exact.
ZUVRationalNumber anzahl(int64_t wert, bool groesser, bool kleiner) {
    return ZUVRationalNumber(RationalNumber(static_cast<long long>(wert)), false, groesser, kleiner, false);
}

// The walk misses occurrences that the data hold, under a layer mask.
bool verfehltDaten(RuntimeController& ctx, const FeldIteration& it) {
    // Without a layer mask the iteration is not asked at all, so the result is then false.
    return !ctx.getEbenenMaske().empty() &&
           it.istUnvollstaendig(ctx.getCheckState(), !ctx.getMetaDaten().isFeldnamenEindeutig());
}

// A stop of the check matters only for walks over several occurrences; a single one is still
// evaluated.
bool istGestoppt(RuntimeController& ctx, const FeldIteration& it) {
    return it.istMehrfach() && ctx.getCheckState().isStopp();
}

// The occurrences of the templates whose value matches, filled ones only.
template <typename Treffer>
ZUVRationalNumber zaehleTreffer(RuntimeController& ctx, const IterationState& kontext,
                                const std::vector<FeldIndexTemplate>& felder, Treffer&& trifft) {
    int64_t treffer = 0;
    bool unsicher = false;
    bool gefiltertTreffer = false;
    for (const FeldIndexTemplate& t : felder) {
        FeldIteration it(t, kontext);
        if (istGestoppt(ctx, it)) {
            return ZUVRationalNumber::UNGUELTIG;
        }
        // begrenzeAufDaten stands first because it also limits the walk. Placed behind `unsicher`,
        // it would be short-circuited from the second uncertain template on and the walk would
        // stay unlimited.
        unsicher = begrenzeAufDaten(ctx, it, true) || istGefiltert(t) || unsicher;
        bool abwesend = false;
        besucheVorkommen(it, [&](const RtInternalIdentifier& id) {
            const ValidationResult r = istAusgefuellt(ctx, id, false);
            // Returning true ends the walk; the flag carries the absence out of the lambda, where
            // the count is given up.
            if (r == FALSCH) {
                abwesend = true;
                return true;
            }
            // An occurrence without a value might have matched, so it is no hit but leaves the
            // count open upwards.
            if (r == NICHT_AUSWERTBAR) {
                unsicher = true;
            } else if (trifft(id)) {
                ++treffer;
                gefiltertTreffer = gefiltertTreffer || istGefiltert(t);
            }
            return false;
        });
        if (abwesend) {
            return ZUVRationalNumber::UNGUELTIG;
        }
    }
    // A filtered hit may not belong to the count, and the filter may have hidden others, so it
    // opens both directions. Two plain hits and one empty occurrence give 2 with `groesser` only;
    // if one of the hits is filtered, both flags are set.
    return anzahl(treffer, gefiltertTreffer || unsicher, gefiltertTreffer);
}

}  // namespace

ZUVRationalNumber anzahlAusgefuellt(RuntimeController& ctx, const IterationState& kontext,
                                    const std::vector<FeldIndexTemplate>& felder) {
    // In 64 bits: one walk counts up to INT_MAX combinations.
    int64_t gesamt = 0;
    int64_t gefuellt = 0;
    bool gefiltertAusgefuellt = false;
    for (const FeldIndexTemplate& t : felder) {
        FeldIteration it(t, kontext);
        if (istGestoppt(ctx, it) || verfehltDaten(ctx, it)) {
            return ZUVRationalNumber::UNGUELTIG;
        }
        // Taken before the limits below, so combinations that these cut off still count towards
        // the total. With 5 combinations, of which 3 are visited and filled, the result is 3 with
        // `groesser`, as 3 < 5.
        gesamt += it.getAnzahlKombinationen();
        begrenzeAufDaten(ctx, it, true);
        it.setzeVorhandeneIndizes(ctx.getCheckState());
        const bool abwesend = besucheVorkommen(it, [&](const RtInternalIdentifier& id) {
            ValidationResult r = istAusgefuellt(ctx, id, false);
            // The strict query can only turn this into FALSCH, when the occurrence counts as
            // absent under it, and that makes the result UNGUELTIG. Otherwise the occurrence stays
            // unfilled and is missing from `gefuellt`.
            if (r == NICHT_AUSWERTBAR) {
                r = istAusgefuellt(ctx, id, true);
            }
            if (r == WAHR) {
                ++gefuellt;
                gefiltertAusgefuellt = gefiltertAusgefuellt || istGefiltert(t);
            }
            return r == FALSCH;
        });
        if (abwesend) {
            return ZUVRationalNumber::UNGUELTIG;
        }
    }
    return anzahl(gefuellt, gefiltertAusgefuellt || gefuellt < gesamt, gefiltertAusgefuellt);
}

ZUVRationalNumber anzahlAusgefuellterKombinationen(
    RuntimeController& ctx, const IterationState& kontext,
    const std::map<FeldIndexTemplate, std::vector<FeldIndexTemplate>>& kombinationen) {
    std::vector<KombinierteFeldIteration> iterationen;
    iterationen.reserve(kombinationen.size());
    for (const auto& [aussen, operanden] : kombinationen) {
        iterationen.emplace_back(aussen, operanden, kontext);
    }
    // Hands over to the overload below, which limits and advances the iterations in place; here
    // they are local to the call.
    return anzahlAusgefuellterKombinationen(ctx, iterationen);
}

ZUVRationalNumber anzahlAusgefuellterKombinationen(RuntimeController& ctx,
                                                   std::vector<KombinierteFeldIteration>& kombinationen) {
    const CheckState& state = ctx.getCheckState();
    int64_t gesamt = 0;
    int64_t gefuellt = 0;
    for (KombinierteFeldIteration& kombination : kombinationen) {
        if (!ctx.getEbenenMaske().empty() && kombination.istUnvollstaendig(state, false)) {
            return ZUVRationalNumber::UNGUELTIG;
        }
        gesamt += kombination.getAnzahlKombinationen();
        kombination.begrenzeEbenen(state, ctx.getEbenenMaske());
        // An identifier with an empty name marks the end of the walk.
        for (RtInternalIdentifier id = kombination.next(); !id.getName().empty(); id = kombination.next()) {
            const ValidationResult r = istAusgefuellt(ctx, id, false);
            if (r == FALSCH) {
                return ZUVRationalNumber::UNGUELTIG;
            }
            if (r == WAHR) {
                // Combinations are counted, not occurrences: weiter() keeps a second filled
                // operand from raising the count again. With 4 combinations, of which 2 have a
                // filled operand, the result is 2 with `groesser`.
                ++gefuellt;
                // One filled occurrence decides its combination.
                kombination.weiter();
            }
        }
    }
    return anzahl(gefuellt, gefuellt < gesamt, false);
}

// Compares the stored bytes, so "07" does not match "7". The numeric overload reads each value
// under its field's format before comparing.
ZUVRationalNumber anzahlWert(RuntimeController& ctx, const std::string& text, const IterationState& kontext,
                             const std::vector<FeldIndexTemplate>& felder) {
    return zaehleTreffer(ctx, kontext, felder,
                         [&](const RtInternalIdentifier& id) { return getRohWert(ctx, id) == text; });
}

ZUVRationalNumber anzahlWert(RuntimeController& ctx, const ZUVRationalNumber& zahl,
                             const IterationState& kontext, const std::vector<FeldIndexTemplate>& felder) {
    return zaehleTreffer(ctx, kontext, felder,
                         [&](const RtInternalIdentifier& id) { return getZahlWert(ctx, id) == zahl; });
}

// Compares the highest filled index with the last index of each walk. If indices 1 to 4 are
// present and 1 and 3 are filled, the result is 3 with `groesser`, as 3 < 4; if 4 is filled as
// well, it is an exact 4. With nothing filled it is 0.
ZUVRationalNumber hoechsterAusgefuellterIndex(RuntimeController& ctx, const IterationState& kontext,
                                              const std::vector<FeldIndexTemplate>& felder) {
    int maxAusgefuellt = 0;
    int maxAlle = 0;
    for (const FeldIndexTemplate& t : felder) {
        FeldIteration it(t, kontext);
        // A walk that yields nothing has no last index to count.
        bool gelaufen = false;
        int letzter = 0;
        const bool abwesend = besucheVorkommen(it, [&](const RtInternalIdentifier& id) {
            const ValidationResult r = istAusgefuellt(ctx, id, false);
            if (r == FALSCH) {
                return true;
            }
            gelaufen = true;
            letzter = id.getLetzterIndex();
            if (r == WAHR) {
                maxAusgefuellt = std::max(maxAusgefuellt, letzter);
            }
            return false;
        });
        if (abwesend) {
            return ZUVRationalNumber::UNGUELTIG;
        }
        if (gelaufen) {
            maxAlle = std::max(maxAlle, letzter);
        }
    }
    return anzahl(maxAusgefuellt, maxAusgefuellt < maxAlle, false);
}

ZUVRationalNumber indexVon(RuntimeController& ctx, const RtInternalIdentifier& id) {
    // Tested before the fill state, so a template without indices fails even for an empty field,
    // and front() below has an element to read.
    if (id.getIndexListe().empty()) {
        throw fehlerhafteCodeerzeugung("indexVon fuer " + id.getName() + " ohne Indexwerte");
    }
    if (istAusgefuellt(ctx, id, false) != WAHR) {
        return ZUVRationalNumber::UNGUELTIG;
    }
    // The first index of the list, unlike hoechsterAusgefuellterIndex, which uses the last: for
    // indices 2 and 5 this gives 2.
    return anzahl(id.getIndexListe().front(), false, false);
}

ZUVRationalNumber indexVon(RuntimeController& ctx, const IterationState& kontext,
                           const FeldIndexTemplate& t) {
    return indexVon(ctx, erzeugeIdentifier(kontext, t));
}

ZUVRationalNumber zaehlerFuerIndex(RuntimeController& ctx, const std::string& formular, int u) {
    // Under a layer mask no counter is given; without one it is always marked as possibly higher.
    if (!ctx.getEbenenMaske().empty()) {
        return ZUVRationalNumber::UNGUELTIG;
    }
    return anzahl(ctx.getCheckState().getZaehlerFuerIndex(formular, u), true, false);
}

ZUVRationalNumber usbIndex(RuntimeController& ctx) {
    if (!ctx.getEbenenMaske().empty()) {
        return ZUVRationalNumber::UNGUELTIG;
    }
    return anzahl(ctx.getCheckState().getUsbIndex(), true, false);
}

// Multiplies the values of the first and last template pair by pair. Templates in between
// contribute no factor, but their filters and limits still make the sum uncertain.
ZUVRationalNumber summeDerProdukte(RuntimeController& ctx, const IterationState& kontext,
                                   const std::vector<FeldIndexTemplate>& felder) {
    if (felder.empty()) {
        throw fehlerhafteCodeerzeugung("summeDerProdukte ohne Felder");
    }
    std::vector<FeldIteration> iterationen;
    iterationen.reserve(felder.size());
    bool unsicher = false;
    for (const FeldIndexTemplate& t : felder) {
        iterationen.emplace_back(t, kontext);
        // As in zaehleTreffer, the limiting call comes first so that it runs for every template.
        unsicher = begrenzeAufDaten(ctx, iterationen.back(), true) || istGefiltert(t) || unsicher;
    }
    FeldIterationIterator erste = iterationen.front().createIterator();
    FeldIterationIterator letzte = iterationen.back().createIterator();
    ZUVRationalNumber summe(0, false, false, false, false);
    // Pairs are formed by position until the shorter walk ends. Values 2, 3 against 4, 5, 6 give
    // 2*4 + 3*5 = 23, and the 6 has no partner.
    while (erste.hasNext() && letzte.hasNext()) {
        const RtInternalIdentifier a = erste.next();
        const RtInternalIdentifier b = letzte.next();
        // Presence is checked here because the unchecked reads below would not report an absent
        // factor as invalid.
        if (!existiertWert(ctx, a, false) || !existiertWert(ctx, b, false)) {
            return ZUVRationalNumber::UNGUELTIG;
        }
        summe = summe + getZahlWertUngeprueft(ctx, a) * getZahlWertUngeprueft(ctx, b);
    }
    // A product left out can have either sign, so the sum is marked as uncertain in both
    // directions.
    if (unsicher) {
        return ZUVRationalNumber(summe.getWert(), false, true, true, false);
    }
    return summe;
}

}  // namespace sarvekrules_42_0
