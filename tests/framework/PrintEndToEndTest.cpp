#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "framework/PrintUtils.h"
#include "framework/XPathReader.h"
#include "tests/framework/HostFixture.h"
#include "tests/framework/RequestReaderTestSupport.h"
#include "tests/support/DruckMetaQuelle.h"
#include "xarcapi/StandInObjects.h"

namespace {

std::string lies(const std::string& name) {
    std::ifstream datei(std::string(XARC_TEST_DATA_DIR) + "/print/" + name, std::ios::binary);
    std::ostringstream text;
    text << datei.rdbuf();
    return text.str();
}

// A request read from a file onto the test Datenart's fields and printed
// with its meta model: every slot of every block, as the print component
// saw it.
class PrintEndToEndTest : public HostFixture {};

TEST_F(PrintEndToEndTest, EverySlotOfEveryBlockOfARequestFile) {
    xarc::zuv2::XPathMapping mapping;
    testsupport::addDruckMapping(mapping, requestdoc::kPayload);
    xarcapi::HostObjekt host;
    xarcapi::Vorgang vorgang(lies("drei_bloecke.xml"));
    vorgang.controlData().pdfDateiname = "C:/out/bescheid.pdf";
    xarc::zuv2::XPathReader reader(&host, true);
    ASSERT_EQ(reader.readSarvekData(&vorgang, &mapping), 0);

    testsupport::DruckMetaQuelle quelle;
    xarcapi::Drucker drucker;
    ASSERT_EQ(
        xarc::zuv2::PrintUtils::printNutzdaten(&host, &vorgang, &drucker, 7, 8, 9, &quelle, false, false), 0);
    std::string protokoll;
    for (const std::string& zeile : drucker.protokoll) {
        protokoll += zeile + "\n";
    }
    EXPECT_EQ(protokoll, lies("drei_bloecke_protokoll.txt"));
}

}  // namespace
