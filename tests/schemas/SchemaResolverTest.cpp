// The tables registered in a schema resolver as the plugin's resolvers are
// built: every schema it hands out inflates to exactly the reported size and
// equals its source file; a resolver knows only its own version's schemas.

#include "framework/BaseResolverService.h"
#include "retrieval/schemas/EmbeddedSchemas.h"
#include "tests/schemas/SchemaTestSupport.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace xarc::test {
namespace {

// Any version other than 16 gets the tables of version 12.
std::unique_ptr<zuv2::BaseResolverService> resolverFor(const std::string& version) {
    const bool is16 = version == "16";
    const datenabholung::SchemaTables& t =
        is16 ? datenabholung::SCHEMA_TABLES_16 : datenabholung::SCHEMA_TABLES_12;
    auto resolver = std::make_unique<zuv2::BaseResolverService>(
        nullptr, is16 ? datenabholung::ENTRY_SCHEMA_NAME_16 : datenabholung::ENTRY_SCHEMA_NAME_12, nullptr,
        is16 ? datenabholung::SCHEMA_VERSION_16 : datenabholung::SCHEMA_VERSION_12);
    // No row count is passed, so the end of the tables has to come from their closing null row.
    resolver->registerSchemas(t.data, t.names, t.compressedSizes, t.uncompressedSizes);
    return resolver;
}

class SchemaResolver : public ::testing::TestWithParam<EmbeddedSchema> {};

TEST_P(SchemaResolver, HandsOutTheSourceFileCompressed) {
    const EmbeddedSchema& row = GetParam();
    auto resolver = resolverFor(row.table);
    const void* data = nullptr;
    std::size_t uncompressed = 0;
    std::size_t compressed = 0;
    // Both sizes have the same type, so the compiler would not notice a swap: resolveSchema gives
    // the uncompressed size first, while inflate takes the compressed one first.
    ASSERT_TRUE(resolver->resolveSchema(row.name, &data, &uncompressed, &compressed));
    std::string text;
    ASSERT_NO_THROW(text = inflate(data, compressed, uncompressed));
    EXPECT_TRUE(text == readFile(schemaSourceDir() + "/" + row.name)) << row.name;
}

TEST_P(SchemaResolver, OtherVersionDoesNotKnowIt) {
    const EmbeddedSchema& row = GetParam();
    auto resolver = resolverFor(row.table == "16" ? "12" : "16");
    const void* data = nullptr;
    // Starts at 1 so that the reset to 0 on an unknown name can be seen.
    std::size_t uncompressed = 1;
    std::size_t compressed = 0;
    EXPECT_FALSE(resolver->resolveSchema(row.name, &data, &uncompressed, &compressed));
    EXPECT_EQ(uncompressed, 0u);
    EXPECT_EQ(data, nullptr);
}

// The generator yields one instance per embedded schema, and testName turns file names into names
// gtest accepts.
INSTANTIATE_TEST_SUITE_P(AllTables, SchemaResolver, ::testing::ValuesIn(embeddedSchemas()),
                         [](const ::testing::TestParamInfo<EmbeddedSchema>& info) {
                             return testName(info.param.name);
                         });

// A plain TEST may reuse the fixture's name, because the parameterized tests run under the prefix
// AllTables/ and so form a different suite for gtest.
TEST(SchemaResolver, EntrySchemaAndVersionPerTable) {
    for (const char* version : {"12", "16"}) {
        auto resolver = resolverFor(version);
        std::string entry;
        ASSERT_TRUE(resolver->getEntrySchemaName(entry));
        EXPECT_EQ(entry, envelopeName(version));
        std::string second;
        // These resolvers have one entry schema each, and asking for a second reports false.
        EXPECT_FALSE(resolver->getSecondSchemaName(second));
        EXPECT_EQ(resolver->getSchemaVersion(), std::string(version) == "16" ? "SarvekDatenabholung_v16.3.2"
                                                                             : "SarvekDatenabholung_v2.12.3");
    }
}

}  // namespace
}  // namespace xarc::test
