/*
 * Supplies the schema tests with their material: the embedded tables flattened into rows, inflated
 * streams, source files read from the repository and the index of sample requests. embeddedSchemas
 * feeds both the parameterized tests and schemasInMemory, which inflates each row and adds the
 * host's header schemas from disk. Unreadable files and streams of the wrong length end in a
 * std::runtime_error from readFile and inflate.
 */
#include "tests/schemas/SchemaTestSupport.h"

#include "retrieval/schemas/EmbeddedSchemas.h"

#include <zlib.h>

#include <fstream>
#include <iterator>
#include <ostream>
#include <sstream>
#include <stdexcept>

namespace xarc::test {

namespace {

// Initialised at run time, so the directory functions must not be called from static initialisers
// of other source files.
const std::string kRepository = std::string(XARC_TEST_DATA_DIR) + "/../..";

void appendRows(std::vector<EmbeddedSchema>& out, const std::string& table,
                const datenabholung::SchemaTables& tables) {
    // The columns run in parallel, and a null data pointer marks the end of all of them.
    for (std::size_t i = 0; tables.data[i] != nullptr; ++i) {
        out.push_back(
            {table, tables.names[i], tables.data[i], tables.compressedSizes[i], tables.uncompressedSizes[i]});
    }
}

}  // namespace

std::vector<EmbeddedSchema> embeddedSchemas() {
    std::vector<EmbeddedSchema> rows;
    appendRows(rows, "12", datenabholung::SCHEMA_TABLES_12);
    appendRows(rows, "16", datenabholung::SCHEMA_TABLES_16);
    return rows;
}

std::string inflate(const void* data, std::size_t size, std::size_t expectedSize) {
    // One byte of room beyond the reported size shows a stream that is longer.
    std::string out(expectedSize + 1, '\0');
    // Holds the room available before the call and the bytes written after it. For an expected
    // size of 100 the buffer has 101: a stream of 101 bytes succeeds but reports the wrong length,
    // and a longer one fails in zlib.
    uLongf length = static_cast<uLongf>(out.size());
    const int rc = uncompress(reinterpret_cast<Bytef*>(out.data()), &length, static_cast<const Bytef*>(data),
                              static_cast<uLong>(size));
    if (rc != Z_OK || length != expectedSize) {
        throw std::runtime_error("stream does not inflate to " + std::to_string(expectedSize) +
                                 " bytes (zlib " + std::to_string(rc) + ", " + std::to_string(length) +
                                 " bytes)");
    }
    out.resize(length);
    return out;
}

std::string readFile(const std::string& path) {
    // Binary mode keeps line ends as they are, since the text is compared byte by byte.
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        throw std::runtime_error("cannot read " + path);
    }
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::string schemaSourceDir() {
    return kRepository + "/retrieval/schemas";
}
std::string hostSchemaDir() {
    return kRepository + "/xarcapi/schemas";
}
std::string requestDir() {
    return std::string(XARC_TEST_DATA_DIR) + "/requests";
}

std::map<std::string, std::string> schemasInMemory() {
    std::map<std::string, std::string> schemas;
    for (const EmbeddedSchema& row : embeddedSchemas()) {
        // Keyed by file name alone, so of two rows with the same name the later one would win.
        schemas[row.name] = inflate(row.data, row.compressedSize, row.uncompressedSize);
    }
    for (const char* header : {"th000011_extern.xsd", "ndh000011.xsd"}) {
        schemas[header] = readFile(hostSchemaDir() + "/" + header);
    }
    return schemas;
}

std::string envelopeName(const std::string& version) {
    return version == "16" ? datenabholung::ENTRY_SCHEMA_NAME_16 : datenabholung::ENTRY_SCHEMA_NAME_12;
}

std::vector<SampleRequest> sampleIndex() {
    // Table rows: | `file.xml` | 12 or 16 | yes or no | purpose |
    std::ifstream in(requestDir() + "/README.md");
    std::vector<SampleRequest> samples;
    std::string line;
    while (std::getline(in, line)) {
        std::vector<std::string> cells;
        std::istringstream row(line);
        std::string cell;
        while (std::getline(row, cell, '|')) {
            cells.push_back(cell);
        }
        // The text before the first bar is an empty cell, so a row with four columns gives five
        // cells; nothing follows the closing bar.
        if (cells.size() < 5 || !cells[0].empty()) {
            continue;
        }
        const std::string file = cells[1];
        // The length is checked first, because size() - 6 would wrap around for a shorter cell.
        if (file.size() < 7 || file.compare(0, 2, " `") != 0 ||
            file.compare(file.size() - 6, 6, ".xml` ") != 0) {
            continue;
        }
        // The blanks are part of the comparison; heading and separator rows drop out by these
        // checks.
        const std::string version = cells[2] == " 16 " ? "16" : cells[2] == " 12 " ? "12" : "";
        if (version.empty() || (cells[3] != " yes " && cells[3] != " no ")) {
            continue;
        }
        // Cuts a blank and a backtick at either end: a cell of 9 characters around a.xml leaves
        // its 5.
        samples.push_back({file.substr(2, file.size() - 4), version, cells[3] == " yes "});
    }
    return samples;
}

// gtest finds this overload through the namespace of the type and uses it in failure messages.
void PrintTo(const EmbeddedSchema& schema, std::ostream* out) {
    *out << schema.name << " (table " << schema.table << ")";
}

void PrintTo(const SampleRequest& sample, std::ostream* out) {
    *out << sample.file << " (schema " << sample.version << ", " << (sample.schemaValid ? "valid" : "invalid")
         << ")";
}

// gtest allows only letters, digits and underscores in these names. The last extension is dropped
// and other characters become underscores, so a.b.xsd gives a_b.
std::string testName(const std::string& file) {
    std::string name;
    for (char c : file.substr(0, file.rfind('.'))) {
        const bool alnum = (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
        name += alnum ? c : '_';
    }
    return name;
}

}  // namespace xarc::test
