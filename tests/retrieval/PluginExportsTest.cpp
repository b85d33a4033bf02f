// The plugin as a host sees it: loaded with dlopen, its exports found by
// name, its services created through them.

#include <dlfcn.h>
#include <zlib.h>

#include <cstdio>
#include <list>
#include <map>
#include <memory>
#include <ostream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "host/PluginSignatures.h"
#include "tests/retrieval/TestFiles.h"
#include "xarcapi/StandInObjects.h"
#include "xarcapi/XarcApiControl.h"

namespace iface = xarc::plugin2::iface;

namespace {

// The complete list of exported names, used in three ways: compared with the symbol table, looked
// up with dlsym, and checked against what the plugin registers. Two of the 23 entries are the type
// query and the initializer; the other 21 are service factories. A new export has to be entered
// here, and a new service also changes the counts of 21 below.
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

// Loads the plugin anew for each test and unloads it afterwards. Services created in a test must
// be destroyed before TearDown, since the code of their destructors lies in the loaded library.
// Holding them in local unique_ptr variables of the test body ensures that order.
class PluginExports : public ::testing::Test {
protected:
    void SetUp() override {
        xarcapi::resetAll();
        // RTLD_NOW resolves the plugin's undefined functions during loading, so an unresolved one
        // fails here and not at some later call. RTLD_LOCAL keeps its symbols out of the lookup
        // for other libraries, which leaves dlsym on this handle as the way to reach them.
        handle_ = dlopen(XARC_PLUGIN_FILE, RTLD_NOW | RTLD_LOCAL);
        ASSERT_NE(handle_, nullptr) << dlerror();
    }
    void TearDown() override {
        // GoogleTest runs TearDown even after a fatal failure in SetUp, so the handle can still be
        // null here.
        if (handle_ != nullptr) {
            EXPECT_EQ(dlclose(handle_), 0);
        }
    }

    // The caller chooses the signature, and nothing checks it against the exported function. An
    // unknown name yields a null pointer, which must not be called.
    template <class Function>
    Function function(const std::string& name) {
        return reinterpret_cast<Function>(dlsym(handle_, name.c_str()));
    }

    // The returned service is deleted through its interface type. The host object has no other
    // owner in the test, because the service deletes it along with itself.
    template <class Service, class Factory>
    std::unique_ptr<Service> create(const std::string& name) {
        return std::unique_ptr<Service>(function<Factory>(name)(new xarcapi::HostObjekt()));
    }

    // The service hands back the host object it was made with and deletes it with itself.
    template <class Service, class Factory>
    void expectKeepsHostObject(const std::string& name) {
        // The raw pointer is kept only for the comparison. The service leaves scope at the end of
        // this helper and takes the host object with it, so each call adds one to the count of
        // destroyed hosts.
        auto* host = new xarcapi::HostObjekt();
        std::unique_ptr<Service> service(function<Factory>(name)(host));
        EXPECT_EQ(service->getHostObjekt(), host);
    }

