/*
 * Checks parsing, printing, editing and matching of the small path language used to address XML
 * nodes. Text becomes a list of steps, each with a kind, a name and perhaps an index; printing
 * turns the steps back into normal form, and matching walks a pattern's steps along a path's
 * steps. The result of a match says whether the path ends where the pattern does, goes on below
 * it, or does not fit.
 */
#include "utility/xml/XPath.h"

#include <gtest/gtest.h>
#include <boost/lexical_cast.hpp>

namespace {

using xarc::util::xml::XPath;
using xarc::util::xml::XPathMatch;
using xarc::util::xml::XPathStep;
using xarc::util::xml::XPathStepKind;

TEST(XPath, ParsesStepsOfEachKind) {
    const XPath path("//X[1]/@id");
    // The leading "//" is a step of its own, followed by X with index 1 and the attribute, which
    // has no index.
    ASSERT_EQ(path.size(), 3u);
    EXPECT_EQ(path[0].kind, XPathStepKind::Descendant);
    EXPECT_EQ(path[1].name, "X");
    EXPECT_EQ(path[1].index, 1u);
    EXPECT_EQ(path[2].kind, XPathStepKind::Attribute);
    EXPECT_EQ(path[2].name, "id");
    EXPECT_EQ(path[2].index, XPathStep::kNoIndex);
}

TEST(XPath, PrintsWhatItParses) {
    struct Case {
        const char* text;
        const char* printed;
        std::size_t steps;
    };
    // Printing adds a missing leading slash and drops a trailing one as well as any text after the
    // closing bracket. "/" and the empty text both have no steps.
    const Case cases[] = {
        {"/", "", 0},
        {"", "", 0},
        {"/a[2]/@id", "/a[2]/@id", 2},
        {"a/b", "/a/b", 2},
        {"a/", "/a", 1},
        {"a[1", "/a[1", 1},
        {"SemantischerIndex/@name", "/SemantischerIndex/@name", 2},
        {"/X[1]/Y", "/X[1]/Y", 2},
        {"a[3]tail", "/a[3]", 1},
    };
    for (const Case& c : cases) {
        const XPath path(c.text);
        EXPECT_EQ(path.size(), c.steps) << c.text;
        EXPECT_EQ(path.toString(), c.printed) << c.text;
    }
}

TEST(XPath, RejectsAnIndexThatIsNoInt) {
    // The constructor itself throws, for an empty index as well.
    EXPECT_THROW(XPath("a[x]"), boost::bad_lexical_cast);
    EXPECT_THROW(XPath("a[]"), boost::bad_lexical_cast);
}

TEST(XPath, AppendAndRemoveLastKeepThePath) {
    XPath path;
    path.append("Sarvek", 1, XPathStepKind::Element);
    path.append("DatenTeil", 2, XPathStepKind::Element);
    path.removeLast();
    path.append("TransferHeader", 1, XPathStepKind::Element);
    path.append("id", XPathStep::kNoIndex, XPathStepKind::Attribute);
    EXPECT_EQ(path.toString(), "/Sarvek[1]/TransferHeader[1]/@id");
    // The copy must have its own steps: two are removed from the path afterwards, and the copy
    // still prints all three.
    const XPath copy = path;
    path.removeLast();
    path.removeLast();
    EXPECT_EQ(copy.toString(), "/Sarvek[1]/TransferHeader[1]/@id");
    EXPECT_EQ(path.toString(), "/Sarvek[1]");
    EXPECT_EQ(XPath::concat(path, XPath("b/@c")).toString(), "/Sarvek[1]/b/@c");
}

TEST(XPath, MatchesPatterns) {
    struct Case {
        const char* pattern;
        const char* path;
        XPathMatch expected;
    };
    // A step without an index fits any index, so "/a/b" matches "/a[3]/b[1]", while "/a[2]" does
    // not fit "/a[1]". "//" may skip no element at all, as in "//b" on "/b". In the last row the
    // first "//" skips b and the second skips d.
    const Case cases[] = {
        {"/a/b", "/a[3]/b[1]", XPathMatch::Exact},
        {"/a", "/a/b", XPathMatch::Below},
        {"/a/b", "/a", XPathMatch::NoMatch},
        {"//b", "/a/x/b", XPathMatch::Exact},
        {"//b", "/b", XPathMatch::Exact},
        {"//b", "/a/b/c", XPathMatch::Below},
        {"/a//", "/a", XPathMatch::NoMatch},
        {"/a[2]", "/a[1]", XPathMatch::NoMatch},
        {"/a/@b", "/a/b", XPathMatch::NoMatch},
        {"/A", "/a", XPathMatch::NoMatch},
        {"/", "/a", XPathMatch::Below},
        {"/", "/", XPathMatch::Exact},
        {"/a//c//e", "/a/b/c/d/e", XPathMatch::Exact},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(XPath::match(XPath(c.pattern), XPath(c.path)), c.expected) << c.pattern << " ~ " << c.path;
    }
    EXPECT_TRUE(XPath::matchesFully(XPath("/a/b"), XPath("/a[1]/b[2]")));
}

// Many descendant steps against a deep path: the naive recursion would take
// an exponential number of steps here.
TEST(XPath, MatchesManyDescendantStepsOnADeepPath) {
    // Both have 30 x steps, so the pattern uses up each x of the path. With "/z" added it fails on
    // y; without it, y is left over and the path lies below the pattern.
    std::string pattern;
    std::string path;
    for (int i = 0; i < 30; ++i) {
        pattern += "//x";
        path += "/x";
    }
    path += "/y";
    EXPECT_EQ(XPath::match(XPath(pattern + "/z"), XPath(path)), XPathMatch::NoMatch);
    EXPECT_EQ(XPath::match(XPath(pattern), XPath(path)), XPathMatch::Below);
}

}  // namespace
