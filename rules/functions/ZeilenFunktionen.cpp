/*
 * Reads the fields of a row into a Zeile, finds rows that repeat, and checks how filled rows
 * follow one another. For repeats, zeileMehrfachVorhanden builds an index space on its first call,
 * reads and compares all its rows in pairs, and keeps the resulting keys in sets that the caller
 * owns; later calls with the same flag word are mere look-ups. The two sequence checks keep no
 * state and answer NICHT_AUSWERTBAR, not WAHR, when their condition holds.
 */
#include "rules/functions/ZeilenFunktionen.h"

#include <optional>
#include <set>
#include <stdexcept>

#include "rules/base/ValidationLogger.h"
#include "rules/check/CheckState.h"
#include "rules/check/FeldIndexTemplate.h"
#include "rules/check/FeldIteration.h"
#include "rules/check/IndexRaumIterator.h"
#include "rules/functions/FeldOperanden.h"
#include "rules/functions/Fuellpraedikate.h"
#include "rules/functions/RuntimeController.h"
#include "rules/functions/Vorkommen.h"
#include "rules/functions/WertZugriff.h"
#include "rules/meta/FehlerhafteCodeerzeugung.h"
#include "rules/meta/MetaFunktionen.h"

namespace sarvekrules_42_0 {

namespace {

// Yields one entry per template in the same order, so that a walk over many rows asks the meta
// data once per field and not once per row.
std::vector<bool> zahlFelder(RuntimeController& ctx, const std::vector<FeldIndexTemplate>& felder) {
    std::vector<bool> istZahl;
    istZahl.reserve(felder.size());
    for (const FeldIndexTemplate& t : felder) {
        istZahl.push_back(istZahlFormat(t.getFeldname(), &ctx.getMetaDaten()));
    }
    return istZahl;
}

// `istZahl` must come from zahlFelder for the same `felder`, since both are read with the same
// index. `zeile` is a buffer that the caller may reuse; its old content is dropped first.
void leseZeile(RuntimeController& ctx, const IterationState& zustand,
               const std::vector<FeldIndexTemplate>& felder, const std::vector<bool>& istZahl, Zeile& zeile) {
    zeile.leere();
    bool einerGefuellt = false;
    for (std::size_t i = 0; i < felder.size(); ++i) {
        const std::optional<RtInternalIdentifier> feld = aktuellesVorkommen(felder[i], zustand);
        const ValidationResult ausgefuellt = feld ? istAusgefuellt(ctx, *feld, false) : FALSCH;
        // One absent occurrence discards the whole row, including values already read, so a
        // partial row never reaches a comparison.
        if (ausgefuellt == FALSCH) {
            zeile.leere();
            return;
        }
        const bool gefuellt = ausgefuellt == WAHR;
        einerGefuellt = einerGefuellt || gefuellt;
        // A field without a value still gets a placeholder marked false. This keeps position i of
        // two rows on the same template; skipping it would shift the later fields.
        if (istZahl[i]) {
            zeile.zahlen.emplace_back(
                gefuellt ? getZahlWert(ctx, *feld) : ZUVRationalNumber(0, false, false, false, false),
                gefuellt);
        } else {
            zeile.texte.emplace_back(gefuellt ? getRohWert(ctx, *feld) : std::string(), gefuellt);
        }
    }
    if (!einerGefuellt) {
        zeile.leere();
    }
}

// Counts positions where both rows lack a value; false at any other
// difference.
template <typename Wert>
bool gleichBisAufLeere(const std::vector<std::pair<Wert, bool>>& a,
                       const std::vector<std::pair<Wert, bool>>& b, std::size_t& leer) {
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        // Values count only when both flags are true, so a placeholder 0 or empty text never
        // equals a real one.
        if (a[i].second && b[i].second && a[i].first == b[i].first) {
            continue;
        }
        if (a[i].second || b[i].second) {
            return false;
        }
        ++leer;
    }
    return true;
}

}  // namespace

// Classifies the fields anew on each call; a loop over rows should compute zahlFelder once and use
// the other overload.
void leseZeile(RuntimeController& ctx, const IterationState& zustand,
               const std::vector<FeldIndexTemplate>& felder, Zeile& zeile) {
    leseZeile(ctx, zustand, felder, zahlFelder(ctx, felder), zeile);
}

