#include <algorithm>
#include <cstdint>
#include <iterator>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "framework/XPathMapping.h"
#include "framework/XPathMappingTree.h"
#include "framework/XPathPattern.h"
#include "tests/framework/HostFixture.h"

using namespace xarc::zuv2;

namespace {

// The path-based and the tree-based look-up of one concrete XPath.
struct Lookup {
    const std::string* feld = nullptr;
    std::vector<int> indices;
    std::uint32_t rang = 0;
};

Lookup byPath(const XPathMapping& mapping, const std::string& concreteXPath) {
    XPathPattern concrete;
    EXPECT_TRUE(scanXPath(concreteXPath, concrete.path, concrete.indices)) << concreteXPath;
    Lookup result;
    result.feld = mapping.findFeld(concreteXPath, concrete, result.indices, result.rang);
    return result;
}

// Walks the tree step by step, as the request reader does.
Lookup byTree(const XPathMapping& mapping, const std::string& concreteXPath) {
    XPathPattern concrete;
    EXPECT_TRUE(scanXPath(concreteXPath, concrete.path, concrete.indices)) << concreteXPath;
    const XPathMappingTree& tree = mapping.tree();
    XPathMappingTree::Node node = XPathMappingTree::kRoot;
    const std::string& path = concrete.path;
    for (std::size_t pos = 0; pos < path.size();) {
        const std::size_t next = std::min(path.find('/', pos + 1), path.size());
        node = tree.child(node, tree.stepId(path.substr(pos + 1, next - pos - 1)));
        pos = next;
    }
    Lookup result;
    if (tree.target(node) != XPathMappingTree::kNone) {
        result.feld = mapping.findFeld(node, concrete.indices, result.indices, result.rang);
    }
    return result;
}

class XPathMappingTreeTest : public HostFixture {
protected:
    void SetUp() override {
        HostFixture::SetUp();
        const std::pair<const char*, const char*> paare[] = {
            {"/S[1]/N[*]/Abholung[1]", "/Abholung/Exists"},
            {"/S[1]/N[*]/Abholung[1]/@idnr", "/Abholung/IdNr"},
            {"/S[1]/N[*]/Abholung[1]/Von[%2]", "/Abholung/Von"},
            {"/S[1]/N[%1]/Liste[*]/Eintrag[%2]", "/Liste/Eintrag"},
            {"/S[1]/N[*]/Anfrage[2]/@von", "/Anfrage/Von"},
            {"/S[1]/Kopf[1]", "/Kopf"},
        };
        ASSERT_TRUE(mapping.addMappings(paare, std::size(paare)));
    }

    XPathMapping mapping;
};

TEST_F(XPathMappingTreeTest, FindsWhatThePathLookUpFinds) {
    for (const std::string xpath : {
             "/S[1]/N[3]/Abholung[1]",
             "/S[1]/N[3]/Abholung[1]/@idnr",
             "/S[1]/N[3]/Abholung[1]/Von[7]",
             "/S[1]/N[4]/Liste[2]/Eintrag[5]",
             "/S[1]/N[1]/Anfrage[2]/@von",
             "/S[1]/Kopf[1]",
             // A fixed index that differs.
             "/S[2]/N[1]/Abholung[1]",
             "/S[1]/N[1]/Anfrage[1]/@von",
             // Prefixes of mapped paths and paths beside them.
             "/S[1]",
             "/S[1]/N[1]",
             "/S[1]/N[1]/Liste[1]",
             "/S[1]/N[1]/Abholung[1]/@von",
             "/S[1]/N[1]/Abholung[1]/idnr[1]",
             "/S[1]/N[1]/Abholung[1]/Von[1]/Tag[1]",
             "/N[1]/Abholung[1]",
             "/X[1]",
         }) {
        const Lookup expected = byPath(mapping, xpath);
        const Lookup actual = byTree(mapping, xpath);
        EXPECT_EQ(actual.feld, expected.feld) << xpath;
        if (expected.feld != nullptr && actual.feld != nullptr) {
            EXPECT_EQ(actual.indices, expected.indices) << xpath;
            EXPECT_EQ(actual.rang, expected.rang) << xpath;
        }
    }
}

TEST_F(XPathMappingTreeTest, ACopyHasItsOwnTreeWithTheSameAnswers) {
    const std::string xpath = "/S[1]/N[4]/Liste[2]/Eintrag[5]";
    auto copy = std::make_unique<XPathMapping>(mapping);
    const Lookup fromCopy = byTree(*copy, xpath);
    ASSERT_NE(fromCopy.feld, nullptr);
    EXPECT_EQ(*fromCopy.feld, "/Liste/Eintrag");
    EXPECT_EQ(fromCopy.indices, (std::vector<int>{4, 5}));
    const Lookup fromSource = byTree(mapping, xpath);
    copy.reset();
    ASSERT_NE(fromSource.feld, nullptr);
    EXPECT_EQ(*fromSource.feld, "/Liste/Eintrag");
    EXPECT_EQ(fromSource.rang, fromCopy.rang);
}

TEST_F(XPathMappingTreeTest, PlacesFollowTheFieldNamesAlsoWithoutACopy) {
    // In byte order of the field names, counted from 1, after every pair added.
    const std::vector<std::pair<std::string, std::uint32_t>> erwartet = {
        {"/S[1]/N[1]/Abholung[1]", 1},
        {"/S[1]/N[1]/Abholung[1]/@idnr", 2},
        {"/S[1]/N[1]/Abholung[1]/Von[1]", 3},
        {"/S[1]/N[1]/Anfrage[2]/@von", 4},
        {"/S[1]/Kopf[1]", 5},
        {"/S[1]/N[1]/Liste[1]/Eintrag[1]", 6},
    };
    for (const auto& [xpath, rang] : erwartet) {
        EXPECT_EQ(byTree(mapping, xpath).rang, rang) << xpath;
    }
    ASSERT_TRUE(mapping.addMapping("/S[1]/A[1]", "/AAA"));
    EXPECT_EQ(byTree(mapping, "/S[1]/A[1]").rang, 1u);
    EXPECT_EQ(byTree(mapping, "/S[1]/Kopf[1]").rang, 6u);
}

TEST(XPathMappingTree, StepsOfElementsAndAttributesAreApart) {
    XPathMappingTree tree;
    tree.add("/A/B/@c", 7);
    tree.add("/A/c", 8);
    const XPathMappingTree::Node a = tree.child(XPathMappingTree::kRoot, tree.stepId("A"));
    const XPathMappingTree::Node b = tree.child(a, tree.stepId("B"));
    EXPECT_EQ(tree.target(tree.child(b, tree.stepId("@c"))), 7u);
    EXPECT_EQ(tree.child(b, tree.stepId("c")), XPathMappingTree::kNone);
    EXPECT_EQ(tree.target(tree.child(a, tree.stepId("c"))), 8u);
    EXPECT_EQ(tree.target(a), XPathMappingTree::kNone);
    EXPECT_EQ(tree.stepId("D"), XPathMappingTree::kNone);
    EXPECT_EQ(tree.child(XPathMappingTree::kNone, tree.stepId("A")), XPathMappingTree::kNone);
    tree.clear();
    EXPECT_EQ(tree.stepId("A"), XPathMappingTree::kNone);
}

}  // namespace
