#include "rules/functions/RuntimeController.h"

#include <stdexcept>

#include "rules/functions/RegelLaufParameter.h"

namespace sarvekrules_42_0 {

namespace {

// Every rule function reads through these pointers without testing them.
template <typename T>
T* pflicht(T* zeiger, const char* was) {
    if (zeiger == nullptr) {
        throw std::invalid_argument(std::string("Fehlerhafte Codeerzeugung: RuntimeController ohne ") + was);
    }
    return zeiger;
}

}  // namespace

RuntimeController::RuntimeController(void* aufruferDaten, CheckState* checkState, ValidationLogger* logger,
                                     RegelLaufParameter* laufParameter, const IMetaDataValidierung* metaDaten)
    : metaDaten(pflicht(metaDaten, "metaDaten")),
      aufruferDaten(aufruferDaten),
      logger(pflicht(logger, "logger")),
      laufParameter(pflicht(laufParameter, "laufParameter")),
      checkState(pflicht(checkState, "checkState")),
      pruefZeitpunkt(this->laufParameter->pruefZeitpunkt) {}

RuntimeController::~RuntimeController() = default;

}  // namespace sarvekrules_42_0
