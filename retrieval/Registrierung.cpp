#include "retrieval/Registrierung.h"

#include <initializer_list>
#include <map>
#include <string>

#include "retrieval/DatenabholungKonstanten.h"
#include "retrieval/Verarbeitungsinformation.h"
#include "utility/Version.h"

namespace xarc::datenabholung {

namespace {

std::string joined(std::initializer_list<const std::string*> datenarten) {
    std::string text;
    for (const std::string* datenart : datenarten) {
        if (!text.empty()) {
            text += '|';
        }
        text += *datenart;
    }
    return text;
}

}  // namespace

void registriereDienste(plugin2::iface::IPluginRegistrar& registrar) {
    using plugin2::iface::ServiceKind;
    registrar.setVersionInfo(PRODUKT_VERSION, DATEI_VERSION, util::getPluginApiVersion());

    const std::map<std::string, std::string> keineEigenschaften;
    for (const Verarbeitungsinformation& info : verarbeitungsinformationen()) {
        registrar.registerService(ServiceKind::ProcessingInformation, info.exportName, info.registriertAls,
                                  keineEigenschaften);
    }

    registrar.registerService(
        ServiceKind::DataProcessing, EXPORT_DATAPROCESSING,
        joined({&DATENART_ERKLAERUNG, &DATENART_HX, &DATENART_QNT, &DATENART_LOHN, &DATENART_LOHN2,
                &DATENART_ROLA, &DATENART_VOLLMACHT, &DATENART_VB_BESCHEID, &DATENART_VB_MITTEILUNG,
                &KENNUNG_KORT_BESCHEID, &KENNUNG_KORT_MITTEILUNG, &DATENART_STATUSABFRAGE,
                &DATENART_MITTEILUNG_ABHOLUNG}),
        keineEigenschaften);
    registrar.registerService(ServiceKind::DataProcessing, EXPORT_DATAPROCESSING_16,
                              DATENART_STATUSABFRAGE_16, keineEigenschaften);
    registrar.registerService(ServiceKind::DataProcessing, EXPORT_DATAPROCESSING_PAMO, DATENART_PAMO,
                              keineEigenschaften);

    const std::string ohneStatusUndMitteilung =
        joined({&DATENART_ERKLAERUNG, &DATENART_HX, &DATENART_QNT, &DATENART_LOHN, &DATENART_LOHN2,
                &DATENART_PAMO, &DATENART_ROLA, &DATENART_VOLLMACHT, &DATENART_VB_BESCHEID,
                &DATENART_VB_MITTEILUNG, &KENNUNG_KORT_BESCHEID, &KENNUNG_KORT_MITTEILUNG});
    const std::string schluss = joined({&DATENART_STATUSABFRAGE, &DATENART_MITTEILUNG_ABHOLUNG});
    registrar.registerService(ServiceKind::SelectList, EXPORT_SELECTLIST,
                              ohneStatusUndMitteilung + "|" + DATENART_STATUSABFRAGE_16 + "|" + schluss,
                              keineEigenschaften);
    registrar.registerService(ServiceKind::SchemaResolver, EXPORT_SCHEMA_RESOLVER_12,
                              ohneStatusUndMitteilung + "|" + schluss, keineEigenschaften);
    registrar.registerService(ServiceKind::SchemaResolver, EXPORT_SCHEMA_RESOLVER_16,
                              DATENART_STATUSABFRAGE_16, keineEigenschaften);
}

}  // namespace xarc::datenabholung