ValidationResult vergleicheZeilen(const Zeile& a, const Zeile& b) {
    if (a.istLeer() || b.istLeer()) {
        return FALSCH;
    }
    // One counter runs through texts and numbers. For two fields, A and empty against A and empty
    // gives leer = 1 of 2 and so NICHT_AUSWERTBAR; A and B against A and B gives 0 and WAHR; A and
    // empty against A and B already fails in the helper.
    std::size_t leer = 0;
    if (!gleichBisAufLeere(a.texte, b.texte, leer) || !gleichBisAufLeere(a.zahlen, b.zahlen, leer)) {
        return FALSCH;
    }
    if (leer == a.texte.size() + a.zahlen.size()) {
        return FALSCH;
    }
    return leer == 0 ? WAHR : NICHT_AUSWERTBAR;
}

IndexRaum erzeugeZeilenIndexRaum(RuntimeController& ctx, const std::vector<int>& basis,
                                 const std::vector<int>& ebenen, int suchEbene) {
    const CheckState& state = ctx.getCheckState();
    // Positions not named in `ebenen` keep equal bounds and stay fixed. With basis {1, 4, 2, 1}
    // and ebenen {2}, the bounds run from {1, 4, 1, 1} to {1, 4, m, u}, where m is the highest
    // index for level 1 and u the highest USB number.
    std::vector<int> untere = basis;
    std::vector<int> obere = basis;
    for (const int ebene : ebenen) {
        // The test for values below 1 must come first, because a negative level would turn into a
        // huge number in the cast. Position 0 can't be named as a level.
        if (ebene < 1 || static_cast<std::size_t>(ebene) >= basis.size()) {
            throw fehlerhafteCodeerzeugung("Zeilenebene " + std::to_string(ebene) +
                                           " ausserhalb des Kontexts");
        }
        untere[static_cast<std::size_t>(ebene)] = 1;
        obere[static_cast<std::size_t>(ebene)] =
            state.getMaxIndexWeitereEbene(static_cast<std::size_t>(ebene - 1));
    }
    // Runs after the loop, so the USB bounds win if `ebenen` also names the last position.
    if (!basis.empty()) {
        untere.back() = 1;
        obere.back() = state.getMaxUsb();
    }
    return IndexRaum(untere, std::move(obere), &state.getVorhandeneIndizes(), suchEbene);
}

void ermittleGleicheZeilen(RuntimeController& ctx, const std::vector<FeldIndexTemplate>& felder,
                           const IndexRaum& raum, ZeilenSchluessel& gleich, ZeilenSchluessel& unsicher) {
    const std::vector<bool> istZahl = zahlFelder(ctx, felder);
    std::vector<std::pair<std::vector<int>, Zeile>> gelesen;
    Zeile zeile;
    IndexRaumIterator iterator = raum.createIterator();
    while (iterator.hasNext()) {
        const IterationState zustand = iterator.next();
        leseZeile(ctx, zustand, felder, istZahl, zeile);
        if (zeile.istLeer()) {
            continue;
        }
        // Each row meets only the rows read before it, so every pair is compared once: 4 rows take
        // 6 comparisons. Both keys of a pair are entered, and a key may end up in both sets when
        // its row equals one row and possibly equals another.
        for (const auto& [schluessel, andere] : gelesen) {
            const ValidationResult vergleich = vergleicheZeilen(zeile, andere);
            if (vergleich == WAHR) {
                gleich.insert(schluessel);
                gleich.insert(zustand.getIndexListe());
            } else if (vergleich == NICHT_AUSWERTBAR) {
                unsicher.insert(schluessel);
                unsicher.insert(zustand.getIndexListe());
            }
        }
        // Appending has to wait until the loop over `gelesen` is done, as growth would invalidate
        // its references. The moved-from row is then replaced by a fresh one.
        gelesen.emplace_back(zustand.getIndexListe(), std::move(zeile));
        zeile = Zeile();
    }
}