    void* handle_ = nullptr;
};

TEST(PluginSymbols, ExactlyTheTwentyThreeExportsAreVisible) {
    // The deleter closes the pipe with pclose, as a stream from popen requires, also when an
    // assertion leaves the test early. The option --defined-only drops imported symbols, which
    // have no address column and would upset the splitting below.
    std::unique_ptr<FILE, int (*)(FILE*)> nm(popen("nm -D --defined-only " XARC_PLUGIN_FILE, "r"), pclose);
    ASSERT_NE(nm, nullptr);
    std::set<std::string> names;
    char line[1024];
    while (std::fgets(line, sizeof line, nm.get()) != nullptr) {
        // A line consists of address, type and name separated by blanks, so the third word is the
        // symbol.
        std::istringstream fields(line);
        std::string address, type, name;
        fields >> address >> type >> name;
        names.insert(name);
    }
    // Set equality works both ways: an export that has vanished fails, and so does a helper
    // function that has become visible by accident.
    EXPECT_EQ(names, EXPORTS);
}

// The symbol table was read by an outside tool; this test takes the way a host takes and asks the
// loader itself.
TEST_F(PluginExports, DlsymFindsEveryExport) {
    for (const std::string& name : EXPORTS) {
        EXPECT_NE(dlsym(handle_, name.c_str()), nullptr) << name;
    }
}

TEST_F(PluginExports, TypesAppendTwoBehindWhatIsThere) {
    // The list starts non-empty and unsorted to show that the plugin neither clears nor sorts it:
    // {7, 1} becomes {7, 1, 2}.
    std::list<int> types{7, 1};
    function<iface::GetTypesFunc>("xarc_plugin_get_types")(types);
    EXPECT_EQ(types, (std::list<int>{7, 1, 2}));
}

TEST_F(PluginExports, InitializeRegistersAndAnswersTrue) {
    xarcapi::PluginRegistrar registrar;
    const auto initialize = function<iface::InitializeFunc>("xarc_plugin2_initialize");
    EXPECT_TRUE(initialize(&registrar));
    // A host without registrar gets no crash either.
    EXPECT_TRUE(initialize(nullptr));
    // The counts are taken after both calls, so they also show that the call with the null pointer
    // added nothing to this registrar.
    EXPECT_EQ(registrar.versionInfos().size(), 1u);
    ASSERT_EQ(registrar.services().size(), 21u);
    for (const auto& service : registrar.services()) {
        // A registered name is only a text to the host, which has to find the function by it. A
        // misspelled name would register without trouble and show up here.
        EXPECT_EQ(EXPORTS.count(service.exportName), 1u) << service.exportName;
    }
}

TEST_F(PluginExports, EveryRegisteredServiceKeepsAndDeletesItsHostObject) {
    xarcapi::PluginRegistrar registrar;
    function<iface::InitializeFunc>("xarc_plugin2_initialize")(&registrar);
    // The counter is static and may already stand above zero, so only the difference is compared
    // at the end.
    const int before = xarcapi::HostObjekt::destroyed();
    for (const auto& row : registrar.services()) {
        SCOPED_TRACE(row.exportName);
        // The kind decides which interface the factory returns. The function pointer is cast
        // without a check, so a wrong pairing of kind and factory would be undefined behaviour.
        switch (row.kind) {
            case 1:
                expectKeepsHostObject<iface::ISelectListService, iface::SelectListFactory>(row.exportName);
                break;
            case 2:
                expectKeepsHostObject<iface::ISarvekDataProcessingService, iface::DataProcessingFactory>(
                    row.exportName);
                break;
            case 4:
                expectKeepsHostObject<iface::IProcessingInfoService, iface::ProcessingInfoFactory>(
                    row.exportName);
                break;
            case 7:
                expectKeepsHostObject<iface::ISchemaResolverService, iface::SchemaResolverFactory>(
                    row.exportName);
                break;
            default:
                // A kind without a branch creates no service, so it is reported here by number and
                // also leaves the final count below 21.
                ADD_FAILURE() << "kind " << row.kind;
        }
    }
    // 21 registered rows create 21 host objects, one per helper call. A service that forgot to
    // delete its host would leave the sum short.
    EXPECT_EQ(xarcapi::HostObjekt::destroyed(), before + 21);
}

TEST_F(PluginExports, SelectListOffersNothing) {
    auto service = create<iface::ISelectListService, iface::SelectListFactory>(
        "xarc_plugin_get_selectlistservice_datenabholung");
    iface::ISelectListService::Eintraege eintraege;
    EXPECT_EQ(service->getSelectList("any", eintraege), 610001008);
    EXPECT_TRUE(eintraege.empty());
}

// The foreign schema belongs to the other version's resolver, so each case also proves that the
// two versions do not serve each other's files.
struct ResolverCase {
    const char* name;
    const char* exportName;
    const char* entry;
    const char* version;
    std::vector<std::string> schemas;
    const char* foreign;
};

void PrintTo(const ResolverCase& c, std::ostream* os) {
    *os << c.exportName;
}

class SchemaResolvers : public PluginExports, public ::testing::WithParamInterface<ResolverCase> {};

TEST_P(SchemaResolvers, HandOutTheirSchemasCompressed) {
    const ResolverCase& c = GetParam();
    auto resolver = create<iface::ISchemaResolverService, iface::SchemaResolverFactory>(c.exportName);
    std::string name;
    ASSERT_TRUE(resolver->getEntrySchemaName(name));
    EXPECT_EQ(name, c.entry);
    // The same string is passed again, but only the refusal is checked, not what it holds
    // afterwards.
    EXPECT_FALSE(resolver->getSecondSchemaName(name));
    EXPECT_EQ(resolver->getSchemaVersion(), c.version);
    for (const std::string& schema : c.schemas) {
        const void* data = nullptr;
        std::size_t uncompressed = 0;
        std::size_t compressed = 0;
        // The resolver gives a pointer to the compressed bytes and both sizes. The test never
        // frees the pointer.
        ASSERT_TRUE(resolver->resolveSchema(schema, &data, &uncompressed, &compressed)) << schema;
        std::string text(uncompressed, '\0');
        // The length has two roles for uncompress: going in it is the capacity of the buffer,
        // coming out it is the number of bytes written. The comparison after the call therefore
        // checks the reported size against the real one.
        uLongf length = static_cast<uLongf>(uncompressed);
        ASSERT_EQ(uncompress(reinterpret_cast<Bytef*>(text.data()), &length, static_cast<const Bytef*>(data),
                             static_cast<uLong>(compressed)),
                  Z_OK);
        EXPECT_EQ(length, uncompressed);
        // Compares byte for byte with the schema in the source folder, so editing a schema without
        // embedding it anew fails here.
        EXPECT_EQ(text, xarc::test::readFile(std::string(XARC_SOURCE_DIR "/retrieval/schemas/") + schema))
            << schema;
    }
    const void* data = nullptr;
    std::size_t uncompressed = 0;
    std::size_t compressed = 0;
    // An unknown name is answered with false.
    EXPECT_FALSE(resolver->resolveSchema(c.foreign, &data, &uncompressed, &compressed));
}

INSTANTIATE_TEST_SUITE_P(
    Versions, SchemaResolvers,
    ::testing::Values(ResolverCase{"Version12",
                                   "xarc_plugin_get_schema_resolver_service_datenabholung",
                                   "sarvek11_datenabholung_12_extern.xsd",
                                   "SarvekDatenabholung_v2.12.3",
                                   {"sarvek11_datenabholung_12_extern.xsd", "datenabholung_12.xsd"},
                                   "datenabholung_16.xsd"},
                      ResolverCase{"Version16",
                                   "xarc_plugin_get_schema_resolver_service_datenabholung_16",
                                   "sarvek11_datenabholung_16.xsd",
                                   "SarvekDatenabholung_v16.3.2",
                                   {"datenabholung_16.xsd", "sarvek11_datenabholung_16.xsd"},
                                   "datenabholung_12.xsd"}),
    [](const ::testing::TestParamInfo<ResolverCase>& info) { return std::string(info.param.name); });

// The properties each processing-information export puts into its service;
// "-" marks a key the service does not hold.
struct InfoRow {
    // Appended to the common prefix this gives the export's name, and it also serves as the test's
    // name, so it may hold only letters, digits and underscores.
    const char* suffix;
    const char* datenArt;
    const char* nonAuthenticated;
    const char* authenticated;
    const char* abrufcode;
    const char* organisationCertificate;
    const char* stickOrCard;
};

void PrintTo(const InfoRow& row, std::ostream* os) {
    *os << row.suffix;
}

class ProcessingInfo : public PluginExports, public ::testing::WithParamInterface<InfoRow> {};

// Each row is expanded into the full set of properties: the constant ones stand in the map, the
// varying ones come from the row. The key noSuchKey covers the answer for something no service
// knows.
TEST_P(ProcessingInfo, PropertiesOfTheDatenart) {
    const InfoRow& row = GetParam();
    auto service = create<iface::IProcessingInfoService, iface::ProcessingInfoFactory>(
        std::string("xarc_plugin_get_processinginformation_service_") + row.suffix);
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
        // The start value reveals whether a failed lookup touches the output. For the row
        // datenabholung_hx, allowNonAuthenticatedTransmission must turn it into "true", whereas
        // allowAbrufcode is marked "-" and has to leave "unchanged" in place.
        std::string got = "unchanged";
        const bool held = service->getProperty(key, got);
        EXPECT_EQ(held, value != std::string("-")) << key;
        EXPECT_EQ(got, held ? value : std::string("unchanged")) << key;
    }
    // Setting a property has no effect: the value read back is still "false". Code that relies on
    // changing a property through this call would see the old value.
    service->setProperty("isBetaVersion", "true");
    std::string beta;
    ASSERT_TRUE(service->getProperty("isBetaVersion", beta));
    EXPECT_EQ(beta, "false");
}

