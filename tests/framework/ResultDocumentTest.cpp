#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "framework/ResultDocument.h"
#include "framework/SettingsKey.h"
#include "framework/XmlError.h"
#include "host/FactoryFunctions.h"
#include "tests/framework/HostFixture.h"
#include "xarcapi/StandInObjects.h"

using namespace xarc::zuv2;

namespace {

const std::string kDeclaration = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>";
const std::string kRoot = std::string("<XarcBearbeiteVorgang xmlns=\"") + kErgebnisNamespace + "\">";

ErgebnisEintrag fehler(const std::string& ticket, const std::string& id, const std::string& text) {
    ErgebnisEintrag e;
    e.nutzdatenticket = ticket;
    e.fachlicheId = id;
    e.text = text;
    return e;
}

ErgebnisEintrag vollerEintrag() {
    return ErgebnisEintrag("T1", "/Anfrage/Von", "2", "3", "4", "Index", "U", "P", "Regel", "10481", "Text");
}

class ResultDocumentTest : public HostFixture {
protected:
    std::string write(const VerarbeitungsErgebnis& ergebnis) {
        return writeErgebnisXml(&host, &controlData, ergebnis);
    }

    static std::size_t count(const std::string& text, const std::string& part) {
        std::size_t n = 0;
        for (std::size_t pos = text.find(part); pos != std::string::npos; pos = text.find(part, pos + 1)) {
            ++n;
        }
        return n;
    }

