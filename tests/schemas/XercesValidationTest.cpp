// Every sample request validated by Xerces-C++ against the inflated schemas,
// served from memory: the entity resolver answers every schema location, and
// default resolution is off, so nothing is read from files or the network.

#include "tests/schemas/SchemaTestSupport.h"
#include "utility/xml/ValidatingXmlReader.h"

#include <xercesc/framework/MemBufInputSource.hpp>
#include <xercesc/framework/XMLGrammarPool.hpp>
#include <xercesc/sax/EntityResolver.hpp>
#include <xercesc/sax/SAXParseException.hpp>
#include <xercesc/sax2/DefaultHandler.hpp>
#include <xercesc/sax2/SAX2XMLReader.hpp>
#include <xercesc/util/XMLString.hpp>
#include <xercesc/validators/common/Grammar.hpp>

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace xarc::test {
namespace {

using namespace xercesc;

// Converts Xerces UTF-16 text to the local code page. A null pointer, which Xerces may give for a
// missing system id, becomes an empty string.
std::string narrow(const XMLCh* text) {
    if (text == nullptr) {
        return {};
    }
    // transcode allocates the buffer with Xerces' memory manager, so it goes back through
    // XMLString::release, and only after the bytes are copied.
    char* bytes = XMLString::transcode(text);
    std::string out = bytes;
    XMLString::release(&bytes);
    return out;
}

// Keeps a reference to the map and hands out buffers that point into it, so the map must outlive
// both the resolver and the parse.
class MemorySchemaResolver : public EntityResolver {
public:
    explicit MemorySchemaResolver(const std::map<std::string, std::string>& schemas) : schemas_(schemas) {}

    // Looks a schema up by the part of its location after the last slash, so "a/b/types.xsd" and
    // "types.xsd" find the same entry. The parser takes ownership of the returned source.
    InputSource* resolveEntity(const XMLCh* /*publicId*/, const XMLCh* systemId) override {
        std::string name = narrow(systemId);
        const auto slash = name.find_last_of('/');
        if (slash != std::string::npos) {
            name = name.substr(slash + 1);
        }
        const auto it = schemas_.find(name);
        if (it == schemas_.end()) {
            unresolved.push_back(narrow(systemId));
            // An empty source rather than null: null would hand the lookup back to the parser's
            // default handling. The name is noted first, so the test can report which location had
            // no entry.
            return new MemBufInputSource(reinterpret_cast<const XMLByte*>(""), 0, systemId);
        }
        // The source does not copy the bytes. Its system id is the bare file name, which then
        // appears in error messages.
        return new MemBufInputSource(reinterpret_cast<const XMLByte*>(it->second.data()), it->second.size(),
                                     name.c_str());
    }

    std::vector<std::string> unresolved;

private:
    const std::map<std::string, std::string>& schemas_;
};

// Collects errors instead of throwing, so one run can report several of them. Warnings are not
// recorded and do not affect an outcome.
class CollectingErrorHandler : public DefaultHandler {
public:
    void error(const SAXParseException& e) override { record(e); }
    void fatalError(const SAXParseException& e) override { record(e); }

    std::vector<std::string> errors;

private:
    void record(const SAXParseException& e) {
        errors.push_back(narrow(e.getSystemId()) + ":" + std::to_string(e.getLineNumber()) + ":" +
                         std::to_string(e.getColumnNumber()) + ": " + narrow(e.getMessage()));
    }
};

std::string joined(const std::vector<std::string>& lines) {
    std::string out;
    for (const std::string& line : lines) {
        out += line + "\n";
    }
    return out;
}

class XercesValidation : public ::testing::TestWithParam<SampleRequest> {
protected:
    // Inflates the schemas once for the whole suite; the samples share the map and only read it.
    static void SetUpTestSuite() { schemas_ = new std::map<std::string, std::string>(schemasInMemory()); }
    static void TearDownTestSuite() {
        delete schemas_;
        schemas_ = nullptr;
    }

    static std::map<std::string, std::string>* schemas_;
};

std::map<std::string, std::string>* XercesValidation::schemas_ = nullptr;

TEST_P(XercesValidation, OutcomeMatchesIndex) {
    const SampleRequest& sample = GetParam();
    // Resolver and handler are declared before the reader, which keeps plain pointers to them, so
    // they are destroyed after it.
    MemorySchemaResolver resolver(*schemas_);
    CollectingErrorHandler handler;
    // The reader that xarc-check validates with.
    xarc::util::xml::ValidatingXmlReader validating;
    SAX2XMLReader* reader = &validating.reader();
    reader->setEntityResolver(&resolver);
    reader->setErrorHandler(&handler);

    const std::string entry = envelopeName(sample.version);
    const std::string& envelope = schemas_->at(entry);
    MemBufInputSource schemaSource(reinterpret_cast<const XMLByte*>(envelope.data()), envelope.size(),
                                   entry.c_str());
    // Only the envelope is loaded by hand; the schemas it refers to come through the resolver. The
    // last argument caches the grammar in the reader's pool, so this must precede the parse.
    const Grammar* grammar = reader->loadGrammar(schemaSource, Grammar::SchemaGrammarType, true);
    ASSERT_NE(grammar, nullptr) << joined(handler.errors);
    // The same handler collects schema and document errors. Without this stop, a schema error
    // would satisfy the check for a sample that is expected to be invalid.
    ASSERT_TRUE(handler.errors.empty()) << "schema errors:\n" << joined(handler.errors);

    const std::string document = readFile(requestDir() + "/" + sample.file);
    MemBufInputSource documentSource(reinterpret_cast<const XMLByte*>(document.data()), document.size(),
                                     sample.file.c_str());
    reader->parse(documentSource);

    // Checked for invalid samples too, so that a rejection caused by an absent schema does not
    // count as the expected one.
    EXPECT_TRUE(resolver.unresolved.empty()) << joined(resolver.unresolved);
    if (sample.schemaValid) {
        EXPECT_TRUE(handler.errors.empty()) << joined(handler.errors);
    } else {
        EXPECT_FALSE(handler.errors.empty()) << sample.file << " was accepted";
    }
}

INSTANTIATE_TEST_SUITE_P(Samples, XercesValidation, ::testing::ValuesIn(sampleIndex()),
                         [](const ::testing::TestParamInfo<SampleRequest>& info) {
                             return testName(info.param.file);
                         });

}  // namespace
}  // namespace xarc::test