// One row for each processing-information export. Most rows differ only in the Datenart; hx, qnt,
// pamo and erklaerung deviate in their flags.
INSTANTIATE_TEST_SUITE_P(
    AllFifteen, ProcessingInfo,
    ::testing::Values(
        InfoRow{"datenabholung_erklaerung", "SarvekErklaerungDaten", "-", "-", "-", "-", "-"},
        InfoRow{"datenabholung_hx", "SarvekHXDaten", "true", "false", "-", "-", "-"},
        InfoRow{"datenabholung_qnt", "SarvekQNTDaten", "-", "-", "-", "true", "-"},
        InfoRow{"datenabholung_lohn", "SarvekLohnDaten", "false", "-", "-", "-", "-"},
        InfoRow{"datenabholung_lohn2", "SarvekLohn2Daten", "false", "-", "-", "-", "-"},
        InfoRow{"datenabholung_pamo", "SarvekPaMoDaten", "false", "-", "true", "-", "true"},
        InfoRow{"datenabholung_rola", "SarvekROLADaten", "false", "-", "-", "-", "-"},
        InfoRow{"datenabholung_sarvekvollmachtdaten", "SarvekVollmachtDaten", "false", "-", "-", "-", "-"},
        InfoRow{"datenabholung_sarvekvbbescheiddaten", "SarvekVBBescheidDaten", "false", "-", "-", "-", "-"},
        InfoRow{"datenabholung_sarvekvbmitteilungdaten", "SarvekVBMitteilungDaten", "false", "-", "-", "-",
                "-"},
        InfoRow{"datenabholung_kortbescheidabholung", "KortBescheidAbholung", "false", "-", "-", "-", "-"},
        InfoRow{"datenabholung_kortmitteilungabholung", "KortMitteilungAbholung", "false", "-", "-", "-",
                "-"},
        InfoRow{"statusabfrage", "Statusabfrage", "false", "-", "-", "-", "-"},
        // Registered for Statusabfrage_16, it reports the plain Datenart.
        InfoRow{"statusabfrage_16", "Statusabfrage", "false", "-", "-", "-", "-"},
        InfoRow{"datenabholung_mitteilungabholung", "MitteilungAbholung", "false", "-", "-", "-", "-"}),
    [](const ::testing::TestParamInfo<InfoRow>& info) { return std::string(info.param.suffix); });

