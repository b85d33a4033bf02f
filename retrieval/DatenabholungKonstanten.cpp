#include "retrieval/DatenabholungKonstanten.h"

namespace xarc::datenabholung {

const std::string WHITESPACE_ZEICHEN = " \t\r\n";

const std::string ABSCHNITT_ANFRAGE = "Anfrage";
const std::string ABSCHNITT_ABHOLUNG = "Abholung";
const std::string ABSCHNITT_EMPFANGSBESTAETIGUNG = "Empfangsbestaetigung";
const std::string ABSCHNITT_STATUSABFRAGE = "Statusabfrage";

const std::string DATENART_ERKLAERUNG = "SarvekErklaerungDaten";
const std::string DATENART_HX = "SarvekHXDaten";
const std::string DATENART_QNT = "SarvekQNTDaten";
const std::string DATENART_LOHN = "SarvekLohnDaten";
const std::string DATENART_LOHN2 = "SarvekLohn2Daten";
const std::string DATENART_PAMO = "SarvekPaMoDaten";
const std::string DATENART_ROLA = "SarvekROLADaten";
const std::string DATENART_VOLLMACHT = "SarvekVollmachtDaten";
const std::string DATENART_VB_BESCHEID = "SarvekVBBescheidDaten";
const std::string DATENART_VB_MITTEILUNG = "SarvekVBMitteilungDaten";
const std::string KENNUNG_KORT_BESCHEID = "Qw7rTz3k";
const std::string KENNUNG_KORT_MITTEILUNG = "Lm4nVb8x";
const std::string DATENART_KORT_BESCHEID = "KortBescheidAbholung";
const std::string DATENART_KORT_MITTEILUNG = "KortMitteilungAbholung";
const std::string DATENART_STATUSABFRAGE = "Statusabfrage";
const std::string DATENART_STATUSABFRAGE_16 = "Statusabfrage_16";
const std::string DATENART_MITTEILUNG_ABHOLUNG = "MitteilungAbholung";

const std::string EXPORT_DATAPROCESSING = "xarc_plugin_get_dataprocessing_service_datenabholung";
const std::string EXPORT_DATAPROCESSING_16 = "xarc_plugin_get_dataprocessing_service_datenabholung_16";
const std::string EXPORT_DATAPROCESSING_PAMO = "xarc_plugin_get_dataprocessing_service_datenabholung_pamo";
const std::string EXPORT_SELECTLIST = "xarc_plugin_get_selectlistservice_datenabholung";
const std::string EXPORT_SCHEMA_RESOLVER_12 = "xarc_plugin_get_schema_resolver_service_datenabholung";
const std::string EXPORT_SCHEMA_RESOLVER_16 = "xarc_plugin_get_schema_resolver_service_datenabholung_16";

const std::string PRODUKT_VERSION = "35, 5, 4, 0";
const std::string DATEI_VERSION = "2022, 3, 23, 1";

}  // namespace xarc::datenabholung
