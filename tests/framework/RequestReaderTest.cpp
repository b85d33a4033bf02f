/*
 * Feeds request XML through XPathReader::readSarvekData and checks what arrives: the block list,
 * the excerpt of the original bytes, log lines, progress calls and the return code. The fixture's
 * read() puts each text into a new request and keeps it, so liste() and the excerpt checks see the
 * latest read. Envelope faults and encodings run as parameterised suites over case structs; the
 * other tests build their documents in place. The log lives outside the request, so tests that
 * check it after several reads reset it in between.
 */
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "framework/ResultCode.h"
#include "framework/XPathReader.h"
#include "framework/ZUVNutzdatenListe.h"
#include "host/FactoryFunctions.h"
#include "tests/framework/HostFixture.h"
#include "tests/framework/RequestReaderTestSupport.h"
#include "xarcapi/StandInObjects.h"

using namespace xarc::zuv2;
using requestdoc::block;
using requestdoc::document;
using requestdoc::wert;

namespace {

class RequestReaderTest : public HostFixture {
protected:
    void SetUp() override {
        HostFixture::SetUp();
        requestdoc::addPayloadMapping(mapping);
    }

    // Replaces the request of an earlier call, which also ends the life of the blocks and excerpt
    // taken from it. The reader exists for this one call. With sammeldaten false, a second block
    // in the document is a fault.
    int read(const std::string& xml, bool sammeldaten = true) {
        vorgang = std::make_unique<xarcapi::Vorgang>(xml);
        XPathReader reader(&host, sammeldaten);
        return reader.readSarvekData(vorgang.get(), &mapping);
    }

    // Needs a request whose list has the expected type, since the cast result is dereferenced
    // unchecked. A read that fails still leaves a list, holding the blocks completed before the
    // fault, so this also works after an error code.
    ZUVNutzdatenListe& liste() { return *dynamic_cast<ZUVNutzdatenListe*>(vorgang->getNutzdaten()); }

    // True if a line of that level contains the part anywhere, so a positive check does not fix
    // the whole line.
    static bool logged(int level, const std::string& part) {
        auto lines = linesAt(level);
        return std::any_of(lines.begin(), lines.end(),
                           [&](const std::string& l) { return l.find(part) != std::string::npos; });
    }