    xarcapi::HostObjekt host;
    xarcapi::ControlData controlData;
};

TEST_F(ResultDocumentTest, OneErrorIsWrittenLineByLine) {
    VerarbeitungsErgebnis ergebnis;
    ergebnis.addFehler(fehler("", "10481", "Von & Bis"));
    EXPECT_EQ(write(ergebnis), kDeclaration + "\r\n" + kRoot +
                                   "\r\n\t<FehlerRegelpruefung>"
                                   "\r\n\t\t<Nutzdatenticket>-</Nutzdatenticket>"
                                   "\r\n\t\t<FachlicheFehlerId>10481</FachlicheFehlerId>"
                                   "\r\n\t\t<Text>Von &amp; Bis</Text>"
                                   "\r\n\t</FehlerRegelpruefung>"
                                   "\r\n</XarcBearbeiteVorgang>");
}

TEST_F(ResultDocumentTest, WithoutRecordsTheSuccessElementIsEmptyOrCarriesTheResultTexts) {
    VerarbeitungsErgebnis ergebnis;
    ergebnis.setTelenummer("42");
    EXPECT_EQ(write(ergebnis), kDeclaration + "\r\n" + kRoot + "\r\n\t<Erfolg/>\r\n</XarcBearbeiteVorgang>");
    controlData.erfolgMitDatenB = true;
    EXPECT_EQ(write(ergebnis), kDeclaration + "\r\n" + kRoot +
                                   "\r\n\t<Erfolg>\r\n\t\t<Telenummer>42</Telenummer>\r\n\t</Erfolg>"
                                   "\r\n</XarcBearbeiteVorgang>");
}

TEST_F(ResultDocumentTest, WriteReadWriteGivesTheSameBytes) {
    xarcapi::setSettingBool(SettingsKey::BenannteSemantischeIndizes, true);
    VerarbeitungsErgebnis ergebnis;
    ergebnis.addFehler(vollerEintrag());
    ergebnis.addFehler(ErgebnisEintrag("", "F", "", "", "", {{"Jahr", "2023"}, {"Art \"x\"", "\"a\" & <b>"}},
                                       "", "", "", "10488",
                                       "Gr\xC3\xBC\xC3\x9F"
                                       "e \xE2\x82\xAC \xF0\x9F\x98\x80"));
    ErgebnisEintrag hinweis = fehler("", "7", "Nur ein Hinweis");
    hinweis.semantischeIndizes = {{"Leer", ""}};
    ergebnis.addHinweis(hinweis);

    const std::string first = write(ergebnis);
    EXPECT_NE(
        first.find("<SemantischerIndex name=\"Art &quot;x&quot;\">\"a\" &amp; &lt;b&gt;</SemantischerIndex>"),
        std::string::npos)
        << first;
    const VerarbeitungsErgebnis gelesen = readErgebnisXml(first);
    ASSERT_EQ(gelesen.getAnzahlFehler(), 2u);
    ASSERT_EQ(gelesen.getAnzahlHinweise(), 1u);
    EXPECT_EQ(gelesen.getFehler(0).nutzdatenticket, "T1");
    EXPECT_EQ(gelesen.getFehler(1).nutzdatenticket, "-");
    EXPECT_EQ(gelesen.getFehler(1).semantischeIndizes, ergebnis.getFehler(1).semantischeIndizes);
    EXPECT_EQ(gelesen.getHinweis(0).semantischeIndizes, hinweis.semantischeIndizes);
    EXPECT_EQ(write(gelesen), first);
}

TEST_F(ResultDocumentTest, TheTwoFormsOfTheSemanticIndexAreAlternatives) {
    ErgebnisEintrag beide = fehler("T", "1", "x");
    beide.semantischerIndex = "Einzeln";
    beide.semantischeIndizes = {{"Name", "Wert"}};
    VerarbeitungsErgebnis ergebnis;
    ergebnis.addFehler(beide);
    const std::string unbenannt = write(ergebnis);
    EXPECT_NE(unbenannt.find("<SemantischerIndex>Einzeln</SemantischerIndex>"), std::string::npos);
    EXPECT_EQ(count(unbenannt, "<SemantischerIndex"), 1u);
    xarcapi::setSettingBool(SettingsKey::BenannteSemantischeIndizes, true);
    const std::string benannt = write(ergebnis);
    EXPECT_NE(benannt.find("<SemantischerIndex name=\"Name\">Wert</SemantischerIndex>"), std::string::npos);
    EXPECT_EQ(count(benannt, "<SemantischerIndex"), 1u);
}

TEST_F(ResultDocumentTest, SemanticIndicesAreReadAsPairsOneTextOrNeither) {
    struct Case {
        std::string elements;
        ErgebnisEintrag::SemantischeIndizes paare;
        std::string text;
    };
    const std::vector<Case> cases = {
        {"<SemantischerIndex name=\"a\">1</SemantischerIndex><SemantischerIndex "
         "name=\"b\">2</SemantischerIndex>",
         {{"a", "1"}, {"b", "2"}},
         ""},
        {"<SemantischerIndex>1</SemantischerIndex>", {}, "1"},
        {"<SemantischerIndex name=\"a\">1</SemantischerIndex><SemantischerIndex>2</SemantischerIndex>",
         {},
         ""},
        {"<SemantischerIndex>1</SemantischerIndex><SemantischerIndex>2</SemantischerIndex>", {}, ""},
    };
    for (const Case& c : cases) {
        const VerarbeitungsErgebnis e = readErgebnisXml("<XarcBearbeiteVorgang><Hinweis>" + c.elements +
                                                        "<FachlicheHinweisId>5</FachlicheHinweisId></Hinweis>"
                                                        "</XarcBearbeiteVorgang>");
        ASSERT_EQ(e.getAnzahlHinweise(), 1u) << c.elements;
        EXPECT_EQ(e.getHinweis(0).semantischeIndizes, c.paare) << c.elements;
        EXPECT_EQ(e.getHinweis(0).semantischerIndex, c.text) << c.elements;
        EXPECT_EQ(e.getHinweis(0).fachlicheId, "5");
    }
}

TEST_F(ResultDocumentTest, RecordsOfTheCurrentDocumentComeInDocumentOrder) {
    const VerarbeitungsErgebnis e =
        readErgebnisXml(kDeclaration + kRoot +
                        "<FehlerRegelpruefung><Nutzdatenticket>1</Nutzdatenticket><Text>a &amp; "
                        "b</Text></FehlerRegelpruefung>"
                        "<Hinweis><Text>h</Text></Hinweis><Erfolg/><Anderes/>"
                        "<FehlerRegelpruefung><Nutzdatenticket>2</Nutzdatenticket><RegelName>R</RegelName></"
                        "FehlerRegelpruefung>"
                        "</XarcBearbeiteVorgang>");
    ASSERT_EQ(e.getAnzahlFehler(), 2u);
    EXPECT_EQ(e.getFehler(0).text, "a & b");
    EXPECT_EQ(e.getFehler(1).nutzdatenticket, "2");
    EXPECT_EQ(e.getFehler(1).regelName, "R");
    EXPECT_EQ(e.getAnzahlHinweise(), 1u);
}

TEST_F(ResultDocumentTest, EmptyAndForeignDocumentsGiveNoRecords) {
    for (const std::string& xml : {std::string(), std::string("<Anderes><FehlerRegelpruefung/></Anderes>")}) {
        const VerarbeitungsErgebnis e = readErgebnisXml(xml);
        EXPECT_EQ(e.getAnzahlFehler() + e.getAnzahlHinweise(), 0u);
        EXPECT_TRUE(e.getTelenummer().empty() && e.getOrdnungsbegriff().empty() &&
                    e.getRueckgabeText().empty());
    }
    EXPECT_TRUE(xarcapi::logLines().empty());
}

TEST_F(ResultDocumentTest, AnUnreadableDocumentThrowsXmlErrorAfterOneLogLine) {
    for (const std::string& xml :
         {std::string("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><XarcBearbeiteVorgang/>"),
          std::string("<XarcBearbeiteVorgang><Hinweis></XarcBearbeiteVorgang>"), std::string("kein XML"),
          std::string("<!DOCTYPE X [<!ENTITY e \"x\">]><XarcBearbeiteVorgang/>")}) {
        xarcapi::clearLog();
        try {
            readErgebnisXml(xml);
            ADD_FAILURE() << xml;
        } catch (const XmlError& e) {
            EXPECT_STREQ(e.what(), "Fehler beim Einlesen des XML-Dokuments");
        }
        EXPECT_EQ(linesAt(4), std::vector<std::string>{"Fehler beim Einlesen des Ergebnis-XML-Dokuments"})
            << xml;
    }
}

// Texts come from the request and the host; the document written from them
// must stay readable.
TEST_F(ResultDocumentTest, TextsThatXmlForbidsAreReplacedWithAWarning) {
    struct Case {
        std::string text;
        std::string written;
    };
    const std::vector<Case> cases = {
        {"a\x01"
         "b",
         "a\xEF\xBF\xBD"
         "b"},
        {"tab\tok", "tab\tok"},
        {"\xFF\xFE", "\xEF\xBF\xBD\xEF\xBF\xBD"},
        {"cut \xE2\x82", "cut \xEF\xBF\xBD"},
        {"overlong \xC0\xAF", "overlong \xEF\xBF\xBD"},
        {"surrogate \xED\xA0\x80", "surrogate \xEF\xBF\xBD"},
        {"nonchar \xEF\xBF\xBF", "nonchar \xEF\xBF\xBD"},
    };
    for (const Case& c : cases) {
        xarcapi::clearLog();
        VerarbeitungsErgebnis ergebnis;
        ergebnis.addFehler(fehler(c.text, "1", c.text));
        const std::string xml = write(ergebnis);
        const VerarbeitungsErgebnis gelesen = readErgebnisXml(xml);
        ASSERT_EQ(gelesen.getAnzahlFehler(), 1u);
        EXPECT_EQ(gelesen.getFehler(0).text, c.written);
        EXPECT_EQ(gelesen.getFehler(0).nutzdatenticket, c.written);
        EXPECT_EQ(linesAt(3).size(), c.text == c.written ? 0u : 2u);
    }
}

// The decoder's finding and the query path follow the log text directly.
TEST_F(ResultDocumentTest, AnUnresolvableReferenceThrowsXmlErrorAfterTheLongerLogLine) {
    const std::string xml =
        "<XarcBearbeiteVorgang><Hinweis><Text>a<!-- &#; --></Text></Hinweis></XarcBearbeiteVorgang>";
    EXPECT_THROW(readErgebnisXml(xml), XmlError);
    const std::vector<std::string> lines = linesAt(4);
    ASSERT_EQ(lines.size(), 1u);
    const std::string prefix = "Fehler beim Einlesen des Ergebnis-XML-DokumentsFehler beim Aufloesen";
    EXPECT_EQ(lines[0].rfind(prefix, 0), 0u) << lines[0];
    EXPECT_EQ(lines[0].substr(lines[0].size() - 4), "Text") << lines[0];
}

struct LimitCase {
    const char* name;
    int fehler;
    int hinweise;
    std::vector<std::pair<const char*, int>> settings;
    bool fehlerAusgabe;
    bool hinweisAusgabe;
    std::size_t fehlerGeschrieben;
    std::size_t hinweiseGeschrieben;
};

class ResultDocumentLimitTest : public ResultDocumentTest, public ::testing::WithParamInterface<LimitCase> {};

TEST_P(ResultDocumentLimitTest, WritesTheRecordsWithinTheLimits) {
    const LimitCase& c = GetParam();
    for (const auto& [key, value] : c.settings) {
        xarcapi::setSettingInt(key, value);
    }
    controlData.fehlerAusgabe = c.fehlerAusgabe;
    controlData.hinweisAusgabe = c.hinweisAusgabe;
    VerarbeitungsErgebnis ergebnis;
    for (int i = 0; i < c.fehler; ++i) {
        ergebnis.addFehler(fehler(std::to_string(i), "1", "f"));
    }
    for (int i = 0; i < c.hinweise; ++i) {
        ergebnis.addHinweis(fehler(std::to_string(i), "2", "h"));
    }
    const std::string xml = write(ergebnis);
    EXPECT_EQ(count(xml, "<FehlerRegelpruefung>"), c.fehlerGeschrieben);
    EXPECT_EQ(count(xml, "<Hinweis>"), c.hinweiseGeschrieben);
    EXPECT_EQ(count(xml, "<Erfolg/>"), c.fehlerGeschrieben + c.hinweiseGeschrieben == 0 ? 1u : 0u);
    if (c.fehlerGeschrieben > 0) {
        // The first records, in order.
        const std::string last = "<Nutzdatenticket>" + std::to_string(c.fehlerGeschrieben - 1) + "<";
        EXPECT_NE(xml.find(last), std::string::npos);
        EXPECT_LT(xml.find("<FehlerRegelpruefung>"),
                  xml.find(c.hinweiseGeschrieben ? "<Hinweis>" : "</Xarc"));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Settings, ResultDocumentLimitTest,
    ::testing::Values(
        LimitCase{"DefaultsCutAtTwenty", 25, 25, {}, true, true, 20, 20},
        LimitCase{"ThreeErrorsThenTwoHints", 3, 2, {}, true, true, 3, 2},
        LimitCase{"LimitsFromTheHost",
                  25,
                  25,
                  {{SettingsKey::MaxFehlerAusgabe, 5}, {SettingsKey::MaxHinweisAusgabe, 21}},
                  true,
                  true,
                  5,
                  21},
        LimitCase{
            "NegativeLimitKeepsTheDefault", 25, 0, {{SettingsKey::MaxFehlerAusgabe, -1}}, true, true, 20, 0},
        LimitCase{"ZeroLimitGivesSuccessDespiteErrors",
                  3,
                  0,
                  {{SettingsKey::MaxFehlerAusgabe, 0}},
                  true,
                  true,
                  0,
                  0},
        LimitCase{"ErrorOutputOffGivesSuccessDespiteErrors", 3, 0, {}, false, true, 0, 0},
        LimitCase{"HintOutputOff", 1, 4, {}, true, false, 1, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ResultDocumentTest, WithoutSettingsTheDefaultsHold) {
    VerarbeitungsErgebnis ergebnis;
    for (int i = 0; i < 21; ++i) {
        ergebnis.addFehler(fehler("T", "1", "f"));
    }
    xarcapi::setSettingInt(SettingsKey::MaxFehlerAusgabe, 1);
    for (bool givesNull : {false, true}) {
        xarcapi::setFactoryEnabled(xarc::plugin2::iface::SettingsFactoryId, givesNull);
        xarcapi::setFactoryGivesNull(xarc::plugin2::iface::SettingsFactoryId, givesNull);
        EXPECT_EQ(count(write(ergebnis), "<FehlerRegelpruefung>"), 20u);
    }
}

}  // namespace
