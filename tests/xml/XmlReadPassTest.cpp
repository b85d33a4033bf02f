/*
 * Checks the single pass that reads many values out of an XML text. A tree of queries goes in, and
 * a result set comes out in which each query's index gives its values, raw spans, namespaces and
 * nested sets, together with an error code and text. Values are spans into the caller's text and
 * are decoded on access, so that text has to outlive the result. A pass may end early, at a limit
 * or a stop path, and a context lets a later pass go on from there. The tests also fix the error
 * messages word for word.
 */
#include "utility/xml/XmlReadPass.h"
#include "utility/xml/XmlReaderContext.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <sstream>
#include <stdexcept>

namespace {

using namespace xarc::util::xml;

// Runs one pass without a context. The result points into xml, so a caller that reads values
// afterwards must keep the string alive and not pass a temporary.
XmlResultSet read(const std::string& xml, const XmlQuery& root, const std::string& stopPath = "",
                  const std::string& encoding = "") {
    XmlResultSet result;
    readXmlValues(result, xml.data(), xml.size(), root, stopPath, nullptr, encoding);
    return result;
}

// The position in the list becomes the index under which the result answers. A limit of -1 in
// these queries means no limit.
XmlQuery rootWith(std::initializer_list<XmlQuery> queries) {
    XmlQuery root = XmlQuery::root();
    for (const XmlQuery& q : queries) {
        root.addSubQuery(q);
    }
    return root;
}

// The marker keeps a missing value apart from an empty one.
std::string raw(const XmlResultSet& result, std::size_t i) {
    const char* data = nullptr;
    std::size_t length = 0;
    return result.getRawValue(i, data, length) ? std::string(data, length) : "<none>";
}

TEST(XmlReadPass, ElementAttributeAndRawContent) {
    const std::string xml = "<a x=\"1\"><b>t</b><b/></a>";
    const XmlResultSet result =
        read(xml, rootWith({XmlQuery("/a/b", -1), XmlQuery("/a/@x", -1), XmlQuery("/a", -1)}));
    ASSERT_FALSE(result.hasError()) << result.getErrorText();
    // The empty element b counts as a value with empty text, so there are two.
    EXPECT_EQ(result.getValues(0), (std::vector<std::string>{"t", ""}));
    EXPECT_EQ(result.getValue(1), "1");
    EXPECT_EQ(raw(result, 2), "<b>t</b><b/>");
}

TEST(XmlReadPass, IndexSelectsOneSibling) {
    const std::string xml = "<a><b>1</b><c/><b>2</b><b>3</b></a>";
    // The index counts siblings of the same name, so c between them does not matter and b[2] holds
    // "2". A path without a leading slash starts at the root as well.
    const XmlResultSet result = read(xml, rootWith({XmlQuery("/a/b[2]", -1), XmlQuery("a/b", -1)}));
    EXPECT_EQ(result.getValues(0), (std::vector<std::string>{"2"}));
    EXPECT_EQ(result.getValues(1), (std::vector<std::string>{"1", "2", "3"}));
}

TEST(XmlReadPass, DescendantStepsReachAnyDepth) {
    const std::string xml = "<r><e><p>1</p><n><p>2</p></n></e><p>3</p></r>";
    // Sub-query paths are relative to the element of their parent: "p" finds a child of n, while
    // "//p" finds p at any depth below e.
    XmlQuery nested("//n", -1);
    nested.addSubQuery(XmlQuery("p", -1));
    XmlQuery below("/r/e", -1);
    below.addSubQuery(XmlQuery("//p", -1));
    const XmlResultSet result =
        read(xml, rootWith({XmlQuery("//p", -1), XmlQuery("/r/e//p", -1), nested, below}));
    ASSERT_FALSE(result.hasError()) << result.getErrorText();
    // Values come in document order, whatever their depth.
    EXPECT_EQ(result.getValues(0), (std::vector<std::string>{"1", "2", "3"}));
    EXPECT_EQ(result.getValues(1), (std::vector<std::string>{"1", "2"}));
    // Each occurrence of a query with sub-queries has its own result set, so one n gives one set.
    ASSERT_EQ(result.getResultSets(2).size(), 1u);
    EXPECT_EQ(result.getResultSets(2)[0].getValues(0), (std::vector<std::string>{"2"}));
    ASSERT_EQ(result.getResultSets(3).size(), 1u);
    EXPECT_EQ(result.getResultSets(3)[0].getValues(0), (std::vector<std::string>{"1", "2"}));
}

TEST(XmlReadPass, ValuesStaySpansAndDecodeOnAccess) {
    const std::string xml = "<a v=\"x &amp; y\"><b>1 &lt; 2<![CDATA[ &amp; ]]></b></a>";
    const XmlResultSet result = read(xml, rootWith({XmlQuery("/a/@v", -1), XmlQuery("/a/b", -1)}));
    EXPECT_EQ(raw(result, 0), "x &amp; y");
    EXPECT_EQ(result.getValue(0), "x & y");
    // The raw span keeps the CDATA markers. Decoding resolves &lt; outside the section but takes
    // the section's content literally, so &amp; survives there.
    EXPECT_EQ(raw(result, 1), "1 &lt; 2<![CDATA[ &amp; ]]>");
    EXPECT_EQ(result.getValue(1), "1 < 2 &amp; ");
    const char* data = nullptr;
    std::size_t length = 0;
    ASSERT_TRUE(result.getRawValue(1, data, length));
    // Both ends lie within the input, so the raw value is a view and not a copy.
    EXPECT_GE(data, xml.data());
    EXPECT_LE(data + length, xml.data() + xml.size());
}

// A tree without descendant steps carries its matches from element to
// element; one descendant step anywhere makes the pass match every value
// anew. Both must lay out the same values and occurrences.
TEST(XmlReadPass, BothWaysOfMatchingAgree) {
    const auto tree = [](bool withDescendant) {
        XmlQuery inner("n/m", -1);
        inner.addSubQuery(XmlQuery("v", -1));
        inner.addSubQuery(XmlQuery("@k", -1));
        XmlQuery record("/r/e", -1);
        record.addSubQuery(XmlQuery("@id", -1));
        record.addSubQuery(XmlQuery("p", -1));
        record.addSubQuery(XmlQuery("q/@x", -1));
        record.addSubQuery(inner);
        XmlQuery root =
            rootWith({record, XmlQuery("/r/e[2]/p", -1), XmlQuery("/r/@a", -1), XmlQuery("r", -1)});
        if (withDescendant) {
            // This query matches nothing in the documents. It only switches the way of matching,
            // and being added last it leaves the indices 0 to 3 unchanged.
            root.addSubQuery(XmlQuery("//never", -1));
        }
        return root;
    };
    // A std::function is used because the lambda has to call itself for nested sets. The recursion
    // ends where a query has no result sets.
    const std::function<void(const XmlResultSet&, const XmlResultSet&, const std::string&)> same =
        [&](const XmlResultSet& a, const XmlResultSet& b, const std::string& where) {
            // Four fits the queries of the root and of the record. The innermost query has just
            // two, so the getters are also asked for indices beyond them and must answer alike in
            // both results.
            for (std::size_t i = 0; i < 4; ++i) {
                EXPECT_EQ(a.getValues(i), b.getValues(i)) << where << i;
                EXPECT_EQ(a.getNamespaces(i), b.getNamespaces(i)) << where << i;
                const std::vector<XmlResultSet> sa = a.getResultSets(i);
                const std::vector<XmlResultSet> sb = b.getResultSets(i);
                ASSERT_EQ(sa.size(), sb.size()) << where << i;
                for (std::size_t k = 0; k < sa.size(); ++k) {
                    same(sa[k], sb[k], where + std::to_string(i) + "/" + std::to_string(k) + ":");
                }
            }
        };
    // The documents cover repeated and empty records, an e below x that "/r/e" must not take,
    // prefixed names with their declarations, and a p inside q that is no child of the record.
    for (const char* xml : {
             "<r a=\"1\"><e id=\"x\"><p>1</p><q x=\"2\"/><n><m k=\"3\"><v>4</v></m><m><v>5</v></m></n></e>"
             "<e><p>6</p><p>7</p></e><e id=\"y\"/><x><e><p>8</p></e></x></r>",
             "<r xmlns:s=\"u\"><s:e s:id=\"1\"><s:p xmlns:t=\"w\">2</s:p></s:e><e><n><m/></n></e></r>",
             "<r><e><n><m><v>1</v></m></n><p>2</p></e><e><q x=\"3\"><p>no</p></q></e></r>",
         }) {
        // A named copy is needed here because both results keep pointing into it.
        const std::string doc = xml;
        const XmlResultSet carried = read(doc, tree(false));
        const XmlResultSet anew = read(doc, tree(true));
        ASSERT_FALSE(carried.hasError()) << carried.getErrorText();
        same(carried, anew, doc + ": ");
    }
}

// A sub-query with no steps of its own names its parent's element again;
// its sub-queries are found below it like any other.
TEST(XmlReadPass, SubQueryWithoutStepsOfItsOwn) {
    XmlQuery same("/", -1);
    same.addSubQuery(XmlQuery("p", -1));
    XmlQuery record("/r/e", -1);
    record.addSubQuery(same);
    const std::string xml = "<r><e><p>1</p></e><e><p>2</p></e></r>";
    const XmlResultSet result = read(xml, XmlQuery::rootOf(record));
    const std::vector<XmlResultSet> records = result.getResultSets(0);
    ASSERT_EQ(records.size(), 2u);
    for (std::size_t k = 0; k < records.size(); ++k) {
        // The step-less query gives a nested set and no value of its own. The p values are read
        // one level further down, and each record must see only its own.
        EXPECT_FALSE(records[k].hasValue(0));
        EXPECT_EQ(records[k].getResultSet(0).getValue(0), std::to_string(k + 1));
    }
}

// Attribute values are cut from the raw start tag, whatever separates them.
TEST(XmlReadPass, AttributesAreFoundAcrossLinesAndQuotes) {
    // The attributes are separated by line breaks and tabs, one has spaces around the equals sign,
    // and one value holds both ">" and the other kind of quote, neither of which may end it. The
    // prefixed p:w is found by its local name w.
    const std::string xml =
        "<r>\n  <!-- c --><a\nx=\"1\"\n\ty='2'\r\n z = \"a>b'c\" p:w=\"4\" xmlns:p=\"u\"/></r>";
    const XmlResultSet result =
        read(xml, rootWith({XmlQuery("/r/a/@x", -1), XmlQuery("/r/a/@y", -1), XmlQuery("/r/a/@z", -1),
                            XmlQuery("/r/a/@w", -1), XmlQuery("/r/a", -1)}));
    ASSERT_FALSE(result.hasError()) << result.getErrorText();
    EXPECT_EQ(result.getValue(0), "1");
    EXPECT_EQ(result.getValue(1), "2");
    EXPECT_EQ(result.getValue(2), "a>b'c");
    EXPECT_EQ(result.getValue(3), "4");
    const char* data = nullptr;
    std::size_t length = 0;
    // The extent starts at the element's own start tag, unlike the raw value, which holds the
    // content alone.
    ASSERT_TRUE(result.getExtent(4, 0, data, length));
    EXPECT_EQ(std::string(data, length).rfind("<a\nx=", 0), 0u);
}

TEST(XmlReadPass, NamespaceDeclarationsGoWithTheirElement) {
    const std::string xml = "<r xmlns:p=\"urn:p\"><p:e xmlns:q=\"urn:q\">v</p:e><e>w</e></r>";
    const XmlResultSet result = read(xml, rootWith({XmlQuery("/r/e", -1), XmlQuery("/r", -1)}));
    const std::vector<XmlNamespaceMap> namespaces = result.getNamespaces(0);
    ASSERT_EQ(namespaces.size(), 2u);
    // One map belongs to each value and lists what that element declares itself. The p declared on
    // r is not repeated for its children, so the second map is empty.
    EXPECT_EQ(namespaces[0], (XmlNamespaceMap{{"q", "urn:q"}}));
    EXPECT_TRUE(namespaces[1].empty());
    EXPECT_EQ(result.getNamespaces(1), (std::vector<XmlNamespaceMap>{{{"p", "urn:p"}}}));

    // Each value keeps the declarations of its own element.
    const std::string siblings = "<r><a xmlns:p=\"1\">x</a><a xmlns:p=\"2\" xmlns:q=\"3\">y</a><a>z</a></r>";
    // A query passed as the root itself answers at index 0. It has no limit given and takes all
    // three elements.
    const XmlResultSet each = read(siblings, XmlQuery("/r/a"));
    EXPECT_EQ(each.getNamespaces(0),
              (std::vector<XmlNamespaceMap>{{{"p", "1"}}, {{"p", "2"}, {"q", "3"}}, {}}));
}

// The pass completes inside the start tag of an empty element whose end
// follows in the same token.
TEST(XmlReadPass, AttributeCompletingThePassOnAnEmptyElement) {
    EXPECT_EQ(readXmlValue("<a xmlns=\"u\" x=\"1\"/>", "/a/@x"), "1");
    EXPECT_EQ(readXmlValue("<a xmlns:p=\"u\" p:x=\"2\"><b/></a>", "/a/@x"), "2");
}

TEST(XmlReadPass, FiniteLimitsStopThePassEarly) {
    // The element broken is never closed, so the text is malformed after the second b. With a
    // limit of 1 the pass ends at the first b and never gets that far.
    const std::string xml = "<a><b>1</b><b>2</b><broken></a>";
    const XmlResultSet limited = read(xml, rootWith({XmlQuery("/a/b", 1)}));
    EXPECT_FALSE(limited.hasError()) << limited.getErrorText();
    EXPECT_EQ(limited.getValues(0), (std::vector<std::string>{"1"}));

    const XmlResultSet whole = read(xml, rootWith({XmlQuery("/a/b", -1)}));
    EXPECT_EQ(whole.getErrorCode(), XmlResultSet::NotWellFormed);
    // rfind with position 0 tests for a prefix. The column and the parser's own message are left
    // open on purpose of the comparison, which fixes just the text around them.
    EXPECT_EQ(whole.getErrorText().rfind("Fehler beim Einlesen der XML-Daten in Zeile 1 Spalte ", 0), 0u)
        << whole.getErrorText();
    EXPECT_NE(whole.getErrorText().find(". Nachricht: \""), std::string::npos);
    // Values read before the error remain available beside the error code.
    EXPECT_EQ(whole.getValues(0), (std::vector<std::string>{"1", "2"}));
}

TEST(XmlReadPass, StopPathEndsThePassAtItsStartTag) {
    const std::string xml = "<a><b>1</b><s><b>x</b></s><b>2</b></a>";
    // The pass ends when s opens, so neither the b inside it nor the one after it is read. The
    // element a is still open at that point and therefore has no value.
    const XmlResultSet result = read(xml, rootWith({XmlQuery("/a/b", -1), XmlQuery("/a", -1)}), "/a/s");
    EXPECT_FALSE(result.hasError());
    EXPECT_EQ(result.getValues(0), (std::vector<std::string>{"1"}));
    EXPECT_FALSE(result.hasValue(1));
}

TEST(XmlReadPass, ContextResumesWhereThePassStopped) {
    const std::string xml = "<r><a>1</a><b>2</b><a>3</a></r>";
    // The context carries the reading position and the open elements between passes. The same text
    // has to be passed again, since the second pass goes on in it.
    const std::unique_ptr<XmlReaderContext> context = XmlReaderContext::create();
    XmlResultSet first;
    readXmlValues(first, xml.data(), xml.size(), rootWith({XmlQuery("/r/a", 1)}), "", context.get());
    EXPECT_EQ(first.getValues(0), (std::vector<std::string>{"1"}));
    XmlResultSet second;
    readXmlValues(second, xml.data(), xml.size(), rootWith({XmlQuery("/r/a", -1), XmlQuery("/r/b", -1)}), "",
                  context.get());
    EXPECT_FALSE(second.hasError()) << second.getErrorText();
    // The first a was used up by the first pass. The queries may differ from pass to pass, and
    // "/r/a" still matches although the start tag of r was read earlier.
    EXPECT_EQ(second.getValues(0), (std::vector<std::string>{"3"}));
    EXPECT_EQ(second.getValues(1), (std::vector<std::string>{"2"}));
    // The second pass had no limit and ran to the end, so nothing is left.
    EXPECT_FALSE(context->moreToParse);
}

TEST(XmlReadPass, NoResumeAfterAFailedPass) {
    const std::string xml = "<r><a>1</a><b></r>";
    const std::unique_ptr<XmlReaderContext> context = XmlReaderContext::create();
    XmlResultSet first;
    readXmlValues(first, xml.data(), xml.size(), rootWith({XmlQuery("/r/a", -1)}), "", context.get());
    EXPECT_EQ(first.getErrorCode(), XmlResultSet::NotWellFormed);
    XmlResultSet again;
    readXmlValues(again, xml.data(), xml.size(), rootWith({XmlQuery("/r/a", -1)}), "", context.get());
    // After a failure the context does not start over: the next pass reads nothing, and it reports
    // neither the old error nor a value.
    EXPECT_FALSE(again.hasError());
    EXPECT_FALSE(again.hasValue(0));
}

TEST(XmlReadPass, ChecksTheDeclaredEncoding) {
    struct Case {
        const char* declaration;
        const char* expected;
        std::uint32_t code;
        bool declared;
    };
    // The comparison ignores case and trailing white space in the expected name. A text that
    // declares no encoding passes, and the result tells whether there was a declaration.
    const Case cases[] = {
        {"", "UTF-8", XmlResultSet::NoError, false},
        {"<?xml version=\"1.0\"?>", "UTF-8", XmlResultSet::NoError, false},
        {"<?xml version=\"1.0\" encoding=\"utf-8\"?>", "UTF-8", XmlResultSet::NoError, true},
        {"<?xml version=\"1.0\" encoding=\"UTF-8\"?>", "UTF-8 \r\n", XmlResultSet::NoError, true},
        {"<?xml version=\"1.0\" encoding=\"ISO-8859-15\"?>", "", XmlResultSet::NoError, true},
        {"<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>", "UTF-8", XmlResultSet::WrongEncoding, true},
    };
    for (const Case& c : cases) {
        const std::string xml = std::string(c.declaration) + "<a>x</a>";
        const XmlResultSet result = read(xml, XmlQuery("/a"), "", c.expected);
        EXPECT_EQ(result.getErrorCode(), c.code) << c.declaration << ": " << result.getErrorText();
        EXPECT_EQ(result.isEncodingDeclared(), c.declared) << c.declaration;
        if (c.code == XmlResultSet::NoError) {
            EXPECT_EQ(result.getValue(0), "x") << c.declaration;
        }
    }
    const std::string xml = "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><a/>";
    const XmlResultSet wrong = read(xml, XmlQuery("/a"), "", "UTF-8");
    EXPECT_EQ(wrong.getErrorText(),
              "Falsches Encoding der XML-Daten: \"ISO-8859-1\". Erwartetes Encoding ist \"UTF-8\"");
    // A wrong encoding is reported in place of reading, so not even the empty a is found.
    EXPECT_FALSE(wrong.hasValue(0));
}

TEST(XmlReadPass, ParserFailureOutsideTheTextGivesCodeTwo) {
    const std::string xml = "<a>x</a>";
    // The text declares nothing that could conflict, so the unknown name fails in the parser and
    // not in the encoding check. The error has no line or column, because no place in the text is
    // at fault.
    const XmlResultSet result = read(xml, XmlQuery("/a"), "", "no-such-encoding");
    EXPECT_EQ(result.getErrorCode(), XmlResultSet::XercesError);
    EXPECT_EQ(result.getErrorText().rfind("Fehler beim Einlesen der XML-Daten. Code: ", 0), 0u)
        << result.getErrorText();
    EXPECT_NE(result.getErrorText().find(" Nachricht: \""), std::string::npos);
    EXPECT_FALSE(result.hasValue(0));
}

TEST(XmlReadPass, MalformedInputGivesCodeThree) {
    for (const char* xml : {"", "<a>", "<a></b>", "text", "<a x=1/>", "<a>&foo;</a>", "<a>&#0;</a>"}) {
        // The C string becomes a temporary that is gone after this statement. Only the error and
        // the absence of a value may be asked for below, not a value's text.
        const XmlResultSet result = read(xml, XmlQuery("/a"));
        EXPECT_FALSE(result.hasValue(0));
        EXPECT_EQ(result.getErrorCode(), XmlResultSet::NotWellFormed) << xml << ": " << result.getErrorText();
    }
}

// A root r holding v and then levels nested elements a; r is level 1.
std::string deepDocument(std::size_t levels) {
    std::string xml = "<r>\n<v>1</v>";
    for (std::size_t i = 0; i < levels; ++i) {
        xml += "<a>";
    }
    for (std::size_t i = 0; i < levels; ++i) {
        xml += "</a>";
    }
    return xml + "</r>";
}

TEST(XmlReadPass, AnElementBeyondTheDepthLimitIsAParseError) {
    const XmlQuery root = rootWith({XmlQuery("/r/v", -1), XmlQuery("/r", -1)});
    // 255 nested elements and r itself make 256 levels, the deepest document that is accepted.
    const std::string shallow = deepDocument(255);
    const XmlResultSet deepest = read(shallow, root);
    EXPECT_FALSE(deepest.hasError()) << deepest.getErrorText();
    EXPECT_TRUE(deepest.hasValue(1));

    // Refused at the start tag of the first element too deep, with the
    // values read before it.
    const std::string refused =
        "Fehler beim Einlesen der XML-Daten in Zeile 2 Spalte " + std::to_string(9 + 3 * 256) +
        ". Nachricht: \"Die XML-Daten sind tiefer als 256 Ebenen verschachtelt; sie werden nicht verarbeitet\"";
    // One level too many and a far deeper document give the same place, so reading stops at the
    // first refused tag and does not depend on how much follows.
    for (const std::size_t levels : {std::size_t{256}, std::size_t{100000}}) {
        const std::string xml = deepDocument(levels);
        const XmlResultSet result = read(xml, root);
        EXPECT_EQ(result.getErrorCode(), XmlResultSet::NotWellFormed) << levels;
        EXPECT_EQ(result.getErrorText(), refused) << levels;
        EXPECT_EQ(result.getValues(0), (std::vector<std::string>{"1"})) << levels;
        // r was still open when the pass ended, so it has no value.
        EXPECT_FALSE(result.hasValue(1)) << levels;
    }

    // A resumed pass knows the place too.
    const std::string xml = deepDocument(256);
    const std::unique_ptr<XmlReaderContext> context = XmlReaderContext::create();
    XmlResultSet first;
    // The limit of 1 ends this pass at v, before the nesting starts, so no error shows yet. The
    // second pass must still count r as open and know its line and column to give the same
    // message.
    readXmlValues(first, xml.data(), xml.size(), rootWith({XmlQuery("/r/v", 1)}), "", context.get());
    EXPECT_FALSE(first.hasError()) << first.getErrorText();
    XmlResultSet resumed;
    readXmlValues(resumed, xml.data(), xml.size(), rootWith({XmlQuery("/r", -1)}), "", context.get());
    EXPECT_EQ(resumed.getErrorText(), refused);
}

TEST(XmlReadPass, SingleValueReaders) {
    const std::string xml = "<a><b>x &amp; y</b><b>z</b></a>";
    // Just the first match is returned, although a second b follows.
    EXPECT_EQ(readXmlValue(xml, "/a/b"), "x & y");
    EXPECT_EQ(readXmlRawValue(xml, "/a/b"), "x &amp; y");
    // A missing value is not an error and gives an empty string. Only a failed read throws.
    EXPECT_EQ(readXmlValue(xml, "/a/c"), "");
    try {
        // Neither element is closed. The message puts the path in front of the pass's own error
        // text.
        readXmlValue("<a><b>", "/a/b");
        FAIL() << "no exception";
    } catch (const std::runtime_error& e) {
        EXPECT_EQ(
            std::string(e.what()).rfind("Fehler beim Lesen der XML-Daten (XPath: /a/b): Fehler beim Einlesen "
                                        "der XML-Daten in Zeile ",
                                        0),
            0u)
            << e.what();
    }
    try {
        // D800 in hexadecimal is 55296, a surrogate, which XML does not allow as a character. The
        // message names entity decoding and gives no line or column, unlike the case above.
        readXmlValue("<a><b><!--&#xD800;--></b></a>", "/a/b");
        FAIL() << "no exception";
    } catch (const std::runtime_error& e) {
        EXPECT_EQ(std::string(e.what()),
                  "Fehler beim Lesen der XML-Daten (XPath: /a/b): Fehler beim Aufloesen "
                  "einer XML-Entitaet: Zeichen #55296 nicht zulaessig bei ");
    }
}

// Documents that would make the parser expand or fetch entities are refused
// before anything is expanded or opened.
class XmlRefusedInput : public testing::TestWithParam<const char*> {
protected:
    // Loads a test document and replaces the first occurrence of each mark with the full path of a
    // file in the data directory. The document then refers to a file by a usable path, so a
    // refusal is not mistaken for a wrong path. A document without marks is returned unchanged.
    static std::string fixture(const std::string& name) {
        // The literals are joined at compile time, so the macro must itself be a string literal.
        const std::string dir = XARC_TEST_DATA_DIR "/xml/";
        std::ifstream in(dir + name, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        std::string xml = text.str();
        for (const auto& [mark, file] :
             {std::pair{"@SECRET@", "secret.txt"}, std::pair{"@DTD@", "external.dtd"}}) {
            const std::size_t at = xml.find(mark);
            if (at != std::string::npos) {
                xml.replace(at, std::string(mark).size(), dir + file);
            }
        }
        return xml;
    }
};

TEST_P(XmlRefusedInput, GivesCodeFourAndNoValue) {
    const std::string xml = fixture(GetParam());
    // A file that cannot be opened gives an empty text, which would fail later with a different
    // error code. This check names the real cause first.
    ASSERT_FALSE(xml.empty());
    const XmlResultSet result = read(xml, rootWith({XmlQuery("/a/b", -1), XmlQuery("/a", -1)}));
    // The refusal has its own code, apart from malformed text, and a fixed message that is the
    // same for all fixtures.
    EXPECT_EQ(result.getErrorCode(), XmlResultSet::HandlerError) << result.getErrorText();
    EXPECT_EQ(result.getErrorText(),
              "Die XML-Daten enthalten eine Dokumenttyp-Deklaration mit externem Bezeichner oder mit "
              "Deklarationen; sie werden nicht verarbeitet");
    EXPECT_FALSE(result.hasValue(0));
    EXPECT_FALSE(result.hasValue(1));
}

// Each file name becomes a test of its own, so one accepted document does not hide the outcome of
// the others.
INSTANTIATE_TEST_SUITE_P(Fixtures, XmlRefusedInput,
                         testing::Values("entity-bomb.xml", "external-entity.xml.in", "external-dtd.xml.in"));

TEST(XmlReadPass, PlainDoctypeIsAccepted) {
    EXPECT_EQ(readXmlValue("<!DOCTYPE a><a><b>x</b></a>", "/a/b"), "x");
    // An internal subset that holds only a comment declares nothing and is accepted too.
    EXPECT_EQ(readXmlValue("<!DOCTYPE a [ <!-- nothing declared --> ]><a><b>x</b></a>", "/a/b"), "x");
}

}  // namespace
