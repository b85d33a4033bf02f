// The host's schema validation over a resolver that serves schemas from
// memory: where a finding is reported, in the request or in a schema.

#include <zlib.h>

#include <map>
#include <string>

#include <gtest/gtest.h>

#include "cli/SchemaValidation.h"
#include "utility/xml/XercesGuard.h"

namespace iface = xarc::plugin2::iface;

namespace {

// Serves the given schema texts, compressed as a plugin carries them.
class MemoryResolver : public iface::ISchemaResolverService {
public:
    MemoryResolver(std::string entry, const std::map<std::string, std::string>& schemas) : entry_(entry) {
        for (const auto& [name, text] : schemas) {
            uLongf length = compressBound(static_cast<uLong>(text.size()));
            std::string packed(length, '\0');
            compress2(reinterpret_cast<Bytef*>(packed.data()), &length,
                      reinterpret_cast<const Bytef*>(text.data()), static_cast<uLong>(text.size()),
                      Z_BEST_COMPRESSION);
            packed.resize(length);
            schemas_[name] = {packed, text.size()};
        }
    }

    bool getEntrySchemaName(std::string& out) override {
        out = entry_;
        return true;
    }
    bool getSecondSchemaName(std::string&) override { return false; }
    bool resolveSchema(std::string name, const void** data, std::size_t* uncompressedSize,
                       std::size_t* compressedSize) override {
        const auto it = schemas_.find(name);
        if (it == schemas_.end()) {
            return false;
        }
        *data = it->second.first.data();
        *compressedSize = it->second.first.size();
        *uncompressedSize = it->second.second;
        return true;
    }
    std::string getSchemaVersion() override { return "1"; }
    std::string emptyTextSlot5() override { return std::string(); }
    const iface::IHostObject* getHostObjekt() const override { return nullptr; }
    iface::IHostObject* getHostObjekt() override { return nullptr; }

private:
    std::string entry_;
    std::map<std::string, std::pair<std::string, std::size_t>> schemas_;
};

const std::string ROOT_SCHEMA =
    "<xs:schema xmlns:xs=\"http://www.w3.org/2001/XMLSchema\">\n"
    "  <xs:element name=\"Root\"><xs:complexType><xs:attribute name=\"n\" type=\"xs:int\" use=\"required\"/>"
    "</xs:complexType></xs:element>\n"
    "</xs:schema>\n";

class SchemaValidation : public ::testing::Test {
protected:
    const xarc::util::xml::XercesGuard xerces;
};

TEST_F(SchemaValidation, ValidRequestHasNoFinding) {
    MemoryResolver resolver("root.xsd", {{"root.xsd", ROOT_SCHEMA}});
    EXPECT_FALSE(xarc::check::validateRequest("<Root n=\"1\"/>", resolver).has_value());
}

TEST_F(SchemaValidation, RequestFindingHasItsLineAndColumnAndNoSchemaName) {
    MemoryResolver resolver("root.xsd", {{"root.xsd", ROOT_SCHEMA}});
    const auto fehler = xarc::check::validateRequest("<?xml version=\"1.0\"?>\n<Root n=\"x\"/>", resolver);
    ASSERT_TRUE(fehler.has_value());
    EXPECT_EQ(fehler->dokument, "");
    EXPECT_EQ(fehler->zeile, 2u);
    EXPECT_GT(fehler->spalte, 0u);
}

TEST_F(SchemaValidation, MissingIncludedSchemaIsNamed) {
    const std::string including =
        "<xs:schema xmlns:xs=\"http://www.w3.org/2001/XMLSchema\">\n"
        "  <xs:include schemaLocation=\"./fehlt.xsd\"/>\n"
        "</xs:schema>\n";
    MemoryResolver resolver("entry.xsd", {{"entry.xsd", including}});
    const auto fehler = xarc::check::validateRequest("<Root n=\"1\"/>", resolver);
    ASSERT_TRUE(fehler.has_value());
    EXPECT_EQ(fehler->dokument, "fehlt.xsd");
    EXPECT_EQ(fehler->meldung, "Schema nicht gefunden");
}

TEST_F(SchemaValidation, FindingInsideASchemaNamesThatSchema) {
    const std::string broken =
        "<xs:schema xmlns:xs=\"http://www.w3.org/2001/XMLSchema\">\n"
        "  <xs:element name=\"Root\" type=\"UnknownType\"/>\n"
        "</xs:schema>\n";
    MemoryResolver resolver("broken.xsd", {{"broken.xsd", broken}});
    const auto fehler = xarc::check::validateRequest("<Root/>", resolver);
    ASSERT_TRUE(fehler.has_value());
    EXPECT_EQ(fehler->dokument, "broken.xsd");
    EXPECT_EQ(fehler->zeile, 2u);
}

}  // namespace
