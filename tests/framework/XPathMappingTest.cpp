#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>
#include <boost/any.hpp>

#include "framework/XPathMapping.h"
#include "framework/ZuvMappedDaten.h"
#include "rules/interfaces/IMetaFeld.h"
#include "tests/framework/BareIdentifier.h"
#include "tests/framework/HostFixture.h"
#include "utility/RegexMatcher.h"
#include "utility/RegexPattern.h"

using namespace xarc::zuv2;
using Indices = std::vector<int>;

namespace {

class XPathMappingTest : public HostFixture {
protected:
    std::string expectInvalid(const std::string& xpath) {
        try {
            parseXPathPattern(xpath);
        } catch (const InvalidXPathSyntax& e) {
            return e.what();
        }
        return "no exception";
    }

    std::pair<bool, ZUVIdentifier> find(const XPathMapping& mapping, const std::string& xpath) {
        ZUVIdentifier out("/unveraendert", {9});
        bool found = mapping.findIdentifier(xpath, out);
        return {found, out};
    }

    XPathMapping mapping;
};

TEST_F(XPathMappingTest, ParsesPathAndIndexSpecs) {
    XPathPattern pattern = parseXPathPattern("/A[1]/B[*]/C[%2]/@x");
    EXPECT_EQ(pattern.path, "/A/B/C/@x");
    ASSERT_EQ(pattern.indices.size(), 4u);
    EXPECT_TRUE(pattern.indices[0].isFixed());
    EXPECT_EQ(pattern.indices[0].value, 1u);
    EXPECT_FALSE(pattern.indices[1].isPlaceholder);
    EXPECT_EQ(pattern.indices[1].value, 0u);
    EXPECT_TRUE(pattern.indices[2].isPlaceholder);
    EXPECT_EQ(pattern.indices[2].value, 2u);
    EXPECT_TRUE(pattern.indices[3].isFixed());
    EXPECT_EQ(pattern.indices[3].value, 1u);
}

TEST_F(XPathMappingTest, RefusesTextsOutsideTheSyntax) {
    for (const std::string xpath :
         {"/A[0]", "/A", "/A[1]/@x[1]", "", "A[1]", "x/A[1]", "/A[1]/", "/A[01]", "/A[%0]", "/A[1]/@x/B[1]",
          "/A[1]\n", "/A[1]/B[1", "/\xc3\xa4[1]", "/A[4294967296]", "/A[2147483648]"}) {
        EXPECT_EQ(expectInvalid(xpath), "Ungueltiger XPath: " + xpath) << xpath;
    }
    EXPECT_NO_THROW(parseXPathPattern("/A-b_9[2147483647]"));
}

TEST_F(XPathMappingTest, PlaceholdersFillTheIndexListBothWays) {
    ASSERT_TRUE(mapping.addMapping("/A[1]/B[%1]", "/F"));
    ASSERT_TRUE(mapping.addMapping("/A[1]/C[%3]", "/G"));
    auto [found, id] = find(mapping, "/A[1]/B[7]");
    ASSERT_TRUE(found);
    EXPECT_EQ(id, ZUVIdentifier("/F", {7, 1}));
    auto [foundG, idG] = find(mapping, "/A[1]/C[7]");
    ASSERT_TRUE(foundG);
    EXPECT_EQ(idG, ZUVIdentifier("/G", {1, 1, 7}));

    EXPECT_EQ(mapping.toXPath(ZUVIdentifier("/F", {7, 1})), "/A[1]/B[7]");
    EXPECT_EQ(mapping.toXPath(ZUVIdentifier("/F", {0, 1})), "/A[1]/B[*]");
    EXPECT_EQ(mapping.toXPath(ZUVIdentifier("/G", {1, 1})), "/A[1]/C[*]");
    EXPECT_EQ(mapping.toXPath(BareIdentifier("/F")), "/A[1]/B[*]");
}

TEST_F(XPathMappingTest, AttributeStepsAndOpenIndices) {
    ASSERT_TRUE(mapping.addMapping("/S[1]/N[*]/Abholung[1]/@dokumenttyp", "/Abholung/Dokumenttyp"));
    auto [found, id] = find(mapping, "/S[1]/N[5]/Abholung[1]/@dokumenttyp");
    ASSERT_TRUE(found);
    EXPECT_EQ(id, ZUVIdentifier("/Abholung/Dokumenttyp", {1, 1}));
    EXPECT_EQ(mapping.toXPath(id), "/S[1]/N[*]/Abholung[1]/@dokumenttyp");
}

TEST_F(XPathMappingTest, AFixedIndexThatDiffersIsNoMatchWithoutLogLine) {
    ASSERT_TRUE(mapping.addMapping("/A[1]/B[2]", "/F"));
    xarcapi::clearLog();
    EXPECT_FALSE(find(mapping, "/A[1]/B[3]").first);
    EXPECT_EQ(find(mapping, "/A[1]/B[3]").second, ZUVIdentifier("/unveraendert", {9}));
    EXPECT_TRUE(allLines().empty());
}

TEST_F(XPathMappingTest, UnmappedXPathIsLoggedAtDebugLevel) {
    EXPECT_FALSE(find(mapping, "/A[1]").first);
    EXPECT_EQ(linesAt(1), (std::vector<std::string>{"Es liegt kein Mapping fuer den XPath \"/A[1]\" vor"}));
}

TEST_F(XPathMappingTest, NonConcreteXPathThrows) {
    ASSERT_TRUE(mapping.addMapping("/A[1]/B[*]", "/F"));
    for (const std::string xpath : {"/A[1]/B[*]", "/A[%1]/B[1]"}) {
        try {
            find(mapping, xpath);
            ADD_FAILURE() << xpath;
        } catch (const InvalidXPathSyntax& e) {
            EXPECT_EQ(std::string(e.what()), "Kein konkreter XPath: " + xpath);
        }
    }
}

TEST_F(XPathMappingTest, SecondMappingOfAPathOrFieldIsRefused) {
    ASSERT_TRUE(mapping.addMapping("/A[1]/B[1]", "/F"));
    EXPECT_FALSE(mapping.addMapping("/A[1]/B[2]", "/G"));
    EXPECT_FALSE(mapping.addMapping("/A[1]/C[1]", "/F"));
    EXPECT_EQ(linesAt(4), (std::vector<std::string>{"Es liegt bereits eine Mapping fuer \"/G\" vor",
                                                    "Es liegt bereits eine Mapping fuer \"/F\" vor"}));
    EXPECT_EQ(mapping.size(), 1u);
}

TEST_F(XPathMappingTest, EmptyOrRelativeFieldWithoutMetaIsRefused) {
    EXPECT_FALSE(mapping.addMapping("/A[1]", ""));
    EXPECT_TRUE(allLines().empty());
    EXPECT_FALSE(mapping.addMapping("/A[1]", "F"));
    EXPECT_EQ(linesAt(4), (std::vector<std::string>{"Es liegen keine Meta-Informationen vor, daher kann "
                                                    "kein vollstaendiger Kontextpfad bestimmt werden"}));
    EXPECT_THROW(mapping.addMapping("/A", "/F"), InvalidXPathSyntax);
}

TEST_F(XPathMappingTest, SubAreasAndUnmappedFieldsGiveNoXPath) {
    ASSERT_TRUE(mapping.addMapping("/A[1]", "/F"));
    EXPECT_EQ(mapping.toXPath(ZUVIdentifier("/F", {1}, 0)), "");
    EXPECT_EQ(mapping.toXPath(ZUVIdentifier("/G", {1})), "");
    EXPECT_EQ(linesAt(4),
              (std::vector<std::string>{"Untersachbereiche werden beim XPath-Mapping nicht unterstuetzt",
                                        "Zum Feld \"/G\" wurde kein XPath-Mapping hinterlegt"}));
}

TEST_F(XPathMappingTest, AddMappingsStopsAtTheFirstRejectedPair) {
    const char* xpaths[] = {"/A[1]", "/B[1]", "/C", "/D[1]", nullptr};
    const char* felder[] = {"/FA", "/FB", "/FC", "/FD"};
    EXPECT_FALSE(mapping.addMappings(xpaths, felder));
    EXPECT_EQ(mapping.size(), 2u);

    XPathMapping leer;
    const char* none[] = {nullptr};
    EXPECT_TRUE(leer.addMappings(none, none));
    EXPECT_EQ(leer.size(), 0u);

    XPathMapping gepaart;
    const std::pair<const char*, const char*> paare[] = {{"/A[1]", "/FA"}, {"/B[1]", "/FB"}};
    EXPECT_TRUE(gepaart.addMappings(paare, 2));
    EXPECT_EQ(gepaart.size(), 2u);

    // A field column that is shorter than the XPath column, or a pair
    // without a text, is rejected instead of read as a text.
    XPathMapping kurz;
    const char* kurzeFelder[] = {"/FA", nullptr};
    EXPECT_FALSE(kurz.addMappings(xpaths, kurzeFelder));
    EXPECT_EQ(kurz.size(), 1u);
    const std::pair<const char*, const char*> ohneFeld[] = {{"/A[1]", nullptr}};
    EXPECT_FALSE(XPathMapping().addMappings(ohneFeld, 1));
}

TEST_F(XPathMappingTest, ACopyOutlivesItsSource) {
    auto source = std::make_unique<XPathMapping>();
    ASSERT_TRUE(source->addMapping("/A[1]/B[%1]", "/F"));
    XPathMapping copy(*source);
    XPathMapping assigned;
    assigned = *source;
    source.reset();
    EXPECT_EQ(copy.toXPath(ZUVIdentifier("/F", {4, 1})), "/A[1]/B[4]");
    EXPECT_EQ(assigned.toXPath(ZUVIdentifier("/F", {4, 1})), "/A[1]/B[4]");
    EXPECT_FALSE(copy.addMapping("/X[1]", "/F"));
}

// A field meta object that answers only "PfadName".
class FakeMetaFeld : public sarvekrules_42_0::IMetaFeld {
public:
    explicit FakeMetaFeld(boost::any pfadName) : pfadName_(std::move(pfadName)) {}
    const std::set<std::string>& getSchluessel() const override { return schluessel_; }
    const std::string& getName() const override { return name_; }
    const boost::any& getWert(const std::string& key) const override {
        if (key != "PfadName") {
            throw std::runtime_error("unbekannt");
        }
        return pfadName_;
    }
    const std::string& getSbKzText(const std::vector<int>&, const std::string&) const override {
        return name_;
    }
    boost::any getWertParams(const std::string&, const std::vector<boost::any>&) const override { return {}; }
    const std::pair<std::string, std::string>& getSbKzEintrag(const std::vector<int>&,
                                                              const std::string&) const override {
        return eintrag_;
    }
    std::string konvertiere(const std::string& wert, const sarvekrules_42_0::DarstellungsInformation*, bool,
                            const sarvekrules_42_0::IDefdatenSteuernummer*) const override {
        return wert;
    }

private:
    std::set<std::string> schluessel_{"PfadName"};
    std::string name_;
    std::pair<std::string, std::string> eintrag_;
    boost::any pfadName_;
};

// Answers "MetaFeld" per field name as scripted.
class FakeMeta : public sarvekrules_42_0::IMetaDatenartVZApp {
public:
    FakeMeta() {
        felder_.emplace("Von", std::make_unique<FakeMetaFeld>(std::string("/Anfrage/Von")));
        felder_.emplace("Zahl", std::make_unique<FakeMetaFeld>(42));
    }
    const std::set<std::string>& getSchluessel() const override { return schluessel_; }
    const std::string& getName() const override { return name_; }
    const boost::any& getWert(const std::string&) const override { return leer_; }
    boost::any getWertParams(const std::string& key, const std::vector<boost::any>& params) const override {
        const std::string name = boost::any_cast<std::string>(params.at(0));
        if (key != "MetaFeld" || name == "Kaputt") {
            throw std::runtime_error("kaputt");
        }
        if (name == "Leer") {
            return {};
        }
        if (name == "FalscherTyp") {
            return std::string("kein Zeiger");
        }
        auto it = felder_.find(name);
        return static_cast<const sarvekrules_42_0::IMetaFeld*>(it != felder_.end() ? it->second.get()
                                                                                   : nullptr);
    }

private:
    std::map<std::string, std::unique_ptr<FakeMetaFeld>> felder_;
    std::set<std::string> schluessel_;
    std::string name_;
    boost::any leer_;
};

std::string kontextFehler(const std::string& feld, const FakeMeta& meta) {
    try {
        return "kein Fehler: " + XPathMapping::getKontextpfad(feld, &meta);
    } catch (const std::runtime_error& e) {
        return e.what();
    }
}

TEST_F(XPathMappingTest, KontextpfadComesFromTheFieldsPfadName) {
    FakeMeta meta;
    EXPECT_EQ(XPathMapping::getKontextpfad("Von", &meta), "/Anfrage/Von");
    EXPECT_EQ(kontextFehler("Unbekannt", meta),
              "Meta-Informationen zum Feld \"Unbekannt\" koennen nicht geladen werden");
    EXPECT_EQ(kontextFehler("Leer", meta),
              "Meta-Informationen zum Feld \"Leer\" koennen nicht geladen werden");
    EXPECT_EQ(
        kontextFehler("FalscherTyp", meta)
            .rfind("Meta-Informationen zum Feld \"FalscherTyp\" liegen nicht im richtigen Format vor: ", 0),
        0u);
    EXPECT_EQ(kontextFehler("Zahl", meta)
                  .rfind("Meta-Informationen zum Feld \"Zahl\" liegen nicht im richtigen Format vor: ", 0),
              0u);
    EXPECT_EQ(kontextFehler("Kaputt", meta),
              "Es liegen keine entsprechenden Meta-Informationen zum Feld \"Kaputt\" vor: kaputt");
}

TEST_F(XPathMappingTest, RelativeFieldNamesAreResolvedThroughTheMetaModel) {
    FakeMeta meta;
    XPathMapping mitMeta(&meta);
    ASSERT_TRUE(mitMeta.addMapping("/A[1]/Von[1]", "Von"));
    EXPECT_EQ(mitMeta.toXPath(ZUVIdentifier("/Anfrage/Von", {1, 1})), "/A[1]/Von[1]");
    // A field the meta model cannot resolve keeps its relative name.
    EXPECT_TRUE(mitMeta.addMapping("/A[1]/X[1]", "Unbekannt"));
    EXPECT_EQ(linesAt(4), (std::vector<std::string>{
                              "Zum Feld \"Unbekannt\" konnte kein vollstaendiger Kontextpfad bestimmt "
                              "werden: Meta-Informationen zum Feld \"Unbekannt\" koennen nicht geladen "
                              "werden"}));
    EXPECT_EQ(ZUVIdentifier::fromMetaFeld("Von", &meta), ZUVIdentifier("/Anfrage/Von", {1, 1}));
}

class ZuvMappedDatenTest : public HostFixture {
protected:
    void SetUp() override {
        HostFixture::SetUp();
        shared = std::make_shared<XPathMapping>();
        ASSERT_TRUE(shared->addMapping("/S[1]/N[*]/Abholung[1]/Von[%1]", "/Abholung/Von"));
    }
    std::shared_ptr<XPathMapping> shared;
};

TEST_F(ZuvMappedDatenTest, StoresByXPathAndAnswersPathsAsXPaths) {
    ZuvMappedDaten block(shared);
    EXPECT_TRUE(block.setWertByXPath("/S[1]/N[2]/Abholung[1]/Von[3]", "20200101"));
    ZUVIdentifier id("/Abholung/Von", {3, 1});
    EXPECT_EQ(block.getWert(&id), "20200101");
    EXPECT_EQ(block.getFeldPfad(&id), "/S[1]/N[*]/Abholung[1]/Von[3]");
    EXPECT_FALSE(block.setWertByXPath("/S[1]/N[2]/Abholung[1]/Bis[1]", "x"));
    EXPECT_THROW(block.setWertByXPath("kein xpath", "x"), InvalidXPathSyntax);
    ZUVIdentifier unmapped("/Abholung/Bis", {1, 1});
    xarcapi::clearLog();
    EXPECT_EQ(block.getFeldPfad(&unmapped), "/Abholung/Bis");
    EXPECT_EQ(linesAt(4),
              (std::vector<std::string>{"Zum Feld \"/Abholung/Bis\" wurde kein XPath-Mapping hinterlegt"}));
    EXPECT_EQ(block.getFeldPfad(nullptr), "");
}

TEST_F(ZuvMappedDatenTest, AddingAPairChangesOnlyTheOwnBlock) {
    ZuvMappedDaten first(shared);
    ZuvMappedDaten second(shared);
    EXPECT_TRUE(first.addMapping("/S[1]/N[*]/Abholung[1]/Bis[1]", "/Abholung/Bis"));
    EXPECT_TRUE(first.setWertByXPath("/S[1]/N[1]/Abholung[1]/Bis[1]", "x"));
    EXPECT_FALSE(second.setWertByXPath("/S[1]/N[1]/Abholung[1]/Bis[1]", "x"));
    EXPECT_EQ(shared->size(), 1u);
}

TEST_F(ZuvMappedDatenTest, ABlockMadeFromAMappingKeepsItsOwnCopy) {
    auto source = std::make_unique<XPathMapping>(*shared);
    ZuvMappedDaten block(*source);
    source.reset();
    ZUVIdentifier id("/Abholung/Von", {1, 1});
    EXPECT_EQ(block.getFeldPfad(&id), "/S[1]/N[*]/Abholung[1]/Von[1]");
}

}  // namespace

