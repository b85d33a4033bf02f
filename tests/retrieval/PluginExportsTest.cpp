// The plugin as a host sees it: loaded with dlopen, its exports found by
// name, its services created through them.

#include <dlfcn.h>
#include <zlib.h>

#include <cstdio>
#include <fstream>
#include <list>
#include <memory>
#include <set>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "retrieval/exports/PluginSignatures.h"
#include "xarcapi/StandInObjects.h"
#include "xarcapi/XarcApiControl.h"

namespace iface = xarc::plugin2::iface;
namespace da = xarc::datenabholung;

namespace {

const std::set<std::string> EXPORTS = {
    "xarc_plugin_get_types",
    "xarc_plugin2_initialize",
    "xarc_plugin_get_dataprocessing_service_datenabholung",
    "xarc_plugin_get_dataprocessing_service_datenabholung_16",
    "xarc_plugin_get_dataprocessing_service_datenabholung_pamo",
    "xarc_plugin_get_processinginformation_service_datenabholung_erklaerung",
    "xarc_plugin_get_processinginformation_service_datenabholung_hx",
    "xarc_plugin_get_processinginformation_service_datenabholung_qnt",
    "xarc_plugin_get_processinginformation_service_datenabholung_lohn",
    "xarc_plugin_get_processinginformation_service_datenabholung_lohn2",
    "xarc_plugin_get_processinginformation_service_datenabholung_pamo",
    "xarc_plugin_get_processinginformation_service_datenabholung_rola",
    "xarc_plugin_get_processinginformation_service_datenabholung_sarvekvollmachtdaten",
    "xarc_plugin_get_processinginformation_service_datenabholung_sarvekvbbescheiddaten",
    "xarc_plugin_get_processinginformation_service_datenabholung_sarvekvbmitteilungdaten",
    "xarc_plugin_get_processinginformation_service_datenabholung_kortbescheidabholung",
    "xarc_plugin_get_processinginformation_service_datenabholung_kortmitteilungabholung",
    "xarc_plugin_get_processinginformation_service_statusabfrage",
    "xarc_plugin_get_processinginformation_service_statusabfrage_16",
    "xarc_plugin_get_processinginformation_service_datenabholung_mitteilungabholung",
    "xarc_plugin_get_schema_resolver_service_datenabholung",
    "xarc_plugin_get_schema_resolver_service_datenabholung_16",
    "xarc_plugin_get_selectlistservice_datenabholung",
};

std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

class PluginExports : public ::testing::Test {
protected:
    void SetUp() override {
        xarcapi::resetAll();
        handle_ = dlopen(XARC_PLUGIN_FILE, RTLD_NOW | RTLD_LOCAL);
        ASSERT_NE(handle_, nullptr) << dlerror();
    }
    void TearDown() override {
        if (handle_ != nullptr) {
            EXPECT_EQ(dlclose(handle_), 0);
        }
    }

    template <class Function>
    Function function(const std::string& name) {
        return reinterpret_cast<Function>(dlsym(handle_, name.c_str()));
    }

    template <class Service, class Factory>
    std::unique_ptr<Service> create(const std::string& name) {
        return std::unique_ptr<Service>(function<Factory>(name)(new xarcapi::HostObjekt()));
    }

