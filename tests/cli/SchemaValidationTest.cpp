// The host's schema validation over a resolver that serves schemas from
// memory: where a finding is reported, in the request or in a schema.

#include <zlib.h>

#include <map>
#include <optional>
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

// A schema document with the given second line as its only content.
std::string schema(const std::string& content) {
    return "<xs:schema xmlns:xs=\"http://www.w3.org/2001/XMLSchema\">\n  " + content + "\n</xs:schema>\n";
}

const std::string ROOT_SCHEMA = schema(
    "<xs:element name=\"Root\"><xs:complexType><xs:attribute name=\"n\" type=\"xs:int\" "
    "use=\"required\"/></xs:complexType></xs:element>");

class SchemaValidation : public ::testing::Test {
protected:
    // The request against one entry schema served under that name.
    static std::optional<xarc::check::SchemaFehler> validate(const std::string& request,
                                                             const std::string& name,
                                                             const std::string& text) {
        MemoryResolver resolver(name, {{name, text}});
        return xarc::check::validateRequest(request, resolver);
    }

    const xarc::util::xml::XercesGuard xerces;
};

TEST_F(SchemaValidation, ValidRequestHasNoFinding) {
    EXPECT_FALSE(validate("<Root n=\"1\"/>", "root.xsd", ROOT_SCHEMA).has_value());
}

TEST_F(SchemaValidation, RequestFindingHasItsLineAndColumnAndNoSchemaName) {
    const auto fehler = validate("<?xml version=\"1.0\"?>\n<Root n=\"x\"/>", "root.xsd", ROOT_SCHEMA);
    ASSERT_TRUE(fehler.has_value());
    EXPECT_EQ(fehler->dokument, "");
    EXPECT_EQ(fehler->zeile, 2u);
    EXPECT_GT(fehler->spalte, 0u);
}

TEST_F(SchemaValidation, MissingIncludedSchemaIsNamed) {
    const auto fehler =
        validate("<Root/>", "entry.xsd", schema("<xs:include schemaLocation=\"./fehlt.xsd\"/>"));
    ASSERT_TRUE(fehler.has_value());
    EXPECT_EQ(fehler->dokument, "fehlt.xsd");
    EXPECT_EQ(fehler->meldung, "Schema nicht gefunden");
}

TEST_F(SchemaValidation, FindingInsideASchemaNamesThatSchema) {
    const auto fehler =
        validate("<Root/>", "broken.xsd", schema("<xs:element name=\"Root\" type=\"UnknownType\"/>"));
    ASSERT_TRUE(fehler.has_value());
    EXPECT_EQ(fehler->dokument, "broken.xsd");
    EXPECT_EQ(fehler->zeile, 2u);
}

// Any depth of a nested in a: only the depth limit can refuse it.
const std::string NESTING_SCHEMA = schema(
    "<xs:element name=\"a\"><xs:complexType><xs:sequence><xs:element ref=\"a\" minOccurs=\"0\"/>"
    "</xs:sequence></xs:complexType></xs:element>");

std::string nested(std::size_t levels) {
    std::string xml;
    for (std::size_t i = 0; i < levels; ++i) {
        xml += "<a>";
    }
    for (std::size_t i = 0; i < levels; ++i) {
        xml += "</a>";
    }
    return xml;
}

TEST_F(SchemaValidation, AnElementBeyondTheDepthLimitIsTheFinding) {
    EXPECT_FALSE(validate(nested(256), "a.xsd", NESTING_SCHEMA).has_value());
    for (const std::size_t levels : {std::size_t{257}, std::size_t{100000}}) {
        const auto fehler = validate(nested(levels), "a.xsd", NESTING_SCHEMA);
        ASSERT_TRUE(fehler.has_value()) << levels;
        EXPECT_EQ(fehler->dokument, "");
        EXPECT_EQ(fehler->zeile, 1u);
        // Just behind the start tag of the element too deep.
        EXPECT_EQ(fehler->spalte, 257u * 3 + 1);
        EXPECT_EQ(fehler->meldung,
                  "Die XML-Daten sind tiefer als 256 Ebenen verschachtelt; sie werden nicht verarbeitet");
    }
    // An earlier finding stays the first.
    const auto fehler = validate("<a><b/>" + nested(257) + "</a>", "a.xsd", NESTING_SCHEMA);
    ASSERT_TRUE(fehler.has_value());
    EXPECT_NE(fehler->meldung.find("'b'"), std::string::npos) << fehler->meldung;
}

}  // namespace
