#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "retrieval/Registrierung.h"
#include "retrieval/Verarbeitungsinformation.h"
#include "xarcapi/StandInObjects.h"

using namespace xarc::datenabholung;

namespace {

const std::string ALLE_VERFAHREN =
    "SarvekErklaerungDaten|SarvekHXDaten|SarvekQNTDaten|SarvekLohnDaten|SarvekLohn2Daten|SarvekPaMoDaten|"
    "SarvekROLADaten|SarvekVollmachtDaten|SarvekVBBescheidDaten|SarvekVBMitteilungDaten|Qw7rTz3k|Lm4nVb8x";

TEST(Registrierung, VersionOnceThenTwentyOneServicesInOrder) {
    xarcapi::PluginRegistrar registrar;
    registriereDienste(registrar);

    ASSERT_EQ(registrar.versionInfos().size(), 1u);
    EXPECT_EQ(registrar.versionInfos()[0].productVersion, "35, 5, 4, 0");
    EXPECT_EQ(registrar.versionInfos()[0].fileVersion, "2022, 3, 23, 1");
    EXPECT_EQ(registrar.versionInfos()[0].interfaceVersion, "34.0.0.0");

    const std::string pi = "xarc_plugin_get_processinginformation_service_";
    const std::vector<xarcapi::PluginRegistrar::Service> expected = {
        {4, pi + "datenabholung_erklaerung", "SarvekErklaerungDaten", {}},
        {4, pi + "datenabholung_hx", "SarvekHXDaten", {}},
        {4, pi + "datenabholung_qnt", "SarvekQNTDaten", {}},
        {4, pi + "datenabholung_lohn", "SarvekLohnDaten", {}},
        {4, pi + "datenabholung_lohn2", "SarvekLohn2Daten", {}},
        {4, pi + "datenabholung_pamo", "SarvekPaMoDaten", {}},
        {4, pi + "datenabholung_rola", "SarvekROLADaten", {}},
        {4, pi + "datenabholung_sarvekvollmachtdaten", "SarvekVollmachtDaten", {}},
        {4, pi + "datenabholung_sarvekvbbescheiddaten", "SarvekVBBescheidDaten", {}},
        {4, pi + "datenabholung_sarvekvbmitteilungdaten", "SarvekVBMitteilungDaten", {}},
        {4, pi + "datenabholung_kortbescheidabholung", "Qw7rTz3k", {}},
        {4, pi + "datenabholung_kortmitteilungabholung", "Lm4nVb8x", {}},
        {4, pi + "statusabfrage", "Statusabfrage", {}},
        {4, pi + "statusabfrage_16", "Statusabfrage_16", {}},
        {4, pi + "datenabholung_mitteilungabholung", "MitteilungAbholung", {}},
        {2,
         "xarc_plugin_get_dataprocessing_service_datenabholung",
         "SarvekErklaerungDaten|SarvekHXDaten|SarvekQNTDaten|SarvekLohnDaten|SarvekLohn2Daten|"
         "SarvekROLADaten|"
         "SarvekVollmachtDaten|SarvekVBBescheidDaten|SarvekVBMitteilungDaten|Qw7rTz3k|Lm4nVb8x|Statusabfrage|"
         "MitteilungAbholung",
         {}},
        {2, "xarc_plugin_get_dataprocessing_service_datenabholung_16", "Statusabfrage_16", {}},
        {2, "xarc_plugin_get_dataprocessing_service_datenabholung_pamo", "SarvekPaMoDaten", {}},
        {1,
         "xarc_plugin_get_selectlistservice_datenabholung",
         ALLE_VERFAHREN + "|Statusabfrage_16|Statusabfrage|MitteilungAbholung",
         {}},
        {7,
         "xarc_plugin_get_schema_resolver_service_datenabholung",
         ALLE_VERFAHREN + "|Statusabfrage|MitteilungAbholung",
         {}},
        {7, "xarc_plugin_get_schema_resolver_service_datenabholung_16", "Statusabfrage_16", {}},
    };
    const auto& services = registrar.services();
    ASSERT_EQ(services.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE("row " + std::to_string(i + 1));
        EXPECT_EQ(services[i].kind, expected[i].kind);
        EXPECT_EQ(services[i].exportName, expected[i].exportName);
        EXPECT_EQ(services[i].datenarten, expected[i].datenarten);
        EXPECT_TRUE(services[i].properties.empty());
    }
}

TEST(ProcessingInfoService, OwnsItsHostObject) {
    const int before = xarcapi::HostObjekt::destroyed();
    auto* host = new xarcapi::HostObjekt();
    std::unique_ptr<xarc::plugin2::iface::IProcessingInfoService> service(
        createProcessingInfoService(VerarbeitungsInfoId::HX, host));
    EXPECT_EQ(service->getHostObjekt(), host);
    service.reset();
    EXPECT_EQ(xarcapi::HostObjekt::destroyed(), before + 1);
}

}  // namespace
