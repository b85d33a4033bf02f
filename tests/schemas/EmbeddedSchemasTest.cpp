// The compressed schema tables: their shape as the resolvers register them,
// and each stream against the schema source it was made from.

#include "retrieval/schemas/EmbeddedSchemas.h"
#include "tests/schemas/SchemaTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace xarc::test {
namespace {

using datenabholung::SchemaTables;

std::vector<std::string> names(const SchemaTables& tables) {
    std::vector<std::string> out;
    for (std::size_t i = 0; tables.data[i] != nullptr; ++i) {
        out.push_back(tables.names[i]);
    }
    return out;
}

TEST(SchemaTables, RowsAreInRegistrationOrder) {
    EXPECT_EQ(names(datenabholung::SCHEMA_TABLES_12),
              (std::vector<std::string>{"sarvek11_datenabholung_12_extern.xsd", "datenabholung_12.xsd"}));
    EXPECT_EQ(names(datenabholung::SCHEMA_TABLES_16),
              (std::vector<std::string>{"datenabholung_16.xsd", "sarvek11_datenabholung_16.xsd"}));
}

TEST(SchemaTables, EveryColumnEndsBehindTheLastRow) {
    for (const SchemaTables* tables : {&datenabholung::SCHEMA_TABLES_12, &datenabholung::SCHEMA_TABLES_16}) {
        const std::size_t rows = names(*tables).size();
        EXPECT_EQ(tables->names[rows], nullptr);
        EXPECT_EQ(tables->compressedSizes[rows], 0u);
        EXPECT_EQ(tables->uncompressedSizes[rows], 0u);
    }
}

TEST(SchemaTables, EntrySchemasAndVersionTexts) {
    EXPECT_STREQ(datenabholung::ENTRY_SCHEMA_NAME_12, "sarvek11_datenabholung_12_extern.xsd");
    EXPECT_STREQ(datenabholung::ENTRY_SCHEMA_NAME_16, "sarvek11_datenabholung_16.xsd");
    EXPECT_STREQ(datenabholung::SCHEMA_VERSION_12, "SarvekDatenabholung_v2.12.3");
    EXPECT_STREQ(datenabholung::SCHEMA_VERSION_16, "SarvekDatenabholung_v16.3.2");
    // Each resolver's entry schema is one of its own rows.
    const auto rows12 = names(datenabholung::SCHEMA_TABLES_12);
    const auto rows16 = names(datenabholung::SCHEMA_TABLES_16);
    EXPECT_NE(std::find(rows12.begin(), rows12.end(), datenabholung::ENTRY_SCHEMA_NAME_12), rows12.end());
    EXPECT_NE(std::find(rows16.begin(), rows16.end(), datenabholung::ENTRY_SCHEMA_NAME_16), rows16.end());
}

TEST(SchemaTables, Version12EnvelopeIsLatin9) {
    const auto& t = datenabholung::SCHEMA_TABLES_12;
    const std::string envelope = inflate(t.data[0], t.compressedSizes[0], t.uncompressedSizes[0]);
    EXPECT_EQ(envelope.rfind("<?xml version=\"1.0\" encoding=\"ISO-8859-15\"?>", 0), 0u);
    // The euro sign is 0xA4 in ISO-8859-15 and has no one-byte form in UTF-8,
    // so a validator that misreads the encoding trips over it.
    EXPECT_NE(envelope.find('\xA4'), std::string::npos);
}

class EmbeddedSchemaStream : public ::testing::TestWithParam<EmbeddedSchema> {};

TEST_P(EmbeddedSchemaStream, InflatesToItsSourceFile) {
    const EmbeddedSchema& row = GetParam();
    ASSERT_GT(row.compressedSize, 2u);
    // RFC 1950 header: deflate with a 32K window, best compression.
    const auto* bytes = static_cast<const unsigned char*>(row.data);
    EXPECT_EQ(bytes[0], 0x78);
    EXPECT_EQ(bytes[1], 0xDA);

    std::string text;
    ASSERT_NO_THROW(text = inflate(row.data, row.compressedSize, row.uncompressedSize));
    EXPECT_EQ(text.size(), row.uncompressedSize);
    const std::string source = readFile(schemaSourceDir() + "/" + row.name);
    EXPECT_TRUE(text == source) << row.name << " differs from its source file";
}

INSTANTIATE_TEST_SUITE_P(AllTables, EmbeddedSchemaStream, ::testing::ValuesIn(embeddedSchemas()),
                         [](const ::testing::TestParamInfo<EmbeddedSchema>& info) {
                             return testName(info.param.name);
                         });

}  // namespace
}  // namespace xarc::test
