/*
 * Tests how the service reads a request's XML into a list of blocks by means of a mapping from
 * XPaths to field paths. Two tests give it a mapping it must refuse, one sends two requests
 * through the same service, and one runs each real table against a sample request. The XPath and
 * field tables are parallel arrays ended by a null pointer, and the last test compares their
 * lengths. Results are read from the list that readData leaves in the Vorgang and from the log
 * lines at level 4.
 */
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "framework/ResultCode.h"
#include "framework/ZUVIdentifier.h"
#include "framework/ZUVNutzdatenListe.h"
#include "retrieval/MappingTabellen.h"
#include "retrieval/SarvekDatenabholungDataProcessingService.h"
#include "tests/retrieval/RetrievalFixture.h"
#include "tests/retrieval/TestFiles.h"

using xarc::datenabholung::SarvekDatenabholungDataProcessingService;

namespace {

class DataProcessingService : public xarc::test::RetrievalFixture {};

TEST_F(DataProcessingService, RejectedMappingIsAnInternalErrorAndReadsNothing) {
    // The same field twice is refused by the mapping.
    const char* const xpaths[] = {"/Sarvek[1]/A[1]", "/Sarvek[1]/B[1]", nullptr};
    // Two different XPaths lead to one field path here. The entries pair up by index, and the
    // closing nullptr is the only mark of the end.
    const char* const felder[] = {"/A/Exists", "/A/Exists", nullptr};
    SarvekDatenabholungDataProcessingService service(new xarcapi::HostObjekt(), xpaths, felder, false);
    xarcapi::Vorgang vorgang("<Sarvek/>");
    EXPECT_EQ(service.readData(&vorgang), xarc::zuv2::ResultCode::InternalError);
    // The Vorgang must stay without a list, so that a refused mapping cannot be taken for an empty
    // request.
    EXPECT_EQ(vorgang.getNutzdaten(), nullptr);
    const auto errors = linesAt(4);
    ASSERT_FALSE(errors.empty());
    EXPECT_EQ(errors.back(), "Mapping kann nicht eingelesen werden");
}

TEST_F(DataProcessingService, ARejectedMappingIsRefusedAgainOnTheNextRequest) {
    const char* const xpaths[] = {"/Sarvek[1]/A[1]", "/Sarvek[1]/B[1]", nullptr};
    const char* const felder[] = {"/A/Exists", "/A/Exists", nullptr};
    SarvekDatenabholungDataProcessingService service(new xarcapi::HostObjekt(), xpaths, felder, false);
    for (int request = 0; request < 2; ++request) {
        xarcapi::Vorgang vorgang("<Sarvek/>");
        // The log is emptied in each round, so the comparison below sees the lines of one request
        // only. Both rounds must give the same two lines: a service that remembered a half-filled
        // mapping or skipped the check the second time would differ in round 1.
        xarcapi::clearLog();
        EXPECT_EQ(service.readData(&vorgang), xarc::zuv2::ResultCode::InternalError) << request;
        EXPECT_EQ(linesAt(4),
                  (std::vector<std::string>{"Es liegt bereits eine Mapping fuer \"/A/Exists\" vor",
                                            "Mapping kann nicht eingelesen werden"}))
            << request;
    }
}

TEST_F(DataProcessingService, RequestsOfOneServiceReadAlikeAndKeepTheirBlocks) {
    const std::string xml =
        "<Sarvek><DatenTeil><Nutzdatenblock><Nutzdaten><Datenabholung><Fingerprint>f</Fingerprint>"
        "</Datenabholung></Nutzdaten></Nutzdatenblock></DatenTeil></Sarvek>";
    SarvekDatenabholungDataProcessingService service(new xarcapi::HostObjekt(),
                                                     xarc::datenabholung::XPATH_TABLE_DATENABHOLUNG,
                                                     xarc::datenabholung::FELD_TABLE_DATENABHOLUNG, false);
    // Held by pointer so that the first request can be destroyed before the second one's blocks
    // are read.
    auto first = std::make_unique<xarcapi::Vorgang>(xml);
    xarcapi::Vorgang second(xml);
    ASSERT_EQ(service.readData(first.get()), 0);
    ASSERT_EQ(service.readData(&second), 0);
    auto* liste = dynamic_cast<xarc::zuv2::ZUVNutzdatenListe*>(second.getNutzdaten());
    ASSERT_NE(liste, nullptr);
    ASSERT_EQ(liste->size(), 1u);
    // The blocks of the second request do not depend on the first one.
    first.reset();
    // The value must survive the end of the first Vorgang. The field path keeps [*] at the
    // repeatable Nutzdatenblock, while the other elements carry the index 1.
    const xarc::zuv2::ZUVIdentifier fingerprint("/Datenabholung/Fingerprint", false);
    EXPECT_EQ(liste->at(0)->getWert(&fingerprint), "f");
    EXPECT_EQ(liste->at(0)->getFeldPfad(&fingerprint),
              "/Sarvek[1]/DatenTeil[1]/Nutzdatenblock[*]/Nutzdaten[1]/Datenabholung[1]/Fingerprint[1]");
}

// The two table pointers must belong together, because their entries are matched by position. The
// request is a file name below the test data folder.
struct TableCase {
    const char* name;
    const char* const* xpaths;
    const char* const* felder;
    const char* request;
    // Every value stored under a field path of the table, by path.
    std::map<std::string, std::string> mapped;
};

TEST_F(DataProcessingService, BothTablesAreAccepted) {
    using namespace xarc::datenabholung;
    const std::vector<TableCase> cases = {
        {"version 12",
         XPATH_TABLE_DATENABHOLUNG,
         FELD_TABLE_DATENABHOLUNG,
         "abholung_12.xml",
         {{"/Abholung/Exists", ""},
          {"/Abholung/Bescheiddatum", "20240315"},
          {"/Abholung/Encoding", "UTF-8"},
          {"/Abholung/Id", "4f2a9c81b7"},
          {"/Abholung/Lieferticket", "LT0815"},
          {"/Abholung/Metadaten", "true"},
          {"/Datenabholung/Fingerprint", "bWVpbiBGaW5nZXJhYmRydWNr"}}},
        // The version-16 table maps no Fingerprint; only the first id of the
        // list has a field path of its own.
        {"version 16",
         XPATH_TABLE_STATUSABFRAGE_16,
         FELD_TABLE_STATUSABFRAGE_16,
         "statusabfrage_16_bekanntgabe.xml",
         {{"/Statusabfrage/Exists", ""},
          {"/Statusabfrage/Rolle", "empfaenger"},
          {"/Statusabfrage/BekanntgabeVorgangsIds/Exists", ""},
          {"/Statusabfrage/BekanntgabeVorgangsIds/BekanntgabeVorgangsId", "BV0001"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        xarcapi::resetAll();
        SarvekDatenabholungDataProcessingService service(new xarcapi::HostObjekt(), c.xpaths, c.felder,
                                                         false);
        xarcapi::Vorgang vorgang(
            xarc::test::readFile(XARC_TEST_DATA_DIR "/requests/" + std::string(c.request)));
        ASSERT_EQ(service.readData(&vorgang), xarc::zuv2::ResultCode::NoError);
        EXPECT_TRUE(linesAt(4).empty());
        const auto* liste = dynamic_cast<xarc::zuv2::ZUVNutzdatenListe*>(vorgang.getNutzdaten());
        ASSERT_NE(liste, nullptr);
        ASSERT_EQ(liste->size(), 1u);
        // Values outside the table are kept under their XPath.
        std::map<std::string, std::string> mapped;
        for (const auto* feld : liste->at(0)->getFelder()) {
            // With start position 0, rfind can match only at the beginning, which makes this a
            // prefix test. A name such as "/Sarvek[1]/DatenTeil[1]" is skipped, while
            // "/Abholung/Id" is compared.
            if (feld->getName().rfind("/Sarvek[", 0) != 0) {
                EXPECT_EQ(feld->getIndexListe(), (std::vector<int>{1, 1})) << feld->getName();
                mapped.emplace(feld->getName(), feld->getWert());
            }
        }
        // Comparing whole maps catches surplus mapped fields as well as absent or wrong ones.
        EXPECT_EQ(mapped, c.mapped);
    }
}

}  // namespace

namespace {

// Counts the entries before the closing null pointer, so a table of two entries and nullptr gives
// 2. A table without that end mark would be read past its bounds.
std::size_t length(const char* const* table) {
    std::size_t n = 0;
    while (table[n] != nullptr) {
        ++n;
    }
    return n;
}

// An entry added to one table alone would shift the pairs behind it, or leave an XPath without a
// field. When a pair is added, both tables and both numbers here have to change together.
TEST(MappingTabellen, PairsRunInStep) {
    EXPECT_EQ(length(xarc::datenabholung::XPATH_TABLE_DATENABHOLUNG), 41u);
    EXPECT_EQ(length(xarc::datenabholung::FELD_TABLE_DATENABHOLUNG), 41u);
    EXPECT_EQ(length(xarc::datenabholung::XPATH_TABLE_STATUSABFRAGE_16), 6u);
    EXPECT_EQ(length(xarc::datenabholung::FELD_TABLE_STATUSABFRAGE_16), 6u);
}

}  // namespace
