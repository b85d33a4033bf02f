#include "retrieval/Feldfehler.h"

#include "utility/TextConversion.h"

namespace xarc::datenabholung {

std::string_view feldWert(const zuv2::ZUVDaten& block, const std::string& feldpfad) {
    const std::string_view* wert = block.findWert(feldpfad);
    return wert != nullptr ? *wert : std::string_view();
}

bool hatFeld(const zuv2::ZUVDaten& block, const std::string& feldpfad) {
    return block.findWert(feldpfad) != nullptr;
}

void addFeldfehler(zuv2::VerarbeitungsErgebnis& ergebnis, const zuv2::ZUVDaten& block,
                   const std::string& feldpfad, int fehlerId, const zuv2::ProcessingContext& context) {
    // Without the host's texts the record still names the field and the id.
    plugin2::iface::IFehlertexte* texte = context.getFehlertexte();
    const std::string text = texte != nullptr ? texte->getFehlertext(fehlerId) : std::string();
    ergebnis.addFehler(zuv2::ErgebnisEintrag(block.getNutzdatenTicket(), feldpfad, "", "", "", std::string(),
                                             "", "", "", util::toString(fehlerId), text));
}

}  // namespace xarc::datenabholung
