/*
 * Tests the filled values of field operands against a list: whether one is in it, whether one is
 * not, or whether none is. The list comes as texts, as prepared numbers and texts with flags, or
 * is gathered from other fields first; it is then bundled into a Liste and handed to one of three
 * core functions. The first two cores stop at the first hit through sucheVorkommen, while the
 * third must see all occurrences through laufeUeberAlle, which also records doubts. A doubt turns
 * WAHR into NICHT_AUSWERTBAR but leaves FALSCH as it is.
 */
#include "rules/functions/ListenFunktionen.h"

#include "rules/check/CheckState.h"
#include "rules/check/EbenenMaske.h"
#include "rules/check/FeldIteration.h"
#include "rules/functions/Begrenzung.h"
#include "rules/functions/FeldOperanden.h"
#include "rules/functions/Fuellpraedikate.h"
#include "rules/functions/RuntimeController.h"
#include "rules/functions/Vorkommen.h"
#include "rules/functions/WertZugriff.h"
#include "rules/meta/MetaFunktionen.h"

namespace sarvekrules_42_0 {

namespace {

// Holds references only, so both sets must outlive each use of it. The helpers build it as a
// temporary inside the core call, which keeps the sets alive long enough.
struct Liste {
    const std::set<ZUVRationalNumber>& zahlen;
    const std::set<std::string>& texte;
    // Selects which set is searched. The texts are needed even when this is true, because
    // wertInListeKern reads from them whether the list is empty.
    bool alsZahl;
};

// An invalid fraction equals nothing, so it is never found.
bool enthaelt(const std::set<ZUVRationalNumber>& zahlen, const ZUVRationalNumber& zahl) {
    return !zahl.isWertUngueltig() && zahlen.count(zahl) != 0;
}

bool istInListe(RuntimeController& ctx, const RtInternalIdentifier& feld, const Liste& liste) {
    return liste.alsZahl ? enthaelt(liste.zahlen, getZahlWert(ctx, feld))
                         : liste.texte.count(getRohWert(ctx, feld)) != 0;
}

// This and wertNichtGefunden both demand a filled occurrence, so one that is not filled satisfies
// neither of them.
bool wertGefunden(RuntimeController& ctx, const RtInternalIdentifier& feld, const Liste& liste) {
    return istGefuellt(ctx, feld) && istInListe(ctx, feld, liste);
}

bool wertNichtGefunden(RuntimeController& ctx, const RtInternalIdentifier& feld, const Liste& liste) {
    return istGefuellt(ctx, feld) && !istInListe(ctx, feld, liste);
}

// WAHR at the first occurrence that `trifft` accepts, NICHT_AUSWERTBAR when
// it came from a filtered walk; FALSCH when none does.
template <typename Trifft>
ValidationResult sucheVorkommen(RuntimeController& ctx, const IterationState& kontext,
                                const std::vector<FeldIndexTemplate>& felder, bool mitVorhandenen,
                                Trifft trifft) {
    // Kept outside the walk because pruefeJeTemplate only reports that something stopped it, not
    // with which result.
    ValidationResult ergebnis = FALSCH;
    pruefeJeTemplate(
        kontext, felder,
        [&](const RtInternalIdentifier& feld, const FeldIndexTemplate&) {
            if (trifft(feld)) {
                // A single occurrence is accepted without a look at a filter; doubt from filters
                // enters only through the walks below.
                ergebnis = WAHR;
            }
            return ergebnis == WAHR;
        },
        [&](FeldIteration& it, const FeldIndexTemplate& t) {
            // The limits must be set before the walk below creates its iterator.
            begrenzeAufDaten(ctx, it, false);
            if (mitVorhandenen) {
                it.setzeVorhandeneIndizes(ctx.getCheckState());
            }
            if (besucheVorkommen(it, trifft)) {
                // The first template with a hit decides. If it is filtered, the result is
                // NICHT_AUSWERTBAR, even when a later unfiltered template also holds a hit, since
                // that one is no longer visited.
                ergebnis = istGefilterterLauf(t) ? NICHT_AUSWERTBAR : WAHR;
                return true;
            }
            return false;
        });
    return ergebnis;
}

ValidationResult wertInListeKern(RuntimeController& ctx, const IterationState& kontext,
                                 const std::vector<FeldIndexTemplate>& felder, const Liste& liste) {
    // Nothing can be found in an empty list, so the walk is spared. A caller that passes numbers
    // must pass their texts as well, or the search ends here.
    if (liste.texte.empty()) {
        return FALSCH;
    }
    return sucheVorkommen(ctx, kontext, felder, true,
                          [&](const RtInternalIdentifier& feld) { return wertGefunden(ctx, feld, liste); });
}

ValidationResult wertNichtInListeKern(RuntimeController& ctx, const IterationState& kontext,
                                      const std::vector<FeldIndexTemplate>& felder, const Liste& liste) {
    // An empty list is no special case: the first filled occurrence is then not in it and counts
    // as a hit.
    return sucheVorkommen(ctx, kontext, felder, false, [&](const RtInternalIdentifier& feld) {
        return wertNichtGefunden(ctx, feld, liste);
    });
}

// Every occurrence of `felder`, every template walked, each selected layer
// below the USB layer limited to the data. Anything that may leave a value
// out sets `unsicher`: a limit that changed, a filter, a present occurrence
// without value. `besuche(id, filled)` sees the others and returns false to
// stop; the walk then returns false, as it does for a field not marked.
template <typename Besuch>
bool laufeUeberAlle(RuntimeController& ctx, const IterationState& kontext,
                    const std::vector<FeldIndexTemplate>& felder, bool& unsicher, Besuch besuche) {
    const EbenenMaske& maske = ctx.getEbenenMaske();
    const CheckState& state = ctx.getCheckState();
    for (const FeldIndexTemplate& t : felder) {
        FeldIteration it(t, kontext);
        // Under a mask, an unmarked repeatable field ends the whole run, including templates that
        // were already walked. The callers turn this false into FALSCH.
        if (it.istMehrfach() && !maske.empty() && !istMarkiert(ctx, it)) {
            return false;
        }
        // Keeps the USB layer out of the limits: three layers, one of them the USB layer, give 2,
        // so k takes 0 and 1.
        const std::size_t ebenen = it.getAnzahlEbenen() - (it.hatUsbEbene() ? 1 : 0);
        for (std::size_t k = 0; k < ebenen; ++k) {
            // The order matters, since begrenzeEbene changes the walk and must run for selected
            // layers only.
            if (istEbeneAusgewaehlt(maske, k) && it.begrenzeEbene(k, state.getMaxIndex(k))) {
                unsicher = true;
            }
        }
        // Every template is walked here, so the filter of one without open
        // layers may hide its occurrence too.
        unsicher = unsicher || istGefiltert(t);
        const bool abgebrochen = besucheVorkommen(it, [&](const RtInternalIdentifier& feld) {
            const ValidationResult ausgefuellt = istAusgefuellt(ctx, feld, false);
            if (ausgefuellt == NICHT_AUSWERTBAR) {
                unsicher = true;
                // The walk goes on without telling `besuche`, because a later occurrence may still
                // settle the result for certain.
                return false;
            }
            // The two callbacks have opposite senses: `besuche` returns true to go on, while a
            // visit of besucheVorkommen returns true to stop. Hence the negation.
            return !besuche(feld, ausgefuellt == WAHR);
        });
        if (abgebrochen) {
            return false;
        }
    }
    return true;
}

ValidationResult keinWertInListeKern(RuntimeController& ctx, const IterationState& kontext,
                                     const std::vector<FeldIndexTemplate>& felder, const Liste& liste) {
    bool unsicher = false;
    const bool keiner =
        laufeUeberAlle(ctx, kontext, felder, unsicher, [&](const RtInternalIdentifier& feld, bool gefuellt) {
            // An occurrence that is not filled ends the walk just as a value in the list does.
            // With the list {5}, the values 4 and 6 give WAHR, 4 and 5 give FALSCH, and 4 with an
            // unfilled occurrence also gives FALSCH.
            return gefuellt && !istInListe(ctx, feld, liste);
        });
    // Comes before the doubt is read: an occurrence that breaks the condition decides, whatever
    // else was uncertain.
    if (!keiner) {
        return FALSCH;
    }
    return unsicher ? NICHT_AUSWERTBAR : WAHR;
}

// The raw values of `andere`; false at an absent occurrence.
bool sammleWerte(RuntimeController& ctx, const IterationState& kontext,
                 const std::vector<FeldIndexTemplate>& andere, std::set<std::string>& texte, bool& unsicher) {
    // After a false result `texte` may hold only part of the values, so callers must drop it and
    // not compare with it.
    return laufeUeberAlle(ctx, kontext, andere, unsicher,
                          [&](const RtInternalIdentifier& feld, bool gefuellt) {
                              if (gefuellt) {
                                  texte.insert(getRohWert(ctx, feld));
                              }
                              return gefuellt;
                          });
}

// The raw values of the filled occurrences of `andere`; true when one came
// from a filtered template.
bool sammleAusgefuellteWerte(RuntimeController& ctx, const IterationState& kontext,
                             const std::vector<FeldIndexTemplate>& andere, std::set<std::string>& texte) {
    bool gefiltert = false;
    besucheGefuellte(ctx, kontext, andere, true,
                     [&](const RtInternalIdentifier& feld, const FeldIndexTemplate& t) {
                         texte.insert(getRohWert(ctx, feld));
                         gefiltert = gefiltert || istGefilterterLauf(t);
                         // No visit stops the walk, as all values are wanted, not just the first.
                         return false;
                     });
    return gefiltert;
}

bool alsZahlFuer(RuntimeController& ctx, const std::vector<FeldIndexTemplate>& felder) {
    // The first field decides for all of them, so the fields of one call should share a kind of
    // value. The test for an empty list guards front(), which needs an element.
    return !felder.empty() && istZahlFormat(felder.front().getFeldname(), &ctx.getMetaDaten());
}

// The core result, uncertain when the caller says so.
ValidationResult mitUnsicherheit(ValidationResult ergebnis, bool unsicher) {
    // WAHR with doubt becomes NICHT_AUSWERTBAR; FALSCH stays FALSCH with or without it.
    return unsicher && ergebnis != FALSCH ? NICHT_AUSWERTBAR : ergebnis;
}

// The entries with explicit flags: FALSCH at once on `abbruch`, else the
// core result, uncertain when the caller says so.
template <typename Kern>
ValidationResult mitFlags(Kern kern, RuntimeController& ctx, const IterationState& kontext,
                          const std::vector<FeldIndexTemplate>& felder,
                          const std::set<ZUVRationalNumber>& zahlen, const std::set<std::string>& texte,
                          bool unsicher, bool abbruch, bool alsZahl) {
    // Checked before the core is called, so no field is walked in this case.
    if (abbruch) {
        return FALSCH;
    }
    return mitUnsicherheit(kern(ctx, kontext, felder, Liste{zahlen, texte, alsZahl}), unsicher);
}

template <typename Kern>
ValidationResult nurTexte(RuntimeController& ctx, const IterationState& kontext,
                          const std::vector<FeldIndexTemplate>& felder, const std::set<std::string>& texte,
                          Kern kern) {
    const bool alsZahl = alsZahlFuer(ctx, felder);
    // Must be a named local: Liste refers to it while the core runs.
    const std::set<ZUVRationalNumber> zahlen = zahlenAusTexten(ctx, texte, alsZahl);
    return kern(ctx, kontext, felder, Liste{zahlen, texte, alsZahl});
}

}  // namespace

std::set<ZUVRationalNumber> zahlenAusTexten(RuntimeController&, const std::set<std::string>& texte,
                                            bool alsZahl) {
    std::set<ZUVRationalNumber> zahlen;
    // Otherwise the set stays empty, which does no harm because the comparison then reads only the
    // texts.
    if (alsZahl) {
        for (const std::string& text : texte) {
            // Texts that stand for equal numbers merge into one element, so this set can be
            // smaller than `texte`.
            zahlen.emplace(text);
        }
    }
    return zahlen;
}

ValidationResult wertInListe(RuntimeController& ctx, const IterationState& kontext,
                             const std::vector<FeldIndexTemplate>& felder,
                             const std::set<std::string>& texte) {
    return nurTexte(ctx, kontext, felder, texte, wertInListeKern);
}

ValidationResult wertInListe(RuntimeController& ctx, const IterationState& kontext,
                             const std::vector<FeldIndexTemplate>& felder,
                             const std::set<ZUVRationalNumber>& zahlen, const std::set<std::string>& texte,
                             bool unsicher, bool alsZahl) {
    // The literal false is `abbruch`, which this form does not offer; `unsicher` affects the
    // result only after the search.
    return mitFlags(wertInListeKern, ctx, kontext, felder, zahlen, texte, unsicher, false, alsZahl);
}

ValidationResult wertNichtInListe(RuntimeController& ctx, const IterationState& kontext,
                                  const std::vector<FeldIndexTemplate>& felder,
                                  const std::set<std::string>& texte) {
    return nurTexte(ctx, kontext, felder, texte, wertNichtInListeKern);
}

ValidationResult wertNichtInListe(RuntimeController& ctx, const IterationState& kontext,
                                  const std::vector<FeldIndexTemplate>& felder,
                                  const std::set<ZUVRationalNumber>& zahlen,
                                  const std::set<std::string>& texte, bool unsicher, bool alsZahl) {
    return mitFlags(wertNichtInListeKern, ctx, kontext, felder, zahlen, texte, unsicher, false, alsZahl);
}

ValidationResult wertNichtInListe(RuntimeController& ctx, const IterationState& kontext,
                                  const std::vector<FeldIndexTemplate>& felder,
                                  const std::set<ZUVRationalNumber>& zahlen,
                                  const std::set<std::string>& texte, bool unsicher, bool abbruch,
                                  bool alsZahl) {
    // The caller can force FALSCH through `abbruch`, for instance when its list could not be
    // gathered in full.
    return mitFlags(wertNichtInListeKern, ctx, kontext, felder, zahlen, texte, unsicher, abbruch, alsZahl);
}

ValidationResult keinWertInListe(RuntimeController& ctx, const IterationState& kontext,
                                 const std::vector<FeldIndexTemplate>& felder,
                                 const std::set<std::string>& texte) {
    return nurTexte(ctx, kontext, felder, texte, keinWertInListeKern);
}

ValidationResult keinWertInListe(RuntimeController& ctx, const IterationState& kontext,
                                 const std::vector<FeldIndexTemplate>& felder,
                                 const std::set<ZUVRationalNumber>& zahlen,
                                 const std::set<std::string>& texte, bool unsicher, bool alsZahl) {
    return mitFlags(keinWertInListeKern, ctx, kontext, felder, zahlen, texte, unsicher, false, alsZahl);
}

ValidationResult keinWertInListe(RuntimeController& ctx, const IterationState& kontext,
                                 const std::vector<FeldIndexTemplate>& felder,
                                 const std::set<ZUVRationalNumber>& zahlen,
                                 const std::set<std::string>& texte, bool unsicher, bool abbruch,
                                 bool alsZahl) {
    return mitFlags(keinWertInListeKern, ctx, kontext, felder, zahlen, texte, unsicher, abbruch, alsZahl);
}

ValidationResult wertInFeldern(RuntimeController& ctx, const IterationState& kontext,
                               const std::vector<FeldIndexTemplate>& felder,
                               const std::vector<FeldIndexTemplate>& andere) {
    std::set<std::string> texte;
    // Only filled occurrences count here, so a gap in `andere` does no harm. If none is filled,
    // the list stays empty and wertInListe gives FALSCH.
    const bool gefiltert = sammleAusgefuellteWerte(ctx, kontext, andere, texte);
    const ValidationResult ergebnis = wertInListe(ctx, kontext, felder, texte);
    // Doubt covers the whole list: with 3 from a filtered template and 8 from an unfiltered one, a
    // match on 8 also gives NICHT_AUSWERTBAR.
    return mitUnsicherheit(ergebnis, gefiltert);
}

ValidationResult wertNichtInFeldern(RuntimeController& ctx, const IterationState& kontext,
                                    const std::vector<FeldIndexTemplate>& felder,
                                    const std::vector<FeldIndexTemplate>& andere) {
    // Without a filled value in `felder` nothing can be missing from the list, so the walk over
    // `andere` is spared.
    if (keinerAusgefuellt(ctx, kontext, felder)) {
        return FALSCH;
    }
    std::set<std::string> texte;
    bool unsicher = false;
    // Stricter than in wertInFeldern: one absent occurrence in `andere` ends the test, since a
    // value not in the list means something only against a complete list.
    if (!sammleWerte(ctx, kontext, andere, texte, unsicher)) {
        return FALSCH;
    }
    const bool alsZahl = alsZahlFuer(ctx, felder);
    // A value that was left out of the list might be the very match, so the doubt from gathering
    // goes along and lowers a WAHR.
    return wertNichtInListe(ctx, kontext, felder, zahlenAusTexten(ctx, texte, alsZahl), texte, unsicher,
                            alsZahl);
}

ValidationResult keinWertInFeldern(RuntimeController& ctx, const IterationState& kontext,
                                   const std::vector<FeldIndexTemplate>& felder,
                                   const std::vector<FeldIndexTemplate>& andere) {
    std::set<std::string> texte;
    bool unsicher = false;
    // The list must be complete before it is compared; an empty `andere` passes and leaves an
    // empty list.
    if (!sammleWerte(ctx, kontext, andere, texte, unsicher)) {
        return FALSCH;
    }
    const bool alsZahl = alsZahlFuer(ctx, felder);
    // Doubt can come from either side: from `andere` through the flag, and from `felder` inside
    // keinWertInListeKern. Either one is enough to lower WAHR to NICHT_AUSWERTBAR.
    return keinWertInListe(ctx, kontext, felder, zahlenAusTexten(ctx, texte, alsZahl), texte, unsicher,
                           alsZahl);
}

}  // namespace sarvekrules_42_0