    void* handle_ = nullptr;
};

TEST(PluginSymbols, ExactlyTheTwentyThreeExportsAreVisible) {
    std::unique_ptr<FILE, int (*)(FILE*)> nm(popen("nm -D --defined-only " XARC_PLUGIN_FILE, "r"), pclose);
    ASSERT_NE(nm, nullptr);
    std::set<std::string> names;
    char line[1024];
    while (std::fgets(line, sizeof line, nm.get()) != nullptr) {
        std::istringstream fields(line);
        std::string address, type, name;
        fields >> address >> type >> name;
        names.insert(name);
    }
    EXPECT_EQ(names, EXPORTS);
}

TEST_F(PluginExports, DlsymFindsEveryExport) {
    for (const std::string& name : EXPORTS) {
        EXPECT_NE(dlsym(handle_, name.c_str()), nullptr) << name;
    }
}

TEST_F(PluginExports, TypesAppendTwoBehindWhatIsThere) {
    std::list<int> types{7, 1};
    function<da::GetTypesFunc>("xarc_plugin_get_types")(types);
    EXPECT_EQ(types, (std::list<int>{7, 1, 2}));
}

TEST_F(PluginExports, InitializeRegistersAndAnswersTrue) {
    xarcapi::PluginRegistrar registrar;
    EXPECT_TRUE(function<da::InitializeFunc>("xarc_plugin2_initialize")(&registrar));
    EXPECT_EQ(registrar.versionInfos().size(), 1u);
    ASSERT_EQ(registrar.services().size(), 21u);
    for (const auto& service : registrar.services()) {
        EXPECT_EQ(EXPORTS.count(service.exportName), 1u) << service.exportName;
    }
}

TEST_F(PluginExports, EveryRegisteredServiceKeepsAndDeletesItsHostObject) {
    xarcapi::PluginRegistrar registrar;
    function<da::InitializeFunc>("xarc_plugin2_initialize")(&registrar);
    const int before = xarcapi::HostObjekt::destroyed();
    for (const auto& row : registrar.services()) {
        SCOPED_TRACE(row.exportName);
        auto* host = new xarcapi::HostObjekt();
        switch (row.kind) {
            case 1: {
                std::unique_ptr<iface::ISelectListService> s(
                    function<da::SelectListFactory>(row.exportName)(host));
                EXPECT_EQ(s->getHostObjekt(), host);
                break;
            }
            case 2: {
                std::unique_ptr<iface::ISarvekDataProcessingService> s(
                    function<da::DataProcessingFactory>(row.exportName)(host));
                EXPECT_EQ(s->getHostObjekt(), host);
                break;
            }
            case 4: {
                std::unique_ptr<iface::IProcessingInfoService> s(
                    function<da::ProcessingInfoFactory>(row.exportName)(host));
                EXPECT_EQ(s->getHostObjekt(), host);
                break;
            }
            case 7: {
                std::unique_ptr<iface::ISchemaResolverService> s(
                    function<da::SchemaResolverFactory>(row.exportName)(host));
                EXPECT_EQ(s->getHostObjekt(), host);
                break;
            }
            default:
                ADD_FAILURE() << "kind " << row.kind;
                delete host;
        }
    }
    EXPECT_EQ(xarcapi::HostObjekt::destroyed(), before + 21);
}

TEST_F(PluginExports, SelectListOffersNothing) {
    auto service = create<iface::ISelectListService, da::SelectListFactory>(
        "xarc_plugin_get_selectlistservice_datenabholung");
    iface::ISelectListService::Eintraege eintraege;
    EXPECT_EQ(service->getSelectList("any", eintraege), 610001008);
    EXPECT_TRUE(eintraege.empty());
}

struct ResolverCase {
    const char* exportName;
    const char* entry;
    const char* version;
    std::vector<std::string> schemas;
    const char* foreign;
};

class SchemaResolvers : public PluginExports, public ::testing::WithParamInterface<ResolverCase> {};

TEST_P(SchemaResolvers, HandOutTheirSchemasCompressed) {
    const ResolverCase& c = GetParam();
    auto resolver = create<iface::ISchemaResolverService, da::SchemaResolverFactory>(c.exportName);
    std::string name;
    ASSERT_TRUE(resolver->getEntrySchemaName(name));
    EXPECT_EQ(name, c.entry);
    EXPECT_FALSE(resolver->getSecondSchemaName(name));
    EXPECT_EQ(resolver->getSchemaVersion(), c.version);
    for (const std::string& schema : c.schemas) {
        const void* data = nullptr;
        std::size_t uncompressed = 0;
        std::size_t compressed = 0;
        ASSERT_TRUE(resolver->resolveSchema(schema, &data, &uncompressed, &compressed)) << schema;
        std::string text(uncompressed, '\0');
        uLongf length = static_cast<uLongf>(uncompressed);
        ASSERT_EQ(uncompress(reinterpret_cast<Bytef*>(text.data()), &length, static_cast<const Bytef*>(data),
                             static_cast<uLong>(compressed)),
                  Z_OK);
        EXPECT_EQ(length, uncompressed);
        EXPECT_EQ(text, readFile(std::string(XARC_SOURCE_DIR "/retrieval/schemas/") + schema)) << schema;
    }
    const void* data = nullptr;
    std::size_t uncompressed = 0;
    std::size_t compressed = 0;
    EXPECT_FALSE(resolver->resolveSchema(c.foreign, &data, &uncompressed, &compressed));
}

INSTANTIATE_TEST_SUITE_P(
    Versions, SchemaResolvers,
    ::testing::Values(ResolverCase{"xarc_plugin_get_schema_resolver_service_datenabholung",
                                   "sarvek11_datenabholung_12_extern.xsd",
                                   "SarvekDatenabholung_v2.12.3",
                                   {"sarvek11_datenabholung_12_extern.xsd", "datenabholung_12.xsd"},
                                   "datenabholung_16.xsd"},
                      ResolverCase{"xarc_plugin_get_schema_resolver_service_datenabholung_16",
                                   "sarvek11_datenabholung_16.xsd",
                                   "SarvekDatenabholung_v16.3.2",
                                   {"datenabholung_16.xsd", "sarvek11_datenabholung_16.xsd"},
                                   "datenabholung_12.xsd"}));

TEST_F(PluginExports, DataProcessingWithoutReadDataEndsInTheFirstStep) {
    for (const char* name : {"xarc_plugin_get_dataprocessing_service_datenabholung",
                             "xarc_plugin_get_dataprocessing_service_datenabholung_16",
                             "xarc_plugin_get_dataprocessing_service_datenabholung_pamo"}) {
        SCOPED_TRACE(name);
        auto service = create<iface::ISarvekDataProcessingService, da::DataProcessingFactory>(name);
        EXPECT_EQ(service->notSupportedSlot2(), 610001863);
        EXPECT_EQ(service->notSupportedSlot3(), 610001863);
        EXPECT_EQ(service->notSupportedSlot5(), 610001863);
        xarcapi::Vorgang vorgang("<Sarvek/>");
        xarcapi::IdNrChecker idNrChecker;
        xarcapi::Fehlertexte fehlertexte;
        std::string resultXml;
        std::string text = "unchanged";
        EXPECT_EQ(service->processData(&vorgang, &idNrChecker, &fehlertexte, resultXml, text), 610001017);
        EXPECT_EQ(resultXml, "");
        EXPECT_EQ(text, "");
    }
}

}  // namespace
