#pragma once

// Reading one mapped field of a block and recording a finding on it: the
// shape every record-writing check shares.

#include <string>
#include <string_view>

#include "framework/ProcessingContext.h"
#include "framework/VerarbeitungsErgebnis.h"
#include "framework/ZUVDaten.h"

namespace xarc::datenabholung {

// The field's value; an absent field reads as the empty text. Valid while
// the block is unchanged.
std::string_view feldWert(const zuv2::ZUVDaten& block, const std::string& feldpfad);
bool hatFeld(const zuv2::ZUVDaten& block, const std::string& feldpfad);

// Appends an error record (ticket, field path, id, the host's text for the id).
void addFeldfehler(zuv2::VerarbeitungsErgebnis& ergebnis, const zuv2::ZUVDaten& block,
                   const std::string& feldpfad, int fehlerId, const zuv2::ProcessingContext& context);

}  // namespace xarc::datenabholung
