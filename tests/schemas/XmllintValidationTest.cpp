// Every sample request against the schemas with xmllint: exit 0 for the valid
// samples, exactly 3 (invalid document) for the others, so that a schema that
// does not compile (exit 5) fails as well.

#include "tests/schemas/SchemaTestSupport.h"

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>

namespace xarc::test {
namespace {

// The exit code -1 stands for a command that could not be started or did not exit normally; it
// matches neither outcome the tests expect.
struct CommandResult {
    int exitCode = -1;
    std::string output;
};

// Runs the command through the shell and captures stdout and stderr together, so a failed
// expectation can print xmllint's messages.
CommandResult run(const std::string& command) {
    CommandResult result;
    FILE* pipe = popen((command + " 2>&1").c_str(), "r");
    if (pipe == nullptr) {
        return result;
    }
    std::array<char, 4096> buffer{};
    std::size_t n = 0;
    // Reads to the end of the stream before pclose, so the child can write all its output. The
    // count n is passed on because the buffer is not null-terminated.
    while ((n = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0) {
        result.output.append(buffer.data(), n);
    }
    const int status = pclose(pipe);
    // The status from pclose is a wait status, not the exit code itself. A shell that cannot find
    // xmllint exits with 127, which fails valid and invalid samples alike.
    result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
}

// Single quotes keep the shell from splitting a path at spaces or expanding characters such as $.
std::string quoted(const std::string& path) {
    return "'" + path + "'";
}

class XmllintValidation : public ::testing::TestWithParam<SampleRequest> {
protected:
    // The embedded schemas, inflated, beside the host's header stand-ins, so
    // that the envelope's includes resolve in one directory.
    static void SetUpTestSuite() {
        // mkdtemp replaces the six X characters in place, hence the mutable string. schemaDir_ is
        // set only after it succeeds.
        std::string pattern = ::testing::TempDir() + "xarc_schemas_XXXXXX";
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        schemaDir_ = pattern;
        for (const auto& [name, text] : schemasInMemory()) {
            // The stream closes at the end of each pass, so every file is flushed before xmllint
            // reads it.
            std::ofstream out(schemaDir_ + "/" + name, std::ios::binary);
            out << text;
        }
    }

    static void TearDownTestSuite() {
        // Empty when the directory was not created; then there is nothing to remove.
        if (!schemaDir_.empty()) {
            std::filesystem::remove_all(schemaDir_);
        }
    }

    static std::string schemaDir_;
};

std::string XmllintValidation::schemaDir_;

TEST_P(XmllintValidation, ExitCodeMatchesIndex) {
    const SampleRequest& sample = GetParam();
    const CommandResult result =
        run("xmllint --nonet --noout --schema " + quoted(schemaDir_ + "/" + envelopeName(sample.version)) +
            " " + quoted(requestDir() + "/" + sample.file));
    EXPECT_EQ(result.exitCode, sample.schemaValid ? 0 : 3) << result.output;
}

INSTANTIATE_TEST_SUITE_P(Samples, XmllintValidation, ::testing::ValuesIn(sampleIndex()),
                         [](const ::testing::TestParamInfo<SampleRequest>& info) {
                             return testName(info.param.file);
                         });

// Multisets keep duplicates: a file listed twice counts 2 against 1 on disk and fails. The
// separate emptiness check keeps two empty sets from passing as equal.
TEST(SampleIndex, ListsEveryRequestFileOnce) {
    std::multiset<std::string> listed;
    for (const SampleRequest& sample : sampleIndex()) {
        listed.insert(sample.file);
    }
    std::multiset<std::string> present;
    for (const auto& entry : std::filesystem::directory_iterator(requestDir())) {
        if (entry.path().extension() == ".xml") {
            present.insert(entry.path().filename().string());
        }
    }
    EXPECT_FALSE(listed.empty());
    EXPECT_EQ(listed, present);
}

}  // namespace
}  // namespace xarc::test