ValidationResult zeileMehrfachVorhanden(RuntimeController& ctx, const IterationState& kontext,
                                        const std::vector<FeldIndexTemplate>& felder,
                                        const std::vector<int>& ebenen, ZeilenSchluessel& gleich,
                                        ZeilenSchluessel& unsicher, uint32_t*& erledigt, int suchEbene) {
    if (erledigt == nullptr) {
        throw fehlerhafteCodeerzeugung("zeileMehrfachVorhanden ohne Merker");
    }
    // The space is built from the context of this first call alone. One flag word with its two
    // sets may therefore serve only contexts that agree outside `ebenen` and the last position,
    // with the same fields. The bit is set last, so an exception leaves it clear and the next call
    // compares again.
    if ((*erledigt & 1u) == 0) {
        ermittleGleicheZeilen(ctx, felder,
                              erzeugeZeilenIndexRaum(ctx, kontext.getIndexListe(), ebenen, suchEbene), gleich,
                              unsicher);
        *erledigt |= 1u;
    }
    const std::vector<int>& schluessel = kontext.getIndexListe();
    // `gleich` is asked first because a certain match outweighs a possible one when the key is in
    // both sets.
    if (gleich.count(schluessel) != 0) {
        return WAHR;
    }
    return unsicher.count(schluessel) != 0 ? NICHT_AUSWERTBAR : FALSCH;
}

ValidationResult zeilenLueckenlos(RuntimeController& ctx, const IterationState& kontext,
                                  const std::vector<FeldIndexTemplate>& felder) {
    std::set<int> zeilen;
    const bool abgebrochen =
        besucheVorkommen(kontext, felder, [&](const RtInternalIdentifier& feld, const FeldIndexTemplate&) {
            const ValidationResult ausgefuellt = istAusgefuellt(ctx, feld, false);
            if (ausgefuellt == WAHR) {
                // An occurrence holds its row number second in its own index list, whereas the
                // walk state in zeilenNichtAufsteigend holds it third.
                if (feld.getIndexListe().size() < 2) {
                    throw fehlerhafteCodeerzeugung("zeilenLueckenlos ueber ein Feld ohne Zeilenindex");
                }
                // The set collapses several filled fields of one row into a single entry.
                zeilen.insert(feld.getIndexListe()[1]);
            }
            return ausgefuellt == FALSCH;
        });
    if (abgebrochen || zeilen.empty()) {
        return FALSCH;
    }
    // Distinct row numbers from 1 upwards are without gap exactly when the highest equals their
    // count: {1, 2, 3} gives 3 and 3, {1, 3} gives 3 and 2.
    return static_cast<std::size_t>(*zeilen.rbegin()) == zeilen.size() ? NICHT_AUSWERTBAR : FALSCH;
}

ValidationResult zeilenNichtAufsteigend(RuntimeController& ctx, const IterationState& kontext,
                                        const std::vector<FeldIndexTemplate>& felder) {
    const ValidationLogger& logger = ctx.getLogger();
    if (logger.isDebugEnabled()) {
        logger.debug("zeilenNichtAufsteigend");
    }
    const std::vector<int>& indizes = kontext.getIndexListe();
    if (indizes.size() < 3) {
        throw fehlerhafteCodeerzeugung("zeilenNichtAufsteigend in einem Kontext ohne Zeile");
    }
    const int zeile = indizes[2];
    // Row 1 has no predecessor, and a row with nothing filled can't follow a blank one.
    if (zeile == 1 || mindestensEinerAusgefuellt(ctx, kontext, felder) == FALSCH) {
        return FALSCH;
    }
    const IterationState vorige({indizes[0], indizes[1], zeile - 1}, "");
    for (const FeldIndexTemplate& t : felder) {
        const std::optional<RtInternalIdentifier> feld = aktuellesVorkommen(t, vorige);
        // Every field of the previous row must yield NICHT_AUSWERTBAR. With row 3 filled, a single
        // value in row 2 is enough for FALSCH.
        if (!feld || istAusgefuellt(ctx, *feld, true) != NICHT_AUSWERTBAR) {
            return FALSCH;
        }
    }
    return NICHT_AUSWERTBAR;
}

}  // namespace sarvekrules_42_0
