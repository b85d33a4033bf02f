#pragma once

#include <cstdint>
#include <string>
#include <unordered_set>
#include <utility>
#include <vector>

#include "rules/check/IndexRaum.h"
#include "rules/functions/ValidationResult.h"
#include "rules/meta/IdentifierHash.h"
#include "rules/values/ZUVRationalNumber.h"

namespace sarvekrules_42_0 {

class FeldIndexTemplate;
class IterationState;
class RuntimeController;

// The values of one row, in template order: texts and numbers, each with
// whether the occurrence had a value.
struct Zeile {
    std::vector<std::pair<std::string, bool>> texte;
    std::vector<std::pair<ZUVRationalNumber, bool>> zahlen;

    bool istLeer() const { return texte.empty() && zahlen.empty(); }
    void leere() {
        texte.clear();
        zahlen.clear();
    }
};

// Row keys: the index lists of the row's walk state.
using ZeilenSchluessel = std::unordered_set<std::vector<int>, IndexListeHash>;

// The row at `zustand`; empty when an occurrence is absent or none has a
// value.
void leseZeile(RuntimeController& ctx, const IterationState& zustand,
               const std::vector<FeldIndexTemplate>& felder, Zeile& zeile);
// WAHR for equal rows, NICHT_AUSWERTBAR when they are equal where both have
// values but some field is empty in both; FALSCH otherwise and for rows
// without any value in common.
ValidationResult vergleicheZeilen(const Zeile& a, const Zeile& b);
// The rows around `basis`: the positions of `ebenen` run from 1 to their
// highest index, the last position from 1 to the check state's highest USB
// number. A position outside `basis` is faulty generated code.
IndexRaum erzeugeZeilenIndexRaum(RuntimeController& ctx, const std::vector<int>& basis,
                                 const std::vector<int>& ebenen, int suchEbene);
// Compares every row of the space with every other: keys of equal rows go
// to `gleich`, of possibly equal ones to `unsicher`.
void ermittleGleicheZeilen(RuntimeController& ctx, const std::vector<FeldIndexTemplate>& felder,
                           const IndexRaum& raum, ZeilenSchluessel& gleich, ZeilenSchluessel& unsicher);

// Whether the row of `kontext` occurs again among the rows of `ebenen`. The
// rows are compared once per flag word: the first call with bit 0 of
// *erledigt clear fills `gleich` and `unsicher` and sets the bit; later
// calls only look the key up. A null `erledigt` is faulty generated code.
ValidationResult zeileMehrfachVorhanden(RuntimeController& ctx, const IterationState& kontext,
                                        const std::vector<FeldIndexTemplate>& felder,
                                        const std::vector<int>& ebenen, ZeilenSchluessel& gleich,
                                        ZeilenSchluessel& unsicher, uint32_t*& erledigt, int suchEbene);

// NICHT_AUSWERTBAR when the filled rows are numbered 1 to n without gap;
// FALSCH at an absent occurrence or a gap.
ValidationResult zeilenLueckenlos(RuntimeController& ctx, const IterationState& kontext,
                                  const std::vector<FeldIndexTemplate>& felder);
// NICHT_AUSWERTBAR when a field of the row is filled but every occurrence of
// the previous row is present without value; FALSCH in row 1.
ValidationResult zeilenNichtAufsteigend(RuntimeController& ctx, const IterationState& kontext,
                                        const std::vector<FeldIndexTemplate>& felder);

}  // namespace sarvekrules_42_0
