/*
 * Drives the stream writer event by event and compares the text it appends to a string, then feeds
 * written documents to the read pass. A start tag stays open after writeStartElement or
 * writeEmptyElement so that attributes can still join it, and the next event completes it. The
 * writer tracks the open elements, which is how it indents, closes what is left at the end of the
 * document and refuses events that have no element to act on.
 */
#include "utility/xml/XmlReadPass.h"
#include "utility/xml/XmlStreamWriter.h"

#include <gtest/gtest.h>

namespace {

using namespace xarc::util::xml;

class XmlStreamWriterTest : public testing::Test {
protected:
    // Declared before flat, which is given its address: members are built in this order and
    // destroyed in reverse, so the string exists for as long as the writer does.
    std::string out;
    XmlStreamWriter flat{&out, "UTF-8", false};
};

// The line break comes before a tag, not after it, so nothing follows </R>. A text element stays
// on one line because added white space would become part of its value.
TEST(XmlStreamWriter, IndentsWithCrLfAndTabs) {
    for (const bool indent : {true, false}) {
        std::string out;
        XmlStreamWriter writer(&out, "UTF-8", indent);
        writer.writeStartDocument();
        writer.writeStartElement("R");
        writer.writeTextElement("A", "x");
        writer.writeStartElement("B");
        writer.writeEmptyElement("C");
        writer.writeEndElement();
        writer.writeEndElement();
        const std::string expected =
            indent ? "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<R>\r\n\t<A>x</A>\r\n"
                     "\t<B>\r\n\t\t<C/>\r\n\t</B>\r\n</R>"
                   : "<?xml version=\"1.0\" encoding=\"UTF-8\"?><R><A>x</A><B><C/></B></R>";
        EXPECT_EQ(out, expected);
    }
}

// An element that is started and ended gives <a></a>, while an empty one, or a text element with
// empty text, gives the short form. The attribute k still lands in e because its "/>" is held back
// until the next event.
TEST_F(XmlStreamWriterTest, ClosesTagsLazily) {
    flat.writeStartElement("r");
    flat.writeStartElement("a");
    flat.writeEndElement();
    flat.writeEmptyElement("e");
    flat.writeAttribute("k", "v");
    flat.writeTextElement("t", "");
    flat.writeTextElementIfNotEmpty("u", "");
    flat.writeEndDocument();
    EXPECT_EQ(out, "<r><a></a><e k=\"v\"/><t/></r>");
}

// Double quotes are escaped just in attribute values, which they delimit; in character data they
// stay as they are, as do single quotes inside the attribute.
TEST_F(XmlStreamWriterTest, EscapesTextAndAttributeValues) {
    flat.writeStartElement("a");
    flat.writeAttribute("v", "\"x\" & <y> 'z'");
    flat.writeCharacters("\"q\" & <b>");
    flat.writeEndElement();
    EXPECT_EQ(out, "<a v=\"&quot;x&quot; &amp; &lt;y&gt; 'z'\">\"q\" &amp; &lt;b&gt;</a>");
}

// Names are looked up by URI: urn:p yields the prefix p, and urn:d, being the default, yields
// none. Closing a does not cause the declaration to be repeated on later elements.
TEST_F(XmlStreamWriterTest, DeclaresTheDefaultNamespaceOnTheFirstElementOnly) {
    flat.setDefaultNamespace("urn:d");
    flat.setPrefix("p", "urn:p");
    flat.writeEmptyElement("a");
    flat.writeStartElement("urn:p", "b");
    flat.writeAttribute("urn:p", "c", "1");
    flat.writeStartElement("urn:d", "d");
    flat.writeEndDocument();
    EXPECT_EQ(out, "<a xmlns=\"urn:d\"/><p:b p:c=\"1\"><d></d></p:b>");
}

TEST_F(XmlStreamWriterTest, RefusesEventsOutOfPlace) {
    struct Case {
        // Lambdas without captures convert to this plain function pointer.
        void (*event)(XmlStreamWriter&);
        const char* message;
    };
    const Case cases[] = {
        {[](XmlStreamWriter& w) { w.writeAttribute("a", "1"); },
         "Kann Attribut nicht schreiben, weil kein aktuelles Element vorhanden ist"},
        {[](XmlStreamWriter& w) {
             w.writeStartElement("a");
             // Text completes the start tag, so the attribute comes too late although a is still
             // open.
             w.writeCharacters("x");
             w.writeAttribute("b", "1");
         },
         "Kann Attribut nicht schreiben, weil kein aktuelles Element vorhanden ist"},
        {[](XmlStreamWriter& w) { w.writeEndElement(); },
         "Fehler beim schreiben eines Elementendes: Es gibt kein offenes Element."},
        {[](XmlStreamWriter& w) { w.writeStartElement("urn:unknown", "a"); }, "Namensraum nicht gefunden"},
    };
    for (const Case& c : cases) {
        std::string text;
        // A fresh writer per case keeps elements left open by one case out of the next.
        XmlStreamWriter writer(&text, "UTF-8", false);
        try {
            c.event(writer);
            // ADD_FAILURE lets the loop go on, where FAIL would leave the test at the first miss.
            ADD_FAILURE() << "no exception, expected " << c.message;
        } catch (const XmlStreamWriterException& e) {
            EXPECT_EQ(std::string(e.what()), c.message);
        }
    }
    // Ending a document with nothing open is allowed and writes nothing, unlike writeEndElement.
    flat.writeEndDocument();
    EXPECT_EQ(out, "");
}

// A comment never holds "--" and never ends with "-", whatever its text.
TEST_F(XmlStreamWriterTest, CommentsStayWellFormed) {
    for (const std::string text : {"a-->b", "--", "x-", "---", "a - b", ""}) {
        std::string doc;
        XmlStreamWriter writer(&doc, "UTF-8", false);
        writer.writeStartElement("r");
        writer.writeComment(text);
        writer.writeEndElement();
        // Cuts off "<r><!--" in front and "--></r>" at the back, 7 characters each, leaving the
        // comment's own text.
        const std::string body = doc.substr(7, doc.size() - 7 - 7);
        EXPECT_EQ(body.find("--"), std::string::npos) << doc;
        EXPECT_TRUE(body.empty() || body.back() != '-') << doc;
        XmlResultSet result;
        readXmlValues(result, doc.data(), doc.size(), XmlQuery("/r"));
        EXPECT_FALSE(result.hasError()) << doc << ": " << result.getErrorText();
    }
}

TEST_F(XmlStreamWriterTest, SplitsCDataAndEscapesProcessingInstructions) {
    flat.writeStartElement("r");
    // The "]]>" in the text would end the section early, so it is split after "]]": the first
    // section holds "a]]", the second ">b", and together they read as the original text.
    flat.writeCData("a]]>b");
    // Here "?>" would end the instruction, so its ">" is written as a reference.
    flat.writeProcessingInstruction("pi", "x ?> y");
    flat.writeProcessingInstruction("solo");
    flat.writeDTD("r");
    flat.writeRaw("<raw/>");
    flat.writeEndElement();
    EXPECT_EQ(out, "<r><![CDATA[a]]]]><![CDATA[>b]]><?pi x ?&gt; y?><?solo?><!DOCTYPE r><raw/></r>");
}

// What the writer produces, the read pass gives back per occurrence.
TEST(XmlStreamWriter, RoundTripsThroughTheReadPass) {
    std::string doc;
    XmlStreamWriter writer(&doc, "UTF-8", true);
    writer.setDefaultNamespace("urn:test");
    writer.writeStartDocument();
    writer.writeStartElement("Liste");
    // The second record has no text, so its Text element is not written; the third mixes markup
    // characters with a three-byte UTF-8 character.
    const std::vector<std::pair<std::string, std::string>> records = {
        {"1", "a & b"}, {"2", ""}, {"3", "<c> \"d\" \xE2\x82\xAC"}};
    for (const auto& [id, text] : records) {
        writer.writeStartElement("Eintrag");
        writer.writeAttribute("id", id);
        writer.writeTextElement("Id", id);
        writer.writeTextElementIfNotEmpty("Text", text);
        writer.writeEndElement();
    }
    writer.writeEndDocument();

    XmlQuery entry("/Liste/Eintrag", -1);
    entry.addSubQuery(XmlQuery("@id", -1));
    entry.addSubQuery(XmlQuery("Id", -1));
    entry.addSubQuery(XmlQuery("Text", -1));
    XmlResultSet result;
    readXmlValues(result, doc.data(), doc.size(), XmlQuery::rootOf(entry), "", nullptr, "UTF-8");
    ASSERT_FALSE(result.hasError()) << result.getErrorText();
    EXPECT_TRUE(result.isEncodingDeclared());
    const std::vector<XmlResultSet> sets = result.getResultSets(0);
    // Must stop the test on a mismatch, since the loop below indexes sets by record number.
    ASSERT_EQ(sets.size(), records.size());
    for (std::size_t k = 0; k < records.size(); ++k) {
        EXPECT_EQ(sets[k].getValue(0), records[k].first);
        EXPECT_EQ(sets[k].getValue(1), records[k].first);
        // For the second record the value is absent and reads as "", which equals the empty text
        // put in.
        EXPECT_EQ(sets[k].getValue(2), records[k].second);
    }
}

}  // namespace
