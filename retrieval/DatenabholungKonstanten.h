#pragma once

// Names that the plugin shares with the host: Datenarten, export names,
// section names.

#include <string>

namespace xarc::datenabholung {

// The plugin's copy of the whitespace set; the certificate is trimmed with it.
extern const std::string WHITESPACE_ZEICHEN;

// First path steps of the mapped fields.
extern const std::string ABSCHNITT_ANFRAGE;
extern const std::string ABSCHNITT_ABHOLUNG;
extern const std::string ABSCHNITT_EMPFANGSBESTAETIGUNG;
extern const std::string ABSCHNITT_STATUSABFRAGE;

extern const std::string DATENART_ERKLAERUNG;
extern const std::string DATENART_HX;
extern const std::string DATENART_QNT;
extern const std::string DATENART_LOHN;
extern const std::string DATENART_LOHN2;
extern const std::string DATENART_PAMO;
extern const std::string DATENART_ROLA;
extern const std::string DATENART_VOLLMACHT;
extern const std::string DATENART_VB_BESCHEID;
extern const std::string DATENART_VB_MITTEILUNG;
// The Kort retrievals are registered under these identifiers ...
extern const std::string KENNUNG_KORT_BESCHEID;
extern const std::string KENNUNG_KORT_MITTEILUNG;
// ... and report these Datenarten.
extern const std::string DATENART_KORT_BESCHEID;
extern const std::string DATENART_KORT_MITTEILUNG;
extern const std::string DATENART_STATUSABFRAGE;
extern const std::string DATENART_STATUSABFRAGE_16;
extern const std::string DATENART_MITTEILUNG_ABHOLUNG;

extern const std::string EXPORT_DATAPROCESSING;
extern const std::string EXPORT_DATAPROCESSING_16;
extern const std::string EXPORT_DATAPROCESSING_PAMO;
extern const std::string EXPORT_SELECTLIST;
extern const std::string EXPORT_SCHEMA_RESOLVER_12;
extern const std::string EXPORT_SCHEMA_RESOLVER_16;

extern const std::string PRODUKT_VERSION;
extern const std::string DATEI_VERSION;

}  // namespace xarc::datenabholung
