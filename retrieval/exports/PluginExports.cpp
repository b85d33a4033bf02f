/*
 * Gives a host its way into the plugin: one function reports the plugin type, one registers the
 * services, and the others are factories that build a service around the host object passed in.
 * The data-processing factories share one class and differ in the tables and the flag they hand
 * over, while the processing-information factories differ only in the suffix that selects a row.
 * Nothing is remembered here between calls, so two calls of a factory give two separate services.
 * The assertions at the end turn a changed signature into a build error.
 */
#include "retrieval/exports/PluginExports.h"

#include <type_traits>

#include "framework/BaseResolverService.h"
#include "framework/SelectEmptyListService.h"
#include "host/PluginSignatures.h"
#include "retrieval/MappingTabellen.h"
#include "retrieval/Registrierung.h"
#include "retrieval/SarvekDatenabholungDataProcessingService.h"
#include "retrieval/Verarbeitungsinformation.h"
#include "retrieval/schemas/EmbeddedSchemas.h"

using namespace xarc::plugin2::iface;
using xarc::datenabholung::SarvekDatenabholungDataProcessingService;

namespace {

constexpr int PLUGIN_TYPE = 2;

// Fills the resolver before returning it, so the host receives one whose schemas are already
// registered. Entry name, version and tables must belong to the same payload version; nothing here
// compares them.
ISchemaResolverService* createResolver(IHostObject* hostObjekt, const char* entrySchemaName,
                                       const char* version, const xarc::datenabholung::SchemaTables& tables) {
    auto* service = new xarc::zuv2::BaseResolverService(hostObjekt, entrySchemaName, nullptr, version);
    // No row count is passed, because the null pointer closing the data column marks the end. The
    // columns are read in parallel, so a schema added to one needs an entry at the same position
    // in the other three.
    service->registerSchemas(tables.data, tables.names, tables.compressedSizes, tables.uncompressedSizes);
    return service;
}

}  // namespace

// Entries already in the list stay in place, and a second call with the same list adds the type
// again.
void xarc_plugin_get_types(std::list<int>& types) {
    types.push_back(PLUGIN_TYPE);
}

// With a null registrar nothing is registered and the result is still true, so the result does not
// tell whether registration took place.
bool xarc_plugin2_initialize(IPluginRegistrar* registrar) {
    if (registrar != nullptr) {
        xarc::datenabholung::registriereDienste(*registrar);
    }
    return true;
}

ISarvekDataProcessingService* xarc_plugin_get_dataprocessing_service_datenabholung(IHostObject* hostObjekt) {
    return new SarvekDatenabholungDataProcessingService(hostObjekt,
                                                        xarc::datenabholung::XPATH_TABLE_DATENABHOLUNG,
                                                        xarc::datenabholung::FELD_TABLE_DATENABHOLUNG, false);
}

// Same class as the factory above, but with the STATUSABFRAGE_16 pair. The XPath and field tables
// are passed as a pair and have to be exchanged together.
ISarvekDataProcessingService* xarc_plugin_get_dataprocessing_service_datenabholung_16(
    IHostObject* hostObjekt) {
    return new SarvekDatenabholungDataProcessingService(
        hostObjekt, xarc::datenabholung::XPATH_TABLE_STATUSABFRAGE_16,
        xarc::datenabholung::FELD_TABLE_STATUSABFRAGE_16, false);
}

// Uses the same two tables as the plain datenabholung factory; only the last argument, true
// instead of false, sets it apart.
ISarvekDataProcessingService* xarc_plugin_get_dataprocessing_service_datenabholung_pamo(
    IHostObject* hostObjekt) {
    return new SarvekDatenabholungDataProcessingService(hostObjekt,
                                                        xarc::datenabholung::XPATH_TABLE_DATENABHOLUNG,
                                                        xarc::datenabholung::FELD_TABLE_DATENABHOLUNG, true);
}

