#include <exception>
#include <string>

#include "framework/HostLog.h"
#include "framework/LogText.h"
#include "framework/PrintDaten.h"
#include "framework/PrintUtils.h"
#include "framework/ResultCode.h"
#include "framework/ZUVNutzdatenListe.h"

namespace xarc::zuv2::PrintUtils {

namespace {

// Prints blocks 0 to n-1; the first failure ends the run.
int druckeBloecke(plugin2::iface::IHostObject* hostObjekt, plugin2::iface::IVorgang* vorgang,
                  plugin2::iface::IPrinter* drucker, const ZUVNutzdatenListe& liste, std::size_t n,
                  std::int64_t a, std::int64_t b, std::int64_t c, const IMetaModellQuelle* metaQuelle,
                  bool option, HostLog& log) {
    plugin2::iface::IControlData* controlData = vorgang->getControlData();
    const bool mehrereBloecke = n > 1;
    const std::string muster = controlData->getPdfDateiname();
    for (std::size_t i = 0; i < n; ++i) {
        ZUVDaten* block = liste.at(i);
        std::string dateiname;
        buildPdfDateiname(dateiname, hostObjekt, muster, block->getNutzdatenTicket(), mehrereBloecke);
        // A block without a name would be printed to a file nobody chose.
        if (dateiname.empty()) {
            log.line(LogLevel::Error, "Vollstaendiger PDF-Dateiname kann nicht bestimmt werden");
            return ResultCode::GeneralError;
        }
        PrintDaten daten(block, static_cast<std::uint32_t>(i), static_cast<std::uint32_t>(n), metaQuelle,
                         controlData, b, dateiname);
        log.line(LogLevel::Debug, "Beginn PDF-Erstellung des ", i, "-ten Nutzdatenblocks");
        const int code = drucker->druckeBlock(vorgang, &daten, a, c, mehrereBloecke, 0, option);
        if (code != 0) {
            log.line(LogLevel::Error, "Aufruf der PDF-Erstellung ist gescheitert, Fehlercode = ", code);
            return code;
        }
        log.line(LogLevel::Debug, "Beende PDF-Erstellung des ", i, "-ten Nutzdatenblocks: Keine Fehler");
    }
    return ResultCode::NoError;
}

}  // namespace

int printNutzdaten(plugin2::iface::IHostObject* hostObjekt, plugin2::iface::IVorgang* vorgang,
                   plugin2::iface::IPrinter* drucker, std::int64_t a, std::int64_t b, std::int64_t c,
                   const IMetaModellQuelle* metaQuelle, bool nurErsterBlock, bool option) {
    HostLog log;
    if (vorgang == nullptr || vorgang->getControlData() == nullptr || drucker == nullptr) {
        log.line(LogLevel::Error,
                 "PDF-Erstellung nicht moeglich: Vorgang, Steuerdaten oder Druckkomponente fehlen");
        return ResultCode::GeneralError;
    }
    const auto* liste = dynamic_cast<const ZUVNutzdatenListe*>(vorgang->getNutzdaten());
    if (liste == nullptr) {
        log.line(LogLevel::Error, "Keine Nutzdaten vorhanden");
        return ResultCode::GeneralError;
    }
    std::size_t n = liste->size();
    if (nurErsterBlock && n >= 2) {
        log.line(LogLevel::Info, "Druck erfolgt nur fuer den ersten von ", n, " Nutzdatenbloecken");
        n = 1;
    }
    log.line(LogLevel::Info, "Beginne PDF-Erstellung von ", n, " Nutzdatenbloecken");
    int ergebnis = ResultCode::NoError;
    try {
        ergebnis = druckeBloecke(hostObjekt, vorgang, drucker, *liste, n, a, b, c, metaQuelle, option, log);
    } catch (const std::exception& e) {
        log.line(LogLevel::Error,
                 "Es wurde eine Ausnahme beim Druck erzeugt und gefangen: ", escapeForLog(e.what()));
        ergebnis = ResultCode::GeneralError;
    } catch (...) {
        // The print component is the host's: nothing it throws may escape.
        log.line(LogLevel::Error,
                 "Es wurde eine Ausnahme beim Druck erzeugt und gefangen: unbekannte Ausnahme");
        ergebnis = ResultCode::GeneralError;
    }
    log.line(LogLevel::Info, ergebnis != ResultCode::NoError
                                 ? "Beende PDF-Erstellung: Fehler sind aufgetreten"
                                 : "Beende PDF-Erstellung: Keine Fehler");
    return ergebnis;
}

}  // namespace xarc::zuv2::PrintUtils
