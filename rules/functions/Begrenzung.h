#pragma once

#include <vector>

namespace sarvekrules_42_0 {

class FeldIteration;
class RuntimeController;

// Limits the index ranges of a walk to what the checked block holds: with
// the mask the layers the context's mask selects, without it every layer
// (the art to the highest art of the field's form, the USB layer to the
// highest USB number). True when a bound changed.
bool begrenzeAufDaten(RuntimeController& ctx, FeldIteration& it, bool mitMaske);
// Limits the art layer to the highest art met in the field's form.
bool begrenzeErsteEbeneAufGruppe(RuntimeController& ctx, FeldIteration& it);
// Whether the walk of a multiple field may go on under a layer mask: the
// check state marked the field's last indices.
bool istMarkiert(RuntimeController& ctx, const FeldIteration& it);
// A mask selecting every layer of the deepest occurrence that the check
// state holds for masks, at least three layers; for generated code.
void initEbenenMaske(RuntimeController& ctx, std::vector<bool>& maske);

}  // namespace sarvekrules_42_0