// Takes the function name and the lookup key from one token, so the two cannot drift apart:
// statusabfrage defines the export ending in _statusabfrage and passes "statusabfrage". A suffix
// without a row still compiles and throws only when the export is called.
#define XARC_DEFINE_PROCESSINGINFO_EXPORT(suffix)                                     \
    XARC_PROCESSINGINFO_EXPORT(suffix) {                                              \
        return xarc::datenabholung::createProcessingInfoService(#suffix, hostObjekt); \
    }
// The order of these lines has no effect, as each definition carries its own suffix.
XARC_DEFINE_PROCESSINGINFO_EXPORT(datenabholung_erklaerung)
XARC_DEFINE_PROCESSINGINFO_EXPORT(datenabholung_hx)
XARC_DEFINE_PROCESSINGINFO_EXPORT(datenabholung_qnt)
XARC_DEFINE_PROCESSINGINFO_EXPORT(datenabholung_lohn)
XARC_DEFINE_PROCESSINGINFO_EXPORT(datenabholung_lohn2)
XARC_DEFINE_PROCESSINGINFO_EXPORT(datenabholung_pamo)
XARC_DEFINE_PROCESSINGINFO_EXPORT(datenabholung_rola)
XARC_DEFINE_PROCESSINGINFO_EXPORT(datenabholung_sarvekvollmachtdaten)
XARC_DEFINE_PROCESSINGINFO_EXPORT(datenabholung_sarvekvbbescheiddaten)
XARC_DEFINE_PROCESSINGINFO_EXPORT(datenabholung_sarvekvbmitteilungdaten)
XARC_DEFINE_PROCESSINGINFO_EXPORT(datenabholung_kortbescheidabholung)
XARC_DEFINE_PROCESSINGINFO_EXPORT(datenabholung_kortmitteilungabholung)
XARC_DEFINE_PROCESSINGINFO_EXPORT(statusabfrage)
XARC_DEFINE_PROCESSINGINFO_EXPORT(statusabfrage_16)
XARC_DEFINE_PROCESSINGINFO_EXPORT(datenabholung_mitteilungabholung)

ISchemaResolverService* xarc_plugin_get_schema_resolver_service_datenabholung(IHostObject* hostObjekt) {
    return createResolver(hostObjekt, xarc::datenabholung::ENTRY_SCHEMA_NAME_12,
                          xarc::datenabholung::SCHEMA_VERSION_12, xarc::datenabholung::SCHEMA_TABLES_12);
}

ISchemaResolverService* xarc_plugin_get_schema_resolver_service_datenabholung_16(IHostObject* hostObjekt) {
    return createResolver(hostObjekt, xarc::datenabholung::ENTRY_SCHEMA_NAME_16,
                          xarc::datenabholung::SCHEMA_VERSION_16, xarc::datenabholung::SCHEMA_TABLES_16);
}

ISelectListService* xarc_plugin_get_selectlistservice_datenabholung(IHostObject* hostObjekt) {
    return new xarc::zuv2::SelectEmptyListService(hostObjekt);
}

// The exports keep the signatures under which the host calls them.
static_assert(std::is_same_v<decltype(&xarc_plugin_get_types), GetTypesFunc>);
static_assert(std::is_same_v<decltype(&xarc_plugin2_initialize), InitializeFunc>);
static_assert(
    std::is_same_v<decltype(&xarc_plugin_get_dataprocessing_service_datenabholung), DataProcessingFactory>);
// One instance is enough for this family, since the macro gives all of them the same parameter and
// return type.
static_assert(std::is_same_v<decltype(&xarc_plugin_get_processinginformation_service_statusabfrage),
                             ProcessingInfoFactory>);
static_assert(
    std::is_same_v<decltype(&xarc_plugin_get_schema_resolver_service_datenabholung), SchemaResolverFactory>);
static_assert(std::is_same_v<decltype(&xarc_plugin_get_selectlistservice_datenabholung), SelectListFactory>);
