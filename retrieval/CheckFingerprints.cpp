/*
 * Checks across all data blocks of a request that the fingerprint field matches the request's
 * flag: it must be empty when fingerprints are forbidden and filled otherwise. The step reads the
 * list set on the request, so setNutzdaten has to run before it.
 */
#include "retrieval/CheckFingerprints.h"

#include <typeinfo>

#include "framework/HostLogger.h"
#include "framework/ResultCode.h"
#include "framework/ZUVNutzdatenListe.h"
#include "retrieval/DatenabholungFehlerId.h"
#include "retrieval/Feldfehler.h"

namespace xarc::datenabholung {

namespace {
const std::string FELD_FINGERPRINT = "/Datenabholung/Fingerprint";
}

int CheckFingerprints::execute(plugin2::iface::IVorgang* vorgang, zuv2::ProcessingContext* context,
                               zuv2::VerarbeitungsErgebnis* ergebnis) {
    // The cast also gives null for a null list, so a missing request, a missing list and a list of
    // another type share one error exit.
    auto* liste =
        vorgang != nullptr ? dynamic_cast<zuv2::ZUVNutzdatenListe*>(vorgang->getNutzdaten()) : nullptr;
    if (liste == nullptr) {
        zuv2::logHost(zuv2::LogLevel::Error,
                      "Inkonsistenter Zustand: Nutzdaten liegen nicht im erwarteten Format vor");
        return zuv2::ResultCode::NutzdatenInconsistent;
    }
    // Without this exit an empty list would skip the loop and count as success.
    if (liste->size() == 0) {
        return zuv2::ResultCode::InternalError;
    }
    // A non-null list implies a non-null request, so vorgang needs no second test.
    const bool verboten = vorgang->getControlData()->isFingerprintVerboten();
    bool recorded = false;
    for (std::size_t i = 0; i < liste->size(); ++i) {
        const zuv2::ZUVDaten& block = *liste->at(i);
        const bool leer = feldWert(block, FELD_FINGERPRINT).empty();
        if (!verboten && leer) {
            addFeldfehler(*ergebnis, block, FELD_FINGERPRINT, DatenabholungFehlerId::FingerprintFehlt,
                          *context);
            recorded = true;
        } else if (verboten && !leer) {
            addFeldfehler(*ergebnis, block, FELD_FINGERPRINT, DatenabholungFehlerId::FingerprintNichtErlaubt,
                          *context);
            recorded = true;
        }
    }
    return recorded ? zuv2::ResultCode::CheckErrorsRecorded : zuv2::ResultCode::NoError;
}

unsigned CheckFingerprints::countStepsOfType(const std::string& typeName) {
    return zuv2::countIfTypeName(typeid(*this), typeName);
}

}  // namespace xarc::datenabholung
