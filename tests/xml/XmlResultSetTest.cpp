/*
 * Checks how a tree of queries turns an XML text into a result set that is asked by index or by
 * path. A query's position under its parent becomes its index in the results, so the order of the
 * addSubQuery calls fixes the numbers used in the tests. The fixture reads one small document
 * before each of its tests, which then probe nested sets, absent values, decoding failures and
 * extents. Extents point into the text that was read, so that text has to outlive them.
 */
#include "utility/xml/XmlQuery.h"
#include "utility/xml/XmlReadPass.h"
#include "utility/xml/XmlResultSet.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

using namespace xarc::util::xml;

// The two-argument constructor makes a plain node, while rootOf and the one-argument constructor
// put the path one level below a root query.
TEST(XmlQuery, SubQueriesAreNumberedInOrder) {
    XmlQuery node("/a", -1);
    EXPECT_EQ(node.addSubQuery(XmlQuery("b", 1)), 0u);
    EXPECT_EQ(node.addSubQuery(XmlQuery("c", 1)), 1u);
    EXPECT_EQ(node.addSubQuery(XmlQuery("d", 1)), 2u);
    const XmlQuery root = XmlQuery::rootOf(node);
    EXPECT_EQ(root.getPath(), "/");
    EXPECT_EQ(root.getLimit(), -1);
    ASSERT_EQ(root.getSubQueries().size(), 1u);
    EXPECT_EQ(root.getSubQueries()[0].getSubQueries().size(), 3u);
    const XmlQuery single("/x/y");
    ASSERT_EQ(single.getSubQueries().size(), 1u);
    EXPECT_EQ(single.getSubQueries()[0].getPath(), "/x/y");
    EXPECT_EQ(XmlQuery().getLimit(), 0);
}

class XmlResultSetTest : public testing::Test {
protected:
    // Resulting indices: /r/e is 0, with p as 0 and q as 1 inside it, /r/missing is 1 and /r/bad
    // is 2. If the assertion fails here, the test body does not run.
    void SetUp() override {
        XmlQuery entry("/r/e", -1);
        entry.addSubQuery(XmlQuery("p", -1));
        entry.addSubQuery(XmlQuery("q", -1));
        XmlQuery root = XmlQuery::root();
        root.addSubQuery(entry);
        root.addSubQuery(XmlQuery("/r/missing", -1));
        root.addSubQuery(XmlQuery("/r/bad", -1));
        readXmlValues(result, xml.data(), xml.size(), root);
        ASSERT_FALSE(result.hasError()) << result.getErrorText();
    }

    // The second e has no q. The comment in bad holds a numeric reference without digits, which
    // reading accepts and decoding refuses.
    const std::string xml =
        "<r><e><p>1</p><q>a</q></e><e><p>2</p></e><e><p>3</p><q>c</q></e><bad><!-- &#; --></bad></r>";
    XmlResultSet result;
};

TEST_F(XmlResultSetTest, GivesOneNestedSetPerOccurrence) {
    const std::vector<XmlResultSet> entries = result.getResultSets(0);
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[0].getValue(0), "1");
    EXPECT_EQ(entries[0].getValue("q"), "a");
    EXPECT_EQ(entries[1].getValue(0), "2");
    // The absent q keeps its index, so the "c" of the third e does not move up into this set.
    EXPECT_FALSE(entries[1].hasValue(1));
    EXPECT_EQ(entries[1].getValue(1), "");
    EXPECT_EQ(entries[2].getValue(1), "c");
    EXPECT_EQ(entries[2].getQueryPath(1), "q");
    EXPECT_EQ(result.getResultSets("/r/e").size(), 3u);
    EXPECT_EQ(result.getResultSet(0).getValue(0), "1");
    EXPECT_EQ(result.getValueCount("/r/e"), 3u);
}

