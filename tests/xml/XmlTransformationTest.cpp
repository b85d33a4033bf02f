#include "utility/xml/XmlTransformation.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

using namespace xarc::util::xml;

TEST(XmlTransformation, ReplacesContentsAndKeepsEverythingElse) {
    struct Case {
        const char* input;
        const char* xpath;
        const char* text;
        const char* output;
    };
    const Case cases[] = {
        {"<?xml version=\"1.0\"?>\n<!-- c --><a x=\"1\">\n <b>old</b>\n</a>", "/a/b", "new",
         "<?xml version=\"1.0\"?>\n<!-- c --><a x=\"1\">\n <b>new</b>\n</a>"},
        {"<a><p:b xmlns:p=\"u\"/></a>", "/a/b", "new", "<a><p:b xmlns:p=\"u\">new</p:b></a>"},
        {"<a><b  /></a>", "/a/b", "", "<a><b  /></a>"},
        {"<a><b></b></a>", "/a/b", "new", "<a><b>new</b></a>"},
        {"<a><b>1</b><b>2<c/></b><b>3</b></a>", "/a/b", "x", "<a><b>x</b><b>x</b><b>x</b></a>"},
        {"<a><b>1</b></a>", "/a/c", "x", "<a><b>1</b></a>"},
        {"<a><b>1</b></a>", "/a/b", "<i>&amp;</i>", "<a><b>&lt;i&gt;&amp;amp;&lt;/i&gt;</b></a>"},
        {"<a b=\"1\"/>", "/a/@b", "x", "<a b=\"1\"/>"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(transformXml(c.input, c.xpath, c.text), c.output) << c.input;
    }
}

TEST(XmlTransformation, RecordsWhereEachReplacementLanded) {
    const std::string xml = "<a><b>1</b><b/><b>3</b></a>";
    TransformationTable table;
    table.addText("/a/b", "new");
    std::string output;
    XmlResultSet result;
    transformXmlValues(result, xml.data(), xml.size(), XmlQuery("/a/b"), &table, &output, "", nullptr, "");
    ASSERT_FALSE(result.hasError());
    EXPECT_EQ(result.getValues(0), (std::vector<std::string>{"1", "", "3"}));
    const std::vector<TransformationPosition> positions = table.getPositions("/a/b");
    ASSERT_EQ(positions.size(), 3u);
    for (const TransformationPosition& p : positions) {
        EXPECT_EQ(output.substr(p.start, p.length), "new");
    }
    EXPECT_TRUE(table.getPositions(1).empty());
}

TEST(XmlTransformation, FunctionsSeeTheOldContent) {
    struct Upper : ITransformationFunction {
        void transform(std::string& out, const std::string& old) override { out = "[" + old + "]"; }
    } upper;
    const std::string xml = "<a><b>x<c/></b></a>";
    TransformationTable table;
    table.add("/a/b", &upper);
    std::string output;
    XmlResultSet result;
    transformXmlValues(result, xml.data(), xml.size(), XmlQuery::root(), &table, &output, "", nullptr, "");
    EXPECT_EQ(output, "<a><b>[x&lt;c/&gt;]</b></a>");
}

TEST(XmlTransformation, MalformedInputThrows) {
    try {
        transformXml("<a><b>1</b>", "/a/b", "x");
        FAIL() << "no exception";
    } catch (const std::runtime_error& e) {
        EXPECT_EQ(
            std::string(e.what()).rfind("Fehler beim Transformieren der XML-Daten (XPath: /a/b): Fehler beim "
                                        "Einlesen der XML-Daten in Zeile ",
                                        0),
            0u)
            << e.what();
    }
}

}  // namespace
