/*
 * Translates transformation kinds between enum values and names through one table, searched row by
 * row in both directions, and builds the objects that carry a kind together with its constant and
 * switch. A kind without a row can be neither parsed nor printed, so a new enum value needs a row
 * here too.
 */
#include "rules/values/KonvertierungsArt.h"

#include <locale>
#include <stdexcept>
#include <utility>

#include <boost/algorithm/string/predicate.hpp>

namespace sarvekrules_42_0 {

namespace {

struct ArtName {
    KonvertierungsArt art;
    const char* name;
};

// In the order in which names are compared.
const ArtName ART_NAMEN[] = {
    {NONE, "NONE"},
    {RUNDEN, "RUNDEN"},
    {AUFRUNDEN, "AUFRUNDEN"},
    {ABRUNDEN, "ABRUNDEN"},
    {TRUNCATE, "TRUNCATE"},
    {VORZEICHEN_WECHSEL, "VORZEICHEN_WECHSEL"},
    {AUFRUNDEN_UND_VORZEICHEN_WECHSEL, "AUFRUNDEN_UND_VORZEICHEN_WECHSEL"},
    {RUNDEN_UND_VORZEICHEN_WECHSEL, "RUNDEN_UND_VORZEICHEN_WECHSEL"},
    {ABRUNDEN_UND_VORZEICHEN_WECHSEL, "ABRUNDEN_UND_VORZEICHEN_WECHSEL"},
    {FOLGE_JAHR, "FOLGE_JAHR"},
    {WERTE_ZUORDNUNG, "WERTE_ZUORDNUNG"},
    {KONSTANTE_ZUORDNUNG, "KONSTANTE_ZUORDNUNG"},
};

}  // namespace

KonvertierungsArt parseKonvertierungsArt(const std::string& text) {
    if (text.empty()) {
        return NONE;
    }
    // The whole text must match apart from letter case: "runden" gives RUNDEN, while " RUNDEN"
    // with a leading blank matches no row and throws.
    for (const ArtName& eintrag : ART_NAMEN) {
        // The classic locale, so that the answer never depends on the
        // process's global locale.
        if (boost::algorithm::iequals(text, eintrag.name, std::locale::classic())) {
            return eintrag.art;
        }
    }
    throw std::runtime_error("Die Konvertierungsart '" + text + "' wird nicht unterstuetzt.");
}

std::string konvertierungsArtToString(KonvertierungsArt art) {
    for (const ArtName& eintrag : ART_NAMEN) {
        if (eintrag.art == art) {
            return eintrag.name;
        }
    }
    throw std::runtime_error("Unbekannte KovnertierungsArt.");
}

KonvertierungsInformation::KonvertierungsInformation(KonvertierungsArt art) : art_(art), zusatzFlag_(false) {}

KonvertierungsInformation::KonvertierungsInformation(KonvertierungsArt art, std::string text, bool zusatzFlag)
    : art_(art), konstante_(std::move(text)), zusatzFlag_(zusatzFlag) {}

// Fixes the kind to KONSTANTE_ZUORDNUNG, for which WertTransformation::apply writes this text and
// ignores the source value.
KonvertierungsInformation::KonvertierungsInformation(std::string konstante)
    : art_(KONSTANTE_ZUORDNUNG), konstante_(std::move(konstante)), zusatzFlag_(false) {}

}  // namespace sarvekrules_42_0