namespace {

// The scanner of stored values must accept exactly the texts that the
// syntax pattern accepts, and parse them alike.
TEST(XPathScan, AgreesWithTheSyntaxPatternOnGeneratedTexts) {
    const xarc::util::RegexPattern syntax("(/[a-zA-Z\\d_-]+\\[(%?[1-9][0-9]*|\\*)\\])+(/@[a-zA-Z\\d_-]+)?$",
                                          true, 0);
    std::uint32_t seed = 12345;
    auto next = [&seed](std::size_t bound) {
        seed = seed * 1103515245u + 12345u;
        return static_cast<std::size_t>((seed >> 16) & 0x7fff) % bound;
    };
    const std::vector<std::string> names{"A", "b9", "_-", "", "x y", "\xc3\xa4"};
    const std::vector<std::string> indexTexts{"1", "12", "%2", "*", "0", "01", "%0", "", "%", "**"};
    const std::vector<std::string> attributes{"", "", "/@x", "/@", "/@x[1]", "@x"};
    const std::string alphabet = "/[]%*@aZ09_-\n ";
    int accepted = 0;
    for (int round = 0; round < 20000; ++round) {
        // Texts near the syntax: well-formed steps, then perhaps one mutation.
        std::string text;
        const std::size_t steps = next(4);
        for (std::size_t i = 0; i < steps; ++i) {
            text += "/" + names[next(names.size())] + "[" + indexTexts[next(indexTexts.size())] + "]";
        }
        text += attributes[next(attributes.size())];
        if (!text.empty() && next(3) == 0) {
            const std::size_t at = next(text.size());
            switch (next(3)) {
                case 0:
                    text.erase(at, 1);
                    break;
                case 1:
                    text.insert(at, 1, alphabet[next(alphabet.size())]);
                    break;
                default:
                    text[at] = alphabet[next(alphabet.size())];
            }
        }
        xarc::util::RegexMatcher matcher(syntax, text);
        const bool byPattern = matcher.matchesWhole();
        std::string path;
        std::vector<XPathIndexSpec> indices;
        const bool byScan = scanXPath(text, path, indices);
        ASSERT_EQ(byScan, byPattern) << text;
        if (byScan) {
            ++accepted;
            std::string withoutIndices;
            std::size_t brackets = 0;
            for (std::size_t i = 0; i < text.size(); ++i) {
                if (text[i] == '[') {
                    i = text.find(']', i);
                    ++brackets;
                } else {
                    withoutIndices += text[i];
                }
            }
            EXPECT_EQ(path, withoutIndices) << text;
            EXPECT_EQ(indices.size(), brackets + (text.find('@') != std::string::npos ? 1 : 0)) << text;
        }
    }
    EXPECT_GT(accepted, 300);
}

}  // namespace
