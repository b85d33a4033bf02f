#pragma once

#include <map>
#include <string>
#include <vector>

#include "rules/meta/MetaZuordnung.h"

namespace sarvekrules_42_0 {

class IIdentifier;
class IMetaDatenartVZApp;
class RtInternalIdentifier;
class ZuweisungsBedingung;

// The target entries of an assignment being built: the new target
// occurrences, owned, with their value.
using Ziele = std::vector<MetaZuordnung::EigeneZielgruppe>;

// The value the record assigns for the source value `wert` of `quellen`:
// empty or "null" unchanged; the empty text when the condition fails;
// a joined value (`verketteteQuellen`) cut to the target's "MaxLaenge"
// characters; else the source field's transformation into the target
// field, whose failure gives the empty text with `fehlerIgnorieren`.
std::string bedingungAuswerten(const ZuweisungsBedingung& bedingung,
                               const std::vector<const IIdentifier*>& quellen,
                               const IMetaDatenartVZApp* quellMetaDaten,
                               const IMetaDatenartVZApp* zielMetaDaten, const std::string& wert,
                               bool verketteteQuellen);

// Appends one entry per record that is not skipped; a placeholder index -1
// (the first only) of a target becomes `zielIndex`. A record with
// `nurBeiAenderung` is skipped when it would leave the target's present
// value in `zielfelder` as it is.
void werteBedingungenAus(const std::vector<ZuweisungsBedingung>& bedingungen,
                         const std::vector<const IIdentifier*>& quellen,
                         const IMetaDatenartVZApp* quellMetaDaten, const IMetaDatenartVZApp* zielMetaDaten,
                         const std::string& wert, bool verketteteQuellen, int zielIndex,
                         const std::map<RtInternalIdentifier, std::string>& zielfelder, Ziele& ziele);

}  // namespace sarvekrules_42_0