TEST_F(PluginExports, DataProcessingWithoutReadDataEndsInTheFirstStep) {
    for (const char* name : {"xarc_plugin_get_dataprocessing_service_datenabholung",
                             "xarc_plugin_get_dataprocessing_service_datenabholung_16",
                             "xarc_plugin_get_dataprocessing_service_datenabholung_pamo"}) {
        SCOPED_TRACE(name);
        auto service = create<iface::ISarvekDataProcessingService, iface::DataProcessingFactory>(name);
        EXPECT_EQ(service->notSupportedSlot2(), 610001863);
        EXPECT_EQ(service->notSupportedSlot3(), 610001863);
        EXPECT_EQ(service->notSupportedSlot5(), 610001863);
        // No readData comes first, so this Vorgang holds no list of blocks and the chain cannot
        // get past its beginning.
        xarcapi::Vorgang vorgang("<Sarvek/>");
        xarcapi::IdNrChecker idNrChecker;
        xarcapi::Fehlertexte fehlertexte;
        // An ending code leaves the host's current document as it was.
        const std::string incoming =
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<XarcBearbeiteVorgang "
            "xmlns=\"http://www.example.org/XarcXML/1.0/XarcBearbeiteVorgang\"><Erfolg/></"
            "XarcBearbeiteVorgang>";
        std::string resultXml = incoming;
        // The two output strings are treated differently: the result document must keep its
        // content, while this text is emptied even though the run fails.
        std::string text = "unchanged";
        EXPECT_EQ(service->processData(&vorgang, &idNrChecker, &fehlertexte, resultXml, text), 610001017);
        EXPECT_EQ(resultXml, incoming);
        EXPECT_EQ(text, "");
    }
}

}  // namespace
