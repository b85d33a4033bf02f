#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "framework/ResultCode.h"
#include "retrieval/MappingTabellen.h"
#include "retrieval/SarvekDatenabholungDataProcessingService.h"
#include "tests/retrieval/RetrievalFixture.h"

using xarc::datenabholung::SarvekDatenabholungDataProcessingService;

namespace {

class DataProcessingService : public xarc::test::RetrievalFixture {};

TEST_F(DataProcessingService, RejectedMappingIsAnInternalErrorAndReadsNothing) {
    // The same field twice is refused by the mapping.
    const char* const xpaths[] = {"/Sarvek[1]/A[1]", "/Sarvek[1]/B[1]", nullptr};
    const char* const felder[] = {"/A/Exists", "/A/Exists", nullptr};
    SarvekDatenabholungDataProcessingService service(new xarcapi::HostObjekt(), xpaths, felder, false);
    xarcapi::Vorgang vorgang("<Sarvek/>");
    EXPECT_EQ(service.readData(&vorgang), xarc::zuv2::ResultCode::InternalError);
    EXPECT_EQ(vorgang.getNutzdaten(), nullptr);
    const auto errors = linesAt(4);
    ASSERT_FALSE(errors.empty());
    EXPECT_EQ(errors.back(), "Mapping kann nicht eingelesen werden");
}

TEST_F(DataProcessingService, BothTablesAreAccepted) {
    for (bool version16 : {false, true}) {
        SarvekDatenabholungDataProcessingService service(
            new xarcapi::HostObjekt(),
            version16 ? xarc::datenabholung::XPATH_TABLE_STATUSABFRAGE_16
                      : xarc::datenabholung::XPATH_TABLE_DATENABHOLUNG,
            version16 ? xarc::datenabholung::FELD_TABLE_STATUSABFRAGE_16
                      : xarc::datenabholung::FELD_TABLE_DATENABHOLUNG,
            false);
        xarcapi::Vorgang vorgang("<Sarvek/>");
        EXPECT_NE(service.readData(&vorgang), xarc::zuv2::ResultCode::InternalError) << version16;
    }
}

}  // namespace

namespace {

std::size_t length(const char* const* table) {
    std::size_t n = 0;
    while (table[n] != nullptr) {
        ++n;
    }
    return n;
}

TEST(MappingTabellen, PairsRunInStep) {
    EXPECT_EQ(length(xarc::datenabholung::XPATH_TABLE_DATENABHOLUNG), 41u);
    EXPECT_EQ(length(xarc::datenabholung::FELD_TABLE_DATENABHOLUNG), 41u);
    EXPECT_EQ(length(xarc::datenabholung::XPATH_TABLE_STATUSABFRAGE_16), 6u);
    EXPECT_EQ(length(xarc::datenabholung::FELD_TABLE_STATUSABFRAGE_16), 6u);
}

}  // namespace
