#include "retrieval/SarvekDatenabholungProcessingSteps.h"

#include <cstdint>
#include <memory>

#include "framework/AnreichernControlData.h"
#include "framework/CheckMaxNumSammeldaten.h"
#include "framework/CheckNutzdatenTickets.h"
#include "framework/CheckPrintWriteAccess.h"
#include "framework/LoopNutzdaten.h"
#include "framework/ResultCode.h"
#include "retrieval/CheckAbholzertifikat.h"
#include "retrieval/CheckDatum.h"
#include "retrieval/CheckFingerprints.h"
#include "retrieval/CheckIdNr.h"
#include "retrieval/CheckUebertragungsweg.h"
#include "retrieval/CheckVeranlagungsjahr.h"
#include "retrieval/CheckVordruckAngegeben.h"
#include "retrieval/DatenabholungFehlerId.h"
#include "retrieval/DatenabholungKonstanten.h"

namespace xarc::datenabholung {

namespace {

constexpr std::uint64_t MAX_NUTZDATENBLOECKE = 100;

std::unique_ptr<zuv2::NutzdatenProcessingSteps> blockChecks(const std::string& datenart, bool pamo) {
    auto inner = std::make_unique<zuv2::NutzdatenProcessingSteps>(std::string());
    inner->add(std::make_unique<CheckAbholzertifikat>());
    inner->add(std::make_unique<CheckDatum>(ABSCHNITT_ANFRAGE));
    inner->add(std::make_unique<CheckUebertragungsweg>());
    if (pamo) {
        for (const std::string* abschnitt :
             {&ABSCHNITT_ANFRAGE, &ABSCHNITT_ABHOLUNG, &ABSCHNITT_EMPFANGSBESTAETIGUNG}) {
            inner->add(std::make_unique<CheckIdNr>(*abschnitt));
        }
        for (const std::string* abschnitt :
             {&ABSCHNITT_ANFRAGE, &ABSCHNITT_ABHOLUNG, &ABSCHNITT_EMPFANGSBESTAETIGUNG}) {
            inner->add(std::make_unique<CheckVeranlagungsjahr>(*abschnitt));
        }
    }
    inner->add(std::make_unique<CheckVordruckAngegeben>(
        ABSCHNITT_STATUSABFRAGE, datenart == DATENART_STATUSABFRAGE, statusabfrageMeldung(datenart),
        zuv2::ResultCode::StatusabfrageMismatch));
    return inner;
}

}  // namespace

std::string statusabfrageMeldung(const std::string& datenart) {
    if (datenart == DATENART_STATUSABFRAGE) {
        return "Die Datenart Statusabfrage darf nur fuer Statusabfragen verwendet werden.";
    }
    return "Die Datenart " + datenart + " darf nicht fuer Statusabfragen verwendet werden. ";
}

SarvekDatenabholungProcessingSteps::SarvekDatenabholungProcessingSteps(const std::string& datenart, bool pamo)
    : steps_("SarvekDatenabholung-Verarbeitung") {
    steps_.add(std::make_unique<zuv2::CheckNutzdatenTickets>());
    steps_.add(std::make_unique<zuv2::CheckPrintWriteAccess>());
    steps_.add(std::make_unique<zuv2::CheckMaxNumSammeldaten>(
        MAX_NUTZDATENBLOECKE, DatenabholungFehlerId::ZuVieleNutzdatenbloecke));
    steps_.add(std::make_unique<CheckFingerprints>());
    steps_.add(std::make_unique<zuv2::LoopNutzdaten>(blockChecks(datenart, pamo)));
    steps_.add(
        std::make_unique<zuv2::AnreichernControlData>(&plugin2::iface::IControlData::anreichernA, "L"));
    steps_.add(
        std::make_unique<zuv2::AnreichernControlData>(&plugin2::iface::IControlData::anreichernB, "CS"));
}

int SarvekDatenabholungProcessingSteps::execute(plugin2::iface::IVorgang* vorgang,
                                                zuv2::ProcessingContext* context,
                                                zuv2::VerarbeitungsErgebnis* ergebnis) {
    return steps_.execute(vorgang, context, ergebnis);
}

unsigned SarvekDatenabholungProcessingSteps::countStepsOfType(const std::string& typeName) {
    return steps_.countStepsOfType(typeName);
}

}  // namespace xarc::datenabholung
