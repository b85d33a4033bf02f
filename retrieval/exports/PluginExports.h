/*
 * Declares the plugin's entry points with C linkage, so that a host can look them up by their
 * plain function names. Two of them describe and register the plugin; the others are factories
 * that take a host object and return a service through an interface pointer. The
 * processing-information factories are declared through a macro that the source file uses again
 * for the definitions, which keeps both signatures equal.
 */
#pragma once

// The 23 functions the host finds in the plugin by name.

#include <list>

#include "host/IHostObject.h"
#include "host/IHostServices.h"
#include "host/IPluginRegistrar.h"
#include "retrieval/exports/PluginExport.h"

// Appends the plugin type 2.
XARC_PLUGIN_EXPORT void xarc_plugin_get_types(std::list<int>& types);
// Registers versions and services; always true.
XARC_PLUGIN_EXPORT bool xarc_plugin2_initialize(xarc::plugin2::iface::IPluginRegistrar* registrar);

// Each factory returns a new service that owns hostObjekt; the host owns the service.
XARC_PLUGIN_EXPORT xarc::plugin2::iface::ISarvekDataProcessingService*
xarc_plugin_get_dataprocessing_service_datenabholung(xarc::plugin2::iface::IHostObject* hostObjekt);
// C linkage rules out overloading, so a variant with the same parameters or different ones needs a
// name of its own, here made by a suffix.
XARC_PLUGIN_EXPORT xarc::plugin2::iface::ISarvekDataProcessingService*
xarc_plugin_get_dataprocessing_service_datenabholung_16(xarc::plugin2::iface::IHostObject* hostObjekt);
XARC_PLUGIN_EXPORT xarc::plugin2::iface::ISarvekDataProcessingService*
xarc_plugin_get_dataprocessing_service_datenabholung_pamo(xarc::plugin2::iface::IHostObject* hostObjekt);

// Stops before any semicolon or body, so it can begin a declaration here and a definition in the
// source file. The parameter name hostObjekt is part of the contract, because the defining macro
// uses it in its body.
#define XARC_PROCESSINGINFO_EXPORT(suffix)                           \
    XARC_PLUGIN_EXPORT xarc::plugin2::iface::IProcessingInfoService* \
        xarc_plugin_get_processinginformation_service_##suffix(      \
            xarc::plugin2::iface::IHostObject* hostObjekt)
// Each suffix is both the end of the symbol name and the key of a property row, so renaming one
// here means renaming it in the definitions and in the row as well.
XARC_PROCESSINGINFO_EXPORT(datenabholung_erklaerung);
XARC_PROCESSINGINFO_EXPORT(datenabholung_hx);
XARC_PROCESSINGINFO_EXPORT(datenabholung_qnt);
XARC_PROCESSINGINFO_EXPORT(datenabholung_lohn);
XARC_PROCESSINGINFO_EXPORT(datenabholung_lohn2);
XARC_PROCESSINGINFO_EXPORT(datenabholung_pamo);
XARC_PROCESSINGINFO_EXPORT(datenabholung_rola);
XARC_PROCESSINGINFO_EXPORT(datenabholung_sarvekvollmachtdaten);
XARC_PROCESSINGINFO_EXPORT(datenabholung_sarvekvbbescheiddaten);
XARC_PROCESSINGINFO_EXPORT(datenabholung_sarvekvbmitteilungdaten);
XARC_PROCESSINGINFO_EXPORT(datenabholung_kortbescheidabholung);
XARC_PROCESSINGINFO_EXPORT(datenabholung_kortmitteilungabholung);
XARC_PROCESSINGINFO_EXPORT(statusabfrage);
XARC_PROCESSINGINFO_EXPORT(statusabfrage_16);
XARC_PROCESSINGINFO_EXPORT(datenabholung_mitteilungabholung);

XARC_PLUGIN_EXPORT xarc::plugin2::iface::ISchemaResolverService*
xarc_plugin_get_schema_resolver_service_datenabholung(xarc::plugin2::iface::IHostObject* hostObjekt);
XARC_PLUGIN_EXPORT xarc::plugin2::iface::ISchemaResolverService*
xarc_plugin_get_schema_resolver_service_datenabholung_16(xarc::plugin2::iface::IHostObject* hostObjekt);
XARC_PLUGIN_EXPORT xarc::plugin2::iface::ISelectListService* xarc_plugin_get_selectlistservice_datenabholung(
    xarc::plugin2::iface::IHostObject* hostObjekt);
