#include <map>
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

// "-" marks a key the service does not hold.
struct InfoRow {
    VerarbeitungsInfoId id;
    const char* datenArt;
    const char* nonAuthenticated;
    const char* authenticated;
    const char* abrufcode;
    const char* organisationCertificate;
    const char* stickOrCard;
};

class ProcessingInfo : public ::testing::TestWithParam<InfoRow> {};

TEST_P(ProcessingInfo, PropertiesOfTheDatenart) {
    const InfoRow& row = GetParam();
    std::unique_ptr<xarc::plugin2::iface::IProcessingInfoService> service(
        createProcessingInfoService(row.id, new xarcapi::HostObjekt()));
    const std::map<std::string, std::string> expected = {
        {"verfahren", "SarvekDatenabholung"},
        {"datenArt", row.datenArt},
        {"allowPrinting", "false"},
        {"allowNonAuthenticatedTransmission", row.nonAuthenticated},
        {"allowAuthenticatedTransmission", row.authenticated},
        {"requireTransferHandle", "true"},
        {"allowAbrufcode", row.abrufcode},
        {"validateXmlFull", "true"},
        {"requireOrganisationCertificate", row.organisationCertificate},
        {"allowOrganisationCertificateWithStickOrCard", row.stickOrCard},
        {"isBetaVersion", "false"},
        {"noSuchKey", "-"},
    };
    for (const auto& [key, value] : expected) {
        std::string got = "unchanged";
        const bool held = service->getProperty(key, got);
        EXPECT_EQ(held, value != std::string("-")) << key;
        EXPECT_EQ(got, held ? value : std::string("unchanged")) << key;
    }
    service->setProperty("isBetaVersion", "true");
    std::string beta;
    ASSERT_TRUE(service->getProperty("isBetaVersion", beta));
    EXPECT_EQ(beta, "false");
}

using Id = VerarbeitungsInfoId;
INSTANTIATE_TEST_SUITE_P(
    AllFifteen, ProcessingInfo,
    ::testing::Values(InfoRow{Id::Erklaerung, "SarvekErklaerungDaten", "-", "-", "-", "-", "-"},
                      InfoRow{Id::HX, "SarvekHXDaten", "true", "false", "-", "-", "-"},
                      InfoRow{Id::QNT, "SarvekQNTDaten", "-", "-", "-", "true", "-"},
                      InfoRow{Id::Lohn, "SarvekLohnDaten", "false", "-", "-", "-", "-"},
                      InfoRow{Id::Lohn2, "SarvekLohn2Daten", "false", "-", "-", "-", "-"},
                      InfoRow{Id::PaMo, "SarvekPaMoDaten", "false", "-", "true", "-", "true"},
                      InfoRow{Id::ROLA, "SarvekROLADaten", "false", "-", "-", "-", "-"},
                      InfoRow{Id::Vollmacht, "SarvekVollmachtDaten", "false", "-", "-", "-", "-"},
                      InfoRow{Id::VBBescheid, "SarvekVBBescheidDaten", "false", "-", "-", "-", "-"},
                      InfoRow{Id::VBMitteilung, "SarvekVBMitteilungDaten", "false", "-", "-", "-", "-"},
                      InfoRow{Id::KortBescheid, "KortBescheidAbholung", "false", "-", "-", "-", "-"},
                      InfoRow{Id::KortMitteilung, "KortMitteilungAbholung", "false", "-", "-", "-", "-"},
                      InfoRow{Id::Statusabfrage, "Statusabfrage", "false", "-", "-", "-", "-"},
                      InfoRow{Id::Statusabfrage16, "Statusabfrage", "false", "-", "-", "-", "-"},
                      InfoRow{Id::MitteilungAbholung, "MitteilungAbholung", "false", "-", "-", "-", "-"}));

TEST(ProcessingInfoService, OwnsItsHostObject) {
    const int before = xarcapi::HostObjekt::destroyed();
    auto* host = new xarcapi::HostObjekt();
    std::unique_ptr<xarc::plugin2::iface::IProcessingInfoService> service(
        createProcessingInfoService(Id::HX, host));
    EXPECT_EQ(service->getHostObjekt(), host);
    service.reset();
    EXPECT_EQ(xarcapi::HostObjekt::destroyed(), before + 1);
}

}  // namespace