    xarcapi::HostObjekt host;
    XPathMapping mapping;
    std::unique_ptr<xarcapi::Vorgang> vorgang;
};

TEST_F(RequestReaderTest, ReadsHeaderMappedAndUnmappedValuesOfEachBlock) {
    // Mixes what the mapping knows with what it does not: a second Fingerprint, the attributes
    // name and max, a leaf holding two blanks, white space between elements, and an xsi attribute
    // that must not count as data.
    const std::string payload =
        "<Fingerprint name=\"ab\" xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
        "xsi:schemaLocation=\"urn:x y.xsd\">Zmlu</Fingerprint>"
        "<Anfrage von=\"20240101\" max=\"5\"><Id>a</Id><Id>b</Id> \n<Leer>  </Leer></Anfrage>"
        "<Fingerprint>zwei</Fingerprint>";
    ASSERT_EQ(read(document(block("T1", payload) + block("T2"))), 0);
    ASSERT_EQ(liste().size(), 2u);
    const ZUVDaten& b1 = *liste().at(0);
    EXPECT_EQ(b1.getNutzdatenTicket(), "T1");
    EXPECT_EQ(b1.getNutzdatenHeaderVersion(), "11");
    EXPECT_EQ(b1.getNutzdatenVersion(), "12");
    EXPECT_EQ(b1.getEmpfaengerId(), "F");
    EXPECT_EQ(b1.getEmpfaenger(), "9198");
    EXPECT_EQ(b1.getProduktName(), "Produkt");
    EXPECT_EQ(b1.getProduktVersion(), "1.0");
    EXPECT_EQ(b1.getDatenLieferant(), "Lieferant");

    EXPECT_EQ(wert(b1, "/Fingerprint"), "Zmlu");
    EXPECT_EQ(wert(b1, "/Anfrage/Von"), "20240101");
    EXPECT_EQ(wert(b1, "/Anfrage/Id", {1, 1}), "a");
    // The indices run from the inside out: {2, 1} is the second Id of the first Anfrage.
    EXPECT_EQ(wert(b1, "/Anfrage/Id", {2, 1}), "b");
    // A mapped container is stored with the text behind its last child.
    EXPECT_EQ(wert(b1, "/Anfrage/Exists"), "");
    // wert() gives an empty string for an absent field as well, so only hasFeld shows that this
    // empty value was stored.
    EXPECT_TRUE(b1.hasFeld(xarc::zuv2::ZUVIdentifier("/Anfrage/Exists", {1, 1})));
    const std::string p = "/Sarvek[1]/DatenTeil[1]/Nutzdatenblock[1]/Nutzdaten[1]/Datenabholung[1]";
    // Unmapped: the attribute and the blank leaf are kept under their XPath,
    // the blank text of a container with children is not.
    EXPECT_EQ(wert(b1, p + "/Anfrage[1]/@max"), "5");
    EXPECT_EQ(wert(b1, p + "/Anfrage[1]/Leer[1]"), "  ");
    EXPECT_EQ(wert(b1, p + "/Fingerprint[1]/@name"), "ab");
    // The mapping binds the first Fingerprint only.
    EXPECT_EQ(wert(b1, p + "/Fingerprint[2]"), "zwei");
    // Five mapped fields (Fingerprint, Von, two Id and Exists) and four under their XPath (@max,
    // Leer, @name and the second Fingerprint) make nine. The count catches a stray field that the
    // empty results below could not tell from a missing one.
    EXPECT_EQ(b1.getAnzahlFelder(), 9u);
    EXPECT_EQ(wert(b1, p), "");
    // Neither the version nor xsi attributes are field values.
    EXPECT_EQ(wert(b1, p + "/@version"), "");
    EXPECT_EQ(wert(b1, p + "/Fingerprint[1]/@schemaLocation"), "");
    EXPECT_TRUE(logged(1, "Unbekanntes Attribut \"" + p + "/Anfrage[1]/@max\" in Zeile "));
    EXPECT_TRUE(logged(1, "Unbekanntes Feld \"" + p + "/Anfrage[1]/Leer[1]\" in Zeile "));
    EXPECT_TRUE(logged(1, "Es liegt kein Mapping fuer den XPath \"" + p + "/Anfrage[1]/@max\" vor"));
    // The line about a missing mapping appears for @max but not here, because Fingerprint does
    // have a mapping, just none that reaches the second one.
    EXPECT_FALSE(logged(1, "Es liegt kein Mapping fuer den XPath \"" + p + "/Fingerprint[2]\""));

    const ZUVDaten& b2 = *liste().at(1);
    EXPECT_EQ(b2.getNutzdatenTicket(), "T2");
    EXPECT_EQ(wert(b2, "/Anfrage/Bis"), "20240630");
    EXPECT_TRUE(logged(2, "Das Einlesen der SarvekDaten war erfolgreich."));
}

// Unknown attributes and elements in the header cost one warning each and are skipped, while the
// known values beside them are still stored: Empfaenger keeps its id although typ is unknown.
TEST_F(RequestReaderTest, HeaderDeviationsAreWarningsAndTheReadGoesOn) {
    const std::string bloecke =
        "<Nutzdatenblock><NutzdatenHeader version=\"11\" art=\"x\"><NutzdatenTicket>T1</NutzdatenTicket>"
        "<Empfaenger id=\"F\" typ=\"y\">1</Empfaenger><Sonstiges a=\"1\">z</Sonstiges>"
        "<Hersteller><Marke>m</Marke></Hersteller></NutzdatenHeader>"
        "<Nutzdaten><Datenabholung version=\"12\"/></Nutzdaten></Nutzdatenblock>";
    ASSERT_EQ(read(document(bloecke)), 0);
    EXPECT_TRUE(logged(3,
                       "xarc::zuv2::XPathReaderHandler::readNutzdatenheaderAttribute: Unerwartetes "
                       "Attribut: art in Nutzdatenheader"));
    EXPECT_TRUE(
        logged(3, "readNutzdatenheaderElementAttribute: Unerwartetes Attribut: typ im Element: Empfaenger"));
    EXPECT_TRUE(logged(3, "readNutzdatenheaderElementAttribute: Unerwartetes Element: Sonstiges"));
    EXPECT_TRUE(logged(3, "readNutzdatenheaderWert: Unerwartetes Element: Sonstiges in Nutzdatenheader"));
    EXPECT_TRUE(logged(3, "readHerstellerWert: Unerwartetes Element: Marke in Hersteller"));
    // Every warning carries the position.
    for (const auto& line : linesAt(3)) {
        EXPECT_EQ(line.rfind("Zeile 2 (Spalte ", 0), 0u) << line;
    }
    EXPECT_EQ(liste().at(0)->getEmpfaengerId(), "F");
}

struct EnvelopeFault {
    const char* name;
    std::string bloecke;
    bool sammeldaten;
    int code;
    // A part of the first error line. Where it starts with a closing bracket, it also pins the
    // message to the place right behind the position.
    std::string message;
    // Blocks whose end was reached before the fault. They stay in the list even though the read
    // fails.
    std::size_t bloeckeGelesen;
};

class RequestReaderFaultTest : public RequestReaderTest,
                               public ::testing::WithParamInterface<EnvelopeFault> {};

TEST_P(RequestReaderFaultTest, EndsWithCodeMessageAndTheCompletedBlocks) {
    const EnvelopeFault& f = GetParam();
    const std::string xml = document(f.bloecke);
    EXPECT_EQ(read(xml, f.sammeldaten), f.code);
    EXPECT_EQ(liste().size(), f.bloeckeGelesen);
    // A failed read sets no excerpt, not even for the blocks that were completed.
    EXPECT_FALSE(vorgang->hasAusschnitt());
    auto errors = linesAt(4);
    // Exactly two error lines: first the position and the cause, then the summary with the code.
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_EQ(errors[0].rfind("xarc::zuv2::XPathReader::readXml: Zeile 2 (Spalte ", 0), 0u) << errors[0];
    EXPECT_NE(errors[0].find(f.message), std::string::npos) << errors[0];
    EXPECT_EQ(errors[1],
              "Das Einlesen der SarvekDaten ist fehlgeschlagen. Fehlercode: " + std::to_string(f.code));
}

// Parts for envelopes with doubled or nested elements, where a whole block() would not do.
const std::string kHeader = "<NutzdatenHeader><NutzdatenTicket>T</NutzdatenTicket></NutzdatenHeader>";
const std::string kNutzdaten = "<Nutzdaten><Datenabholung version=\"12\"/></Nutzdaten>";

// A second Nutzdaten and a second block without Sammeldaten have codes of their own; the other
// faults share 610301006. For the document that is not well-formed only the separator is compared,
// as the rest is the parser's wording. The name field becomes part of the test name, so it must be
// unique and consist of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Envelope, RequestReaderFaultTest,
    ::testing::Values(
        EnvelopeFault{
            "SecondBlockWithoutSammeldaten", block("T1") + block("T2"), false, 610301110,
            "): Mehr als ein Nutzdatenblock gefunden. Sammeldaten sind bei dieser Datenart nicht erlaubt.",
            1},
        EnvelopeFault{"TwoNutzdaten",
                      "<Nutzdatenblock>" + kHeader + kNutzdaten + kNutzdaten + "</Nutzdatenblock>", true,
                      610301109,
                      "): xarc::zuv2::XPathReaderHandler::elementCheck: Zu viele Elemente: Nutzdaten", 0},
        EnvelopeFault{"TwoHeaders", "<Nutzdatenblock>" + kHeader + kHeader + kNutzdaten + "</Nutzdatenblock>",
                      true, 610301006, "elementCheck: Zu viele Elemente: NutzdatenHeader", 0},
        EnvelopeFault{"NestedBlock",
                      block("T1") + "<Nutzdatenblock>" + kHeader + block("T3") + "</Nutzdatenblock>", true,
                      610301006, "elementCheck: Element Nutzdatenblock darf nicht verschachtelt werden", 1},
        EnvelopeFault{
            "TwoHerstellerInOneHeader",
            "<Nutzdatenblock><NutzdatenHeader><Hersteller/><Hersteller/></NutzdatenHeader></Nutzdatenblock>",
            true, 610301006, "elementCheck: Zu viele Elemente: Hersteller", 0},
        EnvelopeFault{"NotWellFormed", block("T1") + "<Nutzdatenblock><NutzdatenHeader></Nutzdatenblock>",
                      true, 610301006, ") : ", 1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RequestReaderTest, TheLogLineOfAFaultNamesItsLineAndColumn) {
    const std::string xml =
        "<Sarvek>\n<DatenTeil>\n<Nutzdatenblock>\n<NutzdatenHeader/>\n<Nutzdaten/>\n"
        "<Nutzdaten/>\n</Nutzdatenblock>\n</DatenTeil>\n</Sarvek>";
    EXPECT_EQ(read(xml), 610301109);
    EXPECT_EQ(linesAt(4).at(0),
              "xarc::zuv2::XPathReader::readXml: Zeile 6 (Spalte 13): "
              "xarc::zuv2::XPathReaderHandler::elementCheck: Zu viele Elemente: Nutzdaten");
}

// The excerpt runs from the end of the DatenTeil start tag to the end of
// the last Nutzdatenblock end tag, in bytes of the document as given.
struct ExcerptCase {
    const char* name;
    std::string xml;
};

// Adds the parameter to the request fixture, so read() and the log helpers serve this suite too.
class RequestReaderExcerptTest : public RequestReaderTest,
                                 public ::testing::WithParamInterface<ExcerptCase> {};

TEST_P(RequestReaderExcerptTest, IsTheByteExactStretchOfTheBlocks) {
    const std::string& xml = GetParam().xml;
    ASSERT_EQ(read(xml), 0);
    // The expected range is searched in the document as given, before any decoding. White space
    // between the DatenTeil tag and the first block belongs to the excerpt; what follows the last
    // block does not.
    const std::size_t start = xml.find("<DatenTeil>") + std::string("<DatenTeil>").size();
    const std::size_t end = xml.rfind("</Nutzdatenblock>") + std::string("</Nutzdatenblock>").size();
    ASSERT_TRUE(vorgang->hasAusschnitt());
    // The excerpt points into the request's own text and is no copy, so it is valid only while the
    // request keeps that text.
    EXPECT_EQ(vorgang->ausschnitt().anfang, vorgang->getXml().data() + start);
    EXPECT_EQ(vorgang->ausschnittText(), xml.substr(start, end - start));
}

// XML parsers turn CR LF into a single LF. Offsets counted in the parsed text would fall one byte
// short per line, which the CrLf case makes visible.
std::string crlf(std::string text) {
    std::string out;
    for (char c : text) {
        out += c == '\n' ? std::string("\r\n") : std::string(1, c);
    }
    return out;
}

// Each case after Plain makes byte offsets differ from character counts: line ends of two bytes, a
// three-byte mark at the start, characters of two to four bytes, and a one-byte encoding whose
// letters grow when converted to UTF-8. Some literals are split before an e because a hex escape
// takes in all hex digits that follow, and e is one.
INSTANTIATE_TEST_SUITE_P(
    Encodings, RequestReaderExcerptTest,
    ::testing::Values(
        ExcerptCase{"Plain", document(block("T1") + block("T2"))},
        ExcerptCase{"CrLf", crlf("<?xml version=\"1.0\"?>\n<Sarvek>\n<TransferHeader>\n</TransferHeader>\n"
                                 "<DatenTeil>\n" +
                                 block("T1") + "\n" + block("T2") + "\n</DatenTeil>\n</Sarvek>\n")},
        ExcerptCase{"ByteOrderMark", "\xEF\xBB\xBF" + document(block("T1"))},
        ExcerptCase{"ByteOrderMarkWithoutDeclaration",
                    "\xEF\xBB\xBF<Sarvek><DatenTeil>" + block("T1") + "</DatenTeil></Sarvek>"},
        ExcerptCase{"MultiByteUtf8", document(block("T\xC3\xA4") + block("T2"),
                                              "<Name>Gr\xC3\xBC\xC3\x9F"
                                              "e \xE2\x82\xAC \xF0\x9F\x98\x80</Name>")},
        ExcerptCase{"Latin9",
                    "<?xml version=\"1.0\" encoding=\"ISO-8859-15\"?>\n<Sarvek><TransferHeader>"
                    "<Name>Gr\xFC\xDF"
                    "e \xA4</Name></TransferHeader><DatenTeil>\r\n" +
                        block("T1", "<Anfrage von=\"\xE4\"/>") + "\r\n</DatenTeil></Sarvek>"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RequestReaderTest, Latin9TextsArriveAsUtf8) {
    const std::string xml = "<?xml version=\"1.0\" encoding=\"ISO-8859-15\"?><Sarvek><DatenTeil>" +
                            block("T1", "<Anfrage von=\"\xE4\xA4\"/>") + "</DatenTeil></Sarvek>";
    ASSERT_EQ(read(xml), 0);
    // Byte E4 is ä and becomes two bytes. Byte A4 is the euro sign in ISO-8859-15 but another
    // character in ISO-8859-1, so the result shows that the declared encoding was used.
    EXPECT_EQ(wert(*liste().at(0), "/Anfrage/Von"), "\xC3\xA4\xE2\x82\xAC");
}

// The excerpt starts at the DatenTeil tag, so without one there is no start. The block is still
// read and the code is 0; the excerpt is set but has length 0.
TEST_F(RequestReaderTest, ABlockOutsideADatenTeilGivesAnEmptyExcerptAndAWarning) {
    const std::string xml = "<Sarvek><TransferHeader/>" + block("T1") + "</Sarvek>";
    ASSERT_EQ(read(xml), 0);
    ASSERT_TRUE(vorgang->hasAusschnitt());
    EXPECT_EQ(vorgang->ausschnitt().laenge, 0u);
    EXPECT_TRUE(logged(3, "XML-Ausschnitt"));
    EXPECT_EQ(liste().size(), 1u);
}

TEST_F(RequestReaderTest, AListOnTheRequestIsReplacedWithOneWarning) {
    // Does without read(), which would create a new request and lose the list set here.
    vorgang = std::make_unique<xarcapi::Vorgang>(document(block("T1")));
    auto* alt = new ZUVNutzdatenListe();
    alt->add(std::make_unique<ZUVDaten>());
    alt->add(std::make_unique<ZUVDaten>());
    vorgang->setNutzdaten(alt);
    XPathReader reader(&host, true);
    ASSERT_EQ(reader.readSarvekData(vorgang.get(), &mapping), 0);
    // One block, not three: the old list is replaced, not extended. Its two blocks still cause
    // just one warning.
    EXPECT_EQ(liste().size(), 1u);
    EXPECT_EQ(linesAt(3), std::vector<std::string>{
                              "xarc::zuv2::XPathReader::readSarvekData: Der uebergebene Nutzdatenbereich ist "
                              "nicht leer, er wird vor dem Einlesen geloescht!"});
    EXPECT_EQ(linesAt(2).front(), "{{ Einstieg >>xarc::zuv2::XPathReader::readSarvekData<<");
    EXPECT_EQ(linesAt(2).back(), "}} Ausstieg >>xarc::zuv2::XPathReader::readSarvekData<<");
}

TEST_F(RequestReaderTest, ProgressRunsFromZeroToTheLengthAndIsOptional) {
    std::string payload = "<Anfrage>";
    for (int i = 0; i < 200; ++i) {
        payload += "<Id>i</Id>";
    }
    payload += "</Anfrage>";
    const std::string xml = document(block("T1", payload));
    ASSERT_EQ(read(xml), 0);
    auto calls = xarcapi::progressCalls();
    // The 200 Id elements and the few ends around them stay below 257 ends inside Nutzdaten, so
    // calls fall on the 1st and the 129th. With the opening and the closing call that makes four.
    ASSERT_EQ(calls.size(), 4u);
    EXPECT_EQ(calls.front().current, 0u);
    EXPECT_EQ(calls.front().total, xml.size());
    // Between them one call per 128 element ends inside Nutzdaten, from the
    // first end on, at the offset of the start tag read last.
    const std::size_t firstId = xml.find("<Id>") + 4;
    EXPECT_EQ(calls[1].current, firstId);
    // Each Id element has 10 bytes, so 128 of them move the offset on by 1280.
    EXPECT_EQ(calls[2].current, firstId + 128 * std::string("<Id>i</Id>").size());
    EXPECT_EQ(calls[2].total, xml.size());
    EXPECT_EQ(calls.back().current, xml.size());
    EXPECT_EQ(xarcapi::progressObjectsAlive(), 0);

    // Runs once with the factory switched off and once with a factory that returns null. The read
    // must succeed both times, without a progress call.
    for (bool givesNull : {false, true}) {
        xarcapi::resetAll();
        if (givesNull) {
            xarcapi::setFactoryGivesNull(xarc::plugin2::iface::ProgressFactoryId, true);
        } else {
            xarcapi::setFactoryEnabled(xarc::plugin2::iface::ProgressFactoryId, false);
        }
        EXPECT_EQ(read(xml), 0);
        EXPECT_TRUE(xarcapi::progressCalls().empty());
        EXPECT_EQ(liste().size(), 1u);
    }
}

// Nothing that a document type declaration could define reaches a field.
TEST_F(RequestReaderTest, DocumentTypeDeclarationsAndEntitiesAreRefused) {
    // The reference &e; sits in a mapped attribute, so a declaration that was honoured would put
    // its text into a field.
    const std::string body =
        "<Sarvek><DatenTeil>" + block("T1", "<Anfrage von=\"&e;\"/>") + "</DatenTeil></Sarvek>";
    for (const std::string& doctype :
         {std::string("<!DOCTYPE Sarvek [<!ENTITY e \"geheim\">]>"),
          std::string("<!DOCTYPE Sarvek SYSTEM \"file:///etc/passwd\">"),
          std::string("<!DOCTYPE Sarvek [<!ENTITY e SYSTEM \"file:///etc/hostname\">]>")}) {
        // Without this, the message of the previous declaration would satisfy the log check.
        xarcapi::resetAll();
        EXPECT_EQ(read("<?xml version=\"1.0\"?>" + doctype + body), 610301006) << doctype;
        EXPECT_EQ(liste().size(), 0u);
        // The refusal in our own words, not a parser message.
        EXPECT_TRUE(logged(4, "xarc::zuv2::XPathReader::readXml: Die XML-Daten ")) << doctype;
    }
}

TEST_F(RequestReaderTest, ControlCharactersOfParserMessagesAreEscapedInTheLog) {
    // Byte 01 is not allowed in XML 1.0, so the parser reports it behind the document. The raw
    // byte must not reach any log line.
    EXPECT_EQ(read(document(block("T1")) + "\x01"), 610301006);
    for (const auto& line : allLines()) {
        EXPECT_EQ(line.find('\x01'), std::string::npos);
    }
}

// Payload names that a concrete XPath cannot hold fail its syntax check.
TEST_F(RequestReaderTest, PayloadNamesOutsideTheXPathSyntaxGiveTheGeneralReadFailure) {
    const std::string p = "/Sarvek[1]/DatenTeil[1]/Nutzdatenblock[1]/Nutzdaten[1]/Datenabholung[1]";
    // Each pair holds a payload and the XPath that the error line names. A dot and a letter such
    // as Ä are legal in XML names, but the XPath check refuses them, for elements and attributes
    // alike. The fault falls inside the block, so the list stays empty.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"<Anfrage><Id.x>1</Id.x></Anfrage>", p + "/Anfrage[1]/Id.x[1]"},
        {"<Anfrage><\xC3\x84nderung>1</\xC3\x84nderung></Anfrage>", p + "/Anfrage[1]/\xC3\x84nderung[1]"},
        {"<Anfrage a.b=\"1\"/>", p + "/Anfrage[1]/@a.b"},
    };
    for (const auto& [payload, xpath] : cases) {
        xarcapi::resetAll();
        EXPECT_EQ(read(document(block("T1", payload))), 610301006) << payload;
        EXPECT_TRUE(logged(4, "): Ungueltiger XPath: " + xpath)) << payload;
        EXPECT_EQ(liste().size(), 0u);
    }
}

// levels nested elements around text, below the payload's first element.
std::string nested(std::size_t levels, const std::string& text) {
    // Opening tags, text and closing tags in equal number; with 0 levels just the text is left.
    std::string xml;
    for (std::size_t i = 0; i < levels; ++i) {
        xml += "<a>";
    }
    xml += text;
    for (std::size_t i = 0; i < levels; ++i) {
        xml += "</a>";
    }
    return xml;
}

// Sarvek, DatenTeil, Nutzdatenblock, Nutzdaten and Datenabholung lie above
// the payload.
constexpr std::size_t kEnvelopeDepth = 5;

TEST_F(RequestReaderTest, AnElementAtTheDepthLimitIsReadOneBelowItIsRefused) {
    // 256 less the 5 levels of the envelope leaves 251 nested elements, the innermost of them at
    // level 256.
    const std::size_t levels = 256 - kEnvelopeDepth;
    ASSERT_EQ(read(document(block("T1", nested(levels, "x")))), 0);
    std::string xpath = "/Sarvek[1]/DatenTeil[1]/Nutzdatenblock[1]/Nutzdaten[1]/Datenabholung[1]";
    for (std::size_t i = 0; i < levels; ++i) {
        xpath += "/a[1]";
    }
    EXPECT_EQ(wert(*liste().at(0), xpath), "x");

    // Refused at the start tag of the first element too deep, for any depth
    // beyond, before the block is complete.
    for (const std::size_t tooDeep : {levels + 1, std::size_t{100000}}) {
        xarcapi::resetAll();
        const std::string xml = document(block("T1", nested(tooDeep, "x")));
        EXPECT_EQ(read(xml), 610301006) << tooDeep;
        EXPECT_EQ(liste().size(), 0u);
        // Just behind that start tag, in the document's second line.
        const std::size_t column = xml.find(nested(tooDeep - levels, "x")) - xml.find('\n') + 3;
        // The search finds the first element beyond the limit, because only there do exactly the
        // remaining levels surround the text. Its distance from the line break is its column
        // counted from 1, and the 3 characters of the tag lead to the place behind it.
        EXPECT_EQ(linesAt(4).at(0),
                  "xarc::zuv2::XPathReader::readXml: Zeile 2 (Spalte " + std::to_string(column) +
                      "): Die XML-Daten sind tiefer als 256 Ebenen verschachtelt; sie werden "
                      "nicht verarbeitet")
            << tooDeep;
    }
}

// Positions are counted by local name, so x:Anfrage takes number 2 and the next Anfrage number 3.
// An attribute and a child of the same name keep separate paths, @max and max[1]. The mapped Von
// stays empty, since the first Anfrage has no von.
TEST_F(RequestReaderTest, ALocalNameCountsAlikeInEveryNamespaceAndAsAttributeOrElement) {
    const std::string payload =
        "<Anfrage max=\"5\"><max>6</max></Anfrage><x:Anfrage xmlns:x=\"urn:x\" von=\"20200101\"/>"
        "<Anfrage><von>7</von></Anfrage>";
    ASSERT_EQ(read(document(block("T1", payload))), 0);
    ASSERT_EQ(liste().size(), 1u);
    const ZUVDaten& b = *liste().at(0);
    const std::string p = "/Sarvek[1]/DatenTeil[1]/Nutzdatenblock[1]/Nutzdaten[1]/Datenabholung[1]";
    EXPECT_EQ(wert(b, p + "/Anfrage[1]/@max"), "5");
    EXPECT_EQ(wert(b, p + "/Anfrage[1]/max[1]"), "6");
    // The element of the other namespace is the second Anfrage, beyond the mapping.
    EXPECT_EQ(wert(b, p + "/Anfrage[2]/@von"), "20200101");
    EXPECT_EQ(wert(b, p + "/Anfrage[3]/von[1]"), "7");
    EXPECT_EQ(wert(b, "/Anfrage/Von"), "");
}

// Empty text is not a document and fails. A well-formed document with another root is no error; it
// has no Nutzdatenblock, so its Nutzdaten give no block.
TEST_F(RequestReaderTest, EmptyAndForeignDocumentsGiveNoBlocks) {
    EXPECT_EQ(read(""), 610301006);
    EXPECT_EQ(read("<Anderes><Nutzdaten/></Anderes>"), 0);
    EXPECT_EQ(liste().size(), 0u);
}

}  // namespace

namespace {

// Appends a zero byte to each character, which is right for ASCII text only. The byte order mark
// is left to the caller.
std::string utf16le(const std::string& ascii) {
    std::string out;
    for (char c : ascii) {
        out += c;
        out += '\0';
    }
    return out;
}

TEST_F(RequestReaderTest, TheExcerptOfAUtf16DocumentIsCountedInBytes) {
    const std::string xml =
        "\xFF\xFE" + utf16le("<?xml version=\"1.0\" encoding=\"UTF-16\"?><Sarvek><DatenTeil>" + block("T1") +
                             "</DatenTeil></Sarvek>");
    ASSERT_EQ(read(xml), 0);
    const std::size_t start = xml.find(utf16le("<DatenTeil>")) + utf16le("<DatenTeil>").size();
    // The end tag of DatenTeil can serve as the end here because it directly follows the only
    // block.
    const std::size_t end = xml.find(utf16le("</DatenTeil>"));
    EXPECT_EQ(vorgang->ausschnittText(), xml.substr(start, end - start));
    EXPECT_EQ(liste().at(0)->getNutzdatenTicket(), "T1");
}

}  // namespace

namespace {

// Broken bytes, a cut document and an unknown encoding are bad input like
// any other: a code, never an exception.
TEST_F(RequestReaderTest, BrokenInputBytesGiveTheGeneralReadFailure) {
    // C3 opens a two-byte character, but 28 cannot continue one; F8 is never valid in UTF-8. The
    // UTF-16 text breaks off inside a tag and needs its length of 6 given, because a string built
    // from the bare literal would end at the first zero byte.
    for (const std::string& xml :
         {document(block("T\xC3\x28")), document(block("T\xF8\x88\x80\x80\x80")),
          std::string("\xFF\xFE<\0S\0", 6),
          std::string("<?xml version=\"1.0\" encoding=\"KEIN-ZEICHENSATZ\"?><Sarvek/>")}) {
        xarcapi::resetAll();
        EXPECT_EQ(read(xml), 610301006) << xml;
        EXPECT_TRUE(logged(4, "xarc::zuv2::XPathReader::readXml: ")) << xml;
    }
}

}  // namespace
