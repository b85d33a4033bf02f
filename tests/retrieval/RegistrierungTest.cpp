#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

#include <gtest/gtest.h>

#include "host/IPluginRegistrar.h"
#include "retrieval/Registrierung.h"
#include "retrieval/Verarbeitungsinformation.h"
#include "xarcapi/StandInObjects.h"

using namespace xarc::datenabholung;

namespace {

const std::string ALLE_VERFAHREN =
    "SarvekErklaerungDaten|SarvekHXDaten|SarvekQNTDaten|SarvekLohnDaten|SarvekLohn2Daten|SarvekPaMoDaten|"
    "SarvekROLADaten|SarvekVollmachtDaten|SarvekVBBescheidDaten|SarvekVBMitteilungDaten|Qw7rTz3k|Lm4nVb8x";

// Keeps every call in order and refuses each, to show that the answers are not used.
class RefusingRegistrar : public xarc::plugin2::iface::IPluginRegistrar {
public:
    struct Versions {
        std::string product;
        std::string file;
        std::string interfaceVersion;
    };
    using Service = xarcapi::PluginRegistrar::Service;

    bool setVersionInfo(const std::string& product, const std::string& file,
                        const std::string& interfaceVersion) override {
        calls.emplace_back(Versions{product, file, interfaceVersion});
        return false;
    }
    bool registerService(int kind, const std::string& exportName, const std::string& datenarten,
                         const std::map<std::string, std::string>& properties) override {
        calls.emplace_back(Service{kind, exportName, datenarten, properties});
        return false;
    }

    std::vector<std::variant<Versions, Service>> calls;
};

TEST(Registrierung, VersionOnceThenTwentyOneServicesInOrder) {
    RefusingRegistrar registrar;
    registriereDienste(registrar);

    ASSERT_EQ(registrar.calls.size(), 22u);
    const auto* versions = std::get_if<RefusingRegistrar::Versions>(&registrar.calls[0]);
    ASSERT_NE(versions, nullptr) << "the versions come first";
    EXPECT_EQ(versions->product, "35, 5, 4, 0");
    EXPECT_EQ(versions->file, "2022, 3, 23, 1");
    EXPECT_EQ(versions->interfaceVersion, "34.0.0.0");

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
    ASSERT_EQ(expected.size(), 21u);
    for (std::size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE("row " + std::to_string(i + 1));
        const auto* service = std::get_if<RefusingRegistrar::Service>(&registrar.calls[i + 1]);
        ASSERT_NE(service, nullptr);
        EXPECT_EQ(service->kind, expected[i].kind);
        EXPECT_EQ(service->exportName, expected[i].exportName);
        EXPECT_EQ(service->datenarten, expected[i].datenarten);
        EXPECT_TRUE(service->properties.empty());
    }
}

TEST(ProcessingInfoService, OwnsItsHostObject) {
    const int before = xarcapi::HostObjekt::destroyed();
    auto* host = new xarcapi::HostObjekt();
    std::unique_ptr<xarc::plugin2::iface::IProcessingInfoService> service(
        createProcessingInfoService("datenabholung_hx", host));
    EXPECT_EQ(service->getHostObjekt(), host);
    service.reset();
    EXPECT_EQ(xarcapi::HostObjekt::destroyed(), before + 1);
}

TEST(ProcessingInfoService, OnlyForTheExportsOfTheTable) {
    xarcapi::HostObjekt host;
    EXPECT_THROW(createProcessingInfoService("datenabholung_unbekannt", &host), std::out_of_range);
}

}  // namespace
