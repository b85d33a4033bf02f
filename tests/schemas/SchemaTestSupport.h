#pragma once

// Shared helpers of the schema tests: the embedded schemas inflated, the host
// header stand-ins, and the index of the sample requests.

#include <iosfwd>
#include <map>
#include <string>
#include <vector>

namespace xarc::test {

// One row of an embedded schema table.
struct EmbeddedSchema {
    std::string table;  // "12" or "16"
    std::string name;
    const void* data;
    std::size_t compressedSize;
    std::size_t uncompressedSize;
};

std::vector<EmbeddedSchema> embeddedSchemas();

// zlib-inflates exactly `expectedSize` bytes; throws when the stream does not
// hold exactly that many.
std::string inflate(const void* data, std::size_t size, std::size_t expectedSize);

std::string readFile(const std::string& path);

std::string schemaSourceDir();
std::string hostSchemaDir();
std::string requestDir();

// File name -> bytes of every schema a validation of a sample needs: the
// inflated embedded schemas and the host's header stand-ins.
std::map<std::string, std::string> schemasInMemory();

std::string envelopeName(const std::string& version);

struct SampleRequest {
    std::string file;
    std::string version;  // payload version: which envelope validates it
    bool schemaValid;
};

std::vector<SampleRequest> sampleIndex();

// Readable test parameters in failure messages.
void PrintTo(const EmbeddedSchema& schema, std::ostream* out);
void PrintTo(const SampleRequest& sample, std::ostream* out);

// A test name made of the file name's letters and digits.
std::string testName(const std::string& file);

}  // namespace xarc::test
