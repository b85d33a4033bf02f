#include <cstdint>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "framework/BaseResolverService.h"
#include "framework/ProcessingInfoService.h"
#include "framework/ResultCode.h"
#include "framework/SelectEmptyListService.h"
#include "tests/framework/HostFixture.h"
#include "xarcapi/StandInObjects.h"

using namespace xarc::zuv2;
namespace iface = xarc::plugin2::iface;

namespace {

using ServicesTest = HostFixture;

TEST_F(ServicesTest, EveryServiceDeletesItsHostObjectExactlyOnce) {
    const int destroyedBefore = xarcapi::HostObjekt::destroyed();
    const int aliveBefore = xarcapi::HostObjekt::alive();
    {
        auto* host = new xarcapi::HostObjekt();
        std::unique_ptr<iface::ISelectListService> service(new SelectEmptyListService(host));
        EXPECT_EQ(service->getHostObjekt(), host);
        const iface::ISelectListService& constService = *service;
        EXPECT_EQ(constService.getHostObjekt(), host);
    }
    {
        std::unique_ptr<iface::IProcessingInfoService> service(
            new ProcessingInfoService(new xarcapi::HostObjekt()));
    }
    {
        std::unique_ptr<iface::ISchemaResolverService> service(
            new BaseResolverService(new xarcapi::HostObjekt(), nullptr, nullptr, nullptr));
    }
    EXPECT_EQ(xarcapi::HostObjekt::destroyed() - destroyedBefore, 3);
    EXPECT_EQ(xarcapi::HostObjekt::alive(), aliveBefore);
}

TEST_F(ServicesTest, SelectListIsNotAvailable) {
    SelectEmptyListService service(nullptr);
    iface::ISelectListService::Eintraege eintraege;
    EXPECT_EQ(service.getSelectList("irgendeine", eintraege), ResultCode::SelectListNotAvailable);
    EXPECT_TRUE(eintraege.empty());
}

TEST_F(ServicesTest, ProcessingInfoKeepsFirstValuesAndIsNeverBeta) {
    ProcessingInfoService service(nullptr);
    std::string value;
    EXPECT_TRUE(service.getProperty("isBetaVersion", value));
    EXPECT_EQ(value, "false");
    service.setProperty("isBetaVersion", "true");
    service.setProperty("verfahren", "ElsterDatenabholung");
    service.setProperty("verfahren", "anders");
    EXPECT_TRUE(service.getProperty("isBetaVersion", value));
    EXPECT_EQ(value, "false");
    EXPECT_TRUE(service.getProperty("verfahren", value));
    EXPECT_EQ(value, "ElsterDatenabholung");
    value = "unveraendert";
    EXPECT_FALSE(service.getProperty("datenArt", value));
    EXPECT_EQ(value, "unveraendert");
}

const char kSchemaA[] = "compressed-a";
const char kSchemaB[] = "compressed-b";
const char kProvided[] = "provided";

const void* provide(std::size_t* uncompressed, std::size_t* compressed) {
    *uncompressed = 100;
    *compressed = sizeof kProvided;
    return kProvided;
}

class ResolverTest : public HostFixture {
protected:
    // The third row repeats a name, the fourth has none.
    void registerTwo(BaseResolverService& service) {
        const void* data[] = {kSchemaA, kSchemaB, kSchemaA, kSchemaB, nullptr};
        const char* names[] = {"a.xsd", "b.xsd", "a.xsd", nullptr, nullptr};
        const std::uint32_t compressed[] = {12, 13, 99, 98, 0};
        const std::uint32_t uncompressed[] = {120, 130, 999, 998, 0};
        service.registerSchemas(data, names, compressed, uncompressed);
    }
};

TEST_F(ResolverTest, ResolvesRegisteredSchemasAndKeepsTheFirstOfAName) {
    BaseResolverService service(nullptr, "a.xsd", nullptr, "V1");
    registerTwo(service);
    const void* data = nullptr;
    std::size_t uncompressed = 7;
    std::size_t compressed = 7;
    ASSERT_TRUE(service.resolveSchema("a.xsd", &data, &uncompressed, &compressed));
    EXPECT_EQ(data, kSchemaA);
    EXPECT_EQ(uncompressed, 120u);
    EXPECT_EQ(compressed, 12u);
    ASSERT_TRUE(service.resolveSchema("b.xsd", &data, &uncompressed, &compressed));
    EXPECT_EQ(data, kSchemaB);
    EXPECT_EQ(compressed, 13u);
}

TEST_F(ResolverTest, UnknownSchemaReturnsFalseAndZeroesOnlyTheUncompressedSize) {
    BaseResolverService service(nullptr, nullptr, nullptr, nullptr);
    registerTwo(service);
    const void* data = kSchemaB;
    std::size_t uncompressed = 7;
    std::size_t compressed = 7;
    EXPECT_FALSE(service.resolveSchema("A.xsd", &data, &uncompressed, &compressed));
    EXPECT_EQ(uncompressed, 0u);
    EXPECT_EQ(compressed, 7u);
    EXPECT_EQ(data, kSchemaB);
}

TEST_F(ResolverTest, ProvidersComeBeforeRegisteredSchemas) {
    const SchemaProviderEntry providers[] = {{"a.xsd", &provide}};
    BaseResolverService service(nullptr, providers, 1);
    registerTwo(service);
    const void* data = nullptr;
    std::size_t uncompressed = 0;
    std::size_t compressed = 0;
    ASSERT_TRUE(service.resolveSchema("a.xsd", &data, &uncompressed, &compressed));
    EXPECT_EQ(data, kProvided);
    EXPECT_EQ(uncompressed, 100u);
    EXPECT_EQ(compressed, sizeof kProvided);
}

TEST_F(ResolverTest, NamesAndVersion) {
    BaseResolverService named(nullptr, "entry.xsd", "second.xsd", "SarvekDatenabholung_v2.12.3");
    std::string out = "x";
    EXPECT_TRUE(named.getEntrySchemaName(out));
    EXPECT_EQ(out, "entry.xsd");
    EXPECT_TRUE(named.getSecondSchemaName(out));
    EXPECT_EQ(out, "second.xsd");
    EXPECT_EQ(named.getSchemaVersion(), "SarvekDatenabholung_v2.12.3");
    EXPECT_EQ(named.emptyTextSlot5(), "");

    BaseResolverService unnamed(nullptr, nullptr, nullptr, nullptr);
    out = "x";
    EXPECT_FALSE(unnamed.getEntrySchemaName(out));
    EXPECT_FALSE(unnamed.getSecondSchemaName(out));
    EXPECT_EQ(out, "x");
    EXPECT_EQ(unnamed.getSchemaVersion(), "NN");
}

}  // namespace
