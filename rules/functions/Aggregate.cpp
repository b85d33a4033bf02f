#include "rules/functions/Aggregate.h"

#include "rules/formats/ZahlAusFeldwert.h"
#include "rules/functions/AggregiereFeldWerte.h"
#include "rules/functions/Combiner.h"

namespace sarvekrules_42_0 {

ZUVString liesFuerKombination(RuntimeController& ctx, const RtInternalIdentifier& id,
                              const IFormatDefinition*, const ZUVString*) {
    return getStringWert(ctx, id);
}

// The format is the one getZahlWert would look up again.
ZUVRationalNumber liesFuerKombination(RuntimeController& ctx, const RtInternalIdentifier& id,
                                      const IFormatDefinition* format, const ZUVRationalNumber*) {
    return zahlAusFeldwert(getStringWert(ctx, id), format);
}

ZUVDate liesFuerKombination(RuntimeController& ctx, const RtInternalIdentifier& id, const IFormatDefinition*,
                            const ZUVDate*) {
    return getDatumWert(ctx, id);
}

namespace {

template <typename T>
struct Kombinierer;
template <>
struct Kombinierer<ZUVString> {
    using Erster = FirstValueCombinerString;
};
template <>
struct Kombinierer<ZUVDate> {
    using Erster = FirstValueCombinerDate;
    using Max = DateCombiner::MaxValueCombiner;
    using Min = DateCombiner::MinValueCombiner;
};
template <>
struct Kombinierer<ZUVRationalNumber> {
    using Erster = NumberCombiner::FirstValueCombinerNumber;
    using Max = NumberCombiner::MaxWertCombiner;
    using Min = NumberCombiner::MinWertCombiner;
};

template <typename C>
auto aggregiere(RuntimeController& ctx, const IterationState& kontext,
                const std::vector<FeldIndexTemplate>& felder, bool pruefeVollstaendigkeit) {
    C combiner;
    return aggregiereFeldWerte(ctx, kontext, felder, combiner, pruefeVollstaendigkeit);
}

// Every value combined in order, nothing counted as missing.
template <typename C, typename Werte>
auto kombiniereAlle(const Werte& werte) {
    C combiner;
    for (const auto& wert : werte) {
        combiner.add(wert, nullptr, false);
    }
    return combiner.result(false);
}

}  // namespace

template <typename T>
ZUVRationalNumber anzahlVerschiedenerWerte(RuntimeController& ctx, const IterationState& kontext,
                                           const std::vector<FeldIndexTemplate>& felder) {
    return aggregiere<NumberOfDifferentValuesCombiner<T>>(ctx, kontext, felder, true);
}

template <typename T>
T ersterWert(RuntimeController& ctx, const IterationState& kontext,
             const std::vector<FeldIndexTemplate>& felder) {
    return aggregiere<typename Kombinierer<T>::Erster>(ctx, kontext, felder, false);
}

template <typename T>
T maxWert(RuntimeController& ctx, const IterationState& kontext,
          const std::vector<FeldIndexTemplate>& felder) {
    return aggregiere<typename Kombinierer<T>::Max>(ctx, kontext, felder, true);
}

template <typename T>
T minWert(RuntimeController& ctx, const IterationState& kontext,
          const std::vector<FeldIndexTemplate>& felder) {
    return aggregiere<typename Kombinierer<T>::Min>(ctx, kontext, felder, true);
}

ZUVRationalNumber summe(RuntimeController& ctx, const IterationState& kontext,
                        const std::vector<FeldIndexTemplate>& felder) {
    return aggregiere<NumberCombiner::SummeCombiner>(ctx, kontext, felder, true);
}

ZUVRationalNumber maxWert(RuntimeController&, const std::set<ZUVRationalNumber>& zahlen) {
    return kombiniereAlle<NumberCombiner::MaxWertCombiner>(zahlen);
}

ZUVRationalNumber minWert(RuntimeController&, const std::set<ZUVRationalNumber>& zahlen) {
    return kombiniereAlle<NumberCombiner::MinWertCombiner>(zahlen);
}

ZUVDate maxWert(RuntimeController&, const std::vector<ZUVDate>& daten) {
    return kombiniereAlle<DateCombiner::MaxValueCombiner>(daten);
}

ZUVDate minWert(RuntimeController&, const std::vector<ZUVDate>& daten) {
    return kombiniereAlle<DateCombiner::MinValueCombiner>(daten);
}

template ZUVRationalNumber anzahlVerschiedenerWerte<ZUVDate>(RuntimeController&, const IterationState&,
                                                             const std::vector<FeldIndexTemplate>&);
template ZUVRationalNumber anzahlVerschiedenerWerte<ZUVString>(RuntimeController&, const IterationState&,
                                                               const std::vector<FeldIndexTemplate>&);
template ZUVRationalNumber anzahlVerschiedenerWerte<ZUVRationalNumber>(RuntimeController&,
                                                                       const IterationState&,
                                                                       const std::vector<FeldIndexTemplate>&);
template ZUVString ersterWert<ZUVString>(RuntimeController&, const IterationState&,
                                         const std::vector<FeldIndexTemplate>&);
template ZUVDate ersterWert<ZUVDate>(RuntimeController&, const IterationState&,
                                     const std::vector<FeldIndexTemplate>&);
template ZUVRationalNumber ersterWert<ZUVRationalNumber>(RuntimeController&, const IterationState&,
                                                         const std::vector<FeldIndexTemplate>&);
template ZUVRationalNumber maxWert<ZUVRationalNumber>(RuntimeController&, const IterationState&,
                                                      const std::vector<FeldIndexTemplate>&);
template ZUVDate maxWert<ZUVDate>(RuntimeController&, const IterationState&,
                                  const std::vector<FeldIndexTemplate>&);
template ZUVRationalNumber minWert<ZUVRationalNumber>(RuntimeController&, const IterationState&,
                                                      const std::vector<FeldIndexTemplate>&);
template ZUVDate minWert<ZUVDate>(RuntimeController&, const IterationState&,
                                  const std::vector<FeldIndexTemplate>&);

}  // namespace sarvekrules_42_0
