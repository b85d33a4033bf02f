#pragma once

#include <vector>

#include "rules/check/CheckState.h"
#include "rules/check/FeldIndexTemplate.h"
#include "rules/check/FeldIteration.h"
#include "rules/functions/Begrenzung.h"
#include "rules/functions/Combiner.h"
#include "rules/functions/RuntimeController.h"
#include "rules/functions/Vorkommen.h"
#include "rules/functions/WertZugriff.h"
#include "rules/interfaces/IMetaDataValidierung.h"
#include "rules/meta/IterationState.h"

namespace sarvekrules_42_0 {

// The value of a present occurrence as the combiner of its type takes it.
ZUVString liesFuerKombination(RuntimeController& ctx, const RtInternalIdentifier& id,
                              const IFormatDefinition* format, const ZUVString*);
ZUVRationalNumber liesFuerKombination(RuntimeController& ctx, const RtInternalIdentifier& id,
                                      const IFormatDefinition* format, const ZUVRationalNumber*);
ZUVDate liesFuerKombination(RuntimeController& ctx, const RtInternalIdentifier& id,
                            const IFormatDefinition* format, const ZUVDate*);

// Feeds the combiner with the values of every occurrence of the templates
// and marks what may be missing: walks limited to the data, and with
// `pruefeVollstaendigkeit` occurrences the walk does not reach. An
// occurrence that does not exist, or data that cannot be walked, give the
// combiner's invalid result.
template <typename In, typename Out>
Out aggregiereFeldWerte(RuntimeController& ctx, const IterationState& kontext,
                        const std::vector<FeldIndexTemplate>& felder, Combiner<In, Out>& combiner,
                        bool pruefeVollstaendigkeit) {
    const CheckState& state = ctx.getCheckState();
    const IMetaDataValidierung& meta = ctx.getMetaDaten();
    const std::vector<bool>& maske = ctx.getEbenenMaske();
    bool filterBeteiligt = false;
    for (const FeldIndexTemplate& t : felder) {
        FeldIteration it(t, kontext);
        const int n = it.getAnzahlKombinationen();
        const IFormatDefinition* format = meta.getFormatDefinition(it.getFeldname());
        if (it.istMehrfach() && it.begrenzeErsteEbene(state)) {
            if (!maske.empty() && !istMarkiert(ctx, it)) {
                return combiner.invalidResult();
            }
            combiner.markMissing(format);
        }
        if (begrenzeAufDaten(ctx, it, true)) {
            combiner.markMissing(format);
        }
        filterBeteiligt = filterBeteiligt || istGefiltert(t);
        if (pruefeVollstaendigkeit) {
            it.setzeVorhandeneIndizes(state);
            if (!maske.empty() && it.istUnvollstaendig(state, !meta.isFeldnamenEindeutig())) {
                return combiner.invalidResult();
            }
        }
        int k = 0;
        FeldIterationIterator iterator = it.createIterator();
        while (iterator.hasNext()) {
            const RtInternalIdentifier id = iterator.next();
            if (!existiertWert(ctx, id, false)) {
                return combiner.invalidResult();
            }
            combiner.add(liesFuerKombination(ctx, id, format, static_cast<const In*>(nullptr)), format, true);
            ++k;
        }
        if (pruefeVollstaendigkeit && k < n) {
            combiner.markMissing(format);
        }
    }
    return combiner.result(filterBeteiligt);
}

}  // namespace sarvekrules_42_0