TEST_F(XmlResultSetTest, BadIndicesGiveEmptyAnswers) {
    const char* data = nullptr;
    std::size_t length = 0;
    EXPECT_FALSE(result.hasValue(7));
    EXPECT_EQ(result.getValue(7), "");
    EXPECT_TRUE(result.getValues(7).empty());
    EXPECT_FALSE(result.getRawValue(7, data, length));
    EXPECT_TRUE(result.getRawValues("nope").empty());
    // Three occurrences make 0 to 2 valid; 3 is the first one past the end.
    EXPECT_FALSE(result.getExtent(0, 3, data, length));
    EXPECT_TRUE(result.getNamespaces(7).empty());
    EXPECT_EQ(result.getValueCount("nope"), 0u);
    EXPECT_TRUE(result.getResultSets(1).empty());
    // Unlike the accessors above, the path lookup throws on a bad index.
    EXPECT_THROW(result.getQueryPath(7), std::out_of_range);
}

TEST_F(XmlResultSetTest, MissingOccurrenceGivesCodeFive) {
    // Index 1 is a query that matched nothing, index 9 is no query; both give the same error set.
    for (const XmlResultSet& missing : {result.getResultSet(1), result.getResultSet(9)}) {
        EXPECT_EQ(missing.getErrorCode(), XmlResultSet::NoResults);
        EXPECT_EQ(missing.getErrorText(), "No results");
    }
}

TEST_F(XmlResultSetTest, DecodingFailureNamesThePath) {
    try {
        // The read in SetUp reported no error, so the failure surfaces only when the value is
        // fetched.
        result.getValue(2);
        FAIL() << "no exception";
    } catch (const XmlResultSet::ParseException& e) {
        EXPECT_EQ(e.getQueryPath(), "/r/bad");
    }
    try {
        result.getValue("/r/bad");
        FAIL() << "no exception";
    } catch (const XmlResultSet::ParseException& e) {
        EXPECT_EQ(e.getQueryPath(), "/r/bad");
    }
    EXPECT_THROW(result.getValues(2), XmlResultSet::ParseException);
}

TEST_F(XmlResultSetTest, ExtentsCoverTheWholeElement) {
    const char* data = nullptr;
    std::size_t length = 0;
    ASSERT_TRUE(result.getExtent(0, 1, data, length));
    EXPECT_EQ(std::string(data, length), "<e><p>2</p></e>");
}

// An element's extent runs from its start tag to the end of its end tag,
// whatever precedes the tag in its token; an attribute's is {start of input, 0}.
TEST(XmlResultSet, ExtentsOfEachKindOfValue) {
    const std::string xml = "<r>\n <a x=\"1\">t</a> <!-- c --><b/><c\n  y='>'/><d></d ></r>";
    // The position in this list is also the query index, because the loop below adds the queries
    // in the same order.
    const std::vector<std::pair<const char*, const char*>> cases = {
        {"/r/a", "<a x=\"1\">t</a>"}, {"/r/b", "<b/>"}, {"/r/c", "<c\n  y='>'/>"},
        {"/r/d", "<d></d >"},         {"/r/a/@x", ""},  {"/r/c/@y", ""},
    };
    XmlQuery root = XmlQuery::root();
    for (const auto& c : cases) {
        root.addSubQuery(XmlQuery(c.first, -1));
    }
    XmlResultSet result;
    readXmlValues(result, xml.data(), xml.size(), root);
    ASSERT_FALSE(result.hasError()) << result.getErrorText();
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const char* data = nullptr;
        std::size_t length = 0;
        // Attributes succeed too, with length 0; false is the answer for an absent occurrence.
        ASSERT_TRUE(result.getExtent(i, 0, data, length)) << cases[i].first;
        EXPECT_EQ(std::string(data, length), cases[i].second) << cases[i].first;
        if (length == 0) {
            EXPECT_EQ(data, xml.data()) << cases[i].first;
        }
    }
}

TEST(XmlResultSet, UnknownEncodingGivesCodeOne) {
    // The constructor does not throw on an unknown encoding but leaves a set that carries the
    // error.
    const XmlResultSet result(std::vector<XmlResultRecord>(), "no-such-encoding", true);
    EXPECT_EQ(result.getErrorCode(), XmlResultSet::WrongEncoding);
    EXPECT_EQ(result.getErrorText(), "Konnte Transcoder fuer \"no-such-encoding\" nicht initialisieren");
    EXPECT_TRUE(result.isEncodingDeclared());
}

}  // namespace
