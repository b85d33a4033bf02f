#include "utility/xml/XmlReadPass.h"
#include "utility/xml/XmlReaderContext.h"

#include <gtest/gtest.h>

namespace {

using namespace xarc::util::xml;

XmlResultSet read(const std::string& xml, const XmlQuery& root, const std::string& stopPath = "",
                  const std::string& encoding = "")
{
    XmlResultSet result;
    readXmlValues(result, xml.data(), xml.size(), root, stopPath, nullptr, encoding);
    return result;
}

TEST(XmlReadPass, ElementAttributeAndRawContent)
{
    const std::string xml = "<a x=\"1\"><b>t</b><b/></a>";
    XmlQuery root = XmlQuery::root();
    root.addSubQuery(XmlQuery("/a/b", -1));
    root.addSubQuery(XmlQuery("/a/@x", -1));
    root.addSubQuery(XmlQuery("/a", -1));
    const XmlResultSet result = read(xml, root);
    ASSERT_FALSE(result.hasError()) << result.getErrorText();
    EXPECT_EQ(result.getValues(0), (std::vector<std::string>{"t", ""}));
    EXPECT_EQ(result.getValue(1), "1");
    const char* data = nullptr;
    std::size_t length = 0;
    ASSERT_TRUE(result.getRawValue(2, data, length));
    EXPECT_EQ(std::string(data, length), "<b>t</b><b/>");
}

} // namespace
