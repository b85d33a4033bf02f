/*
 * Checks that a HostLog keeps the logger it obtained for its later lines, and that composeLogText
 * formats its arguments as an output stream does.
 */
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "framework/HostLog.h"
#include "framework/HostLogger.h"
#include "tests/framework/HostFixture.h"

using namespace xarc::zuv2;

namespace {

using HostLogTest = HostFixture;

TEST_F(HostLogTest, AsksTheFactoryOnceAndWritesEachLineOnItsOwn) {
    HostLog log;
    // Counted after the HostLog is built, so calls + 1 below means that the three lines together
    // ask the factory once.
    const unsigned calls = xarcapi::factoryCalls(8);
    // The long line comes first, so leftovers of it would show in the short "zwei".
    log.line(LogLevel::Debug, "eine lange erste Zeile, laenger als jeder kurze Puffer");
    log.line(LogLevel::Warning, "zwei");
    log.line(LogLevel::Error, "drei ", 3u);
    EXPECT_EQ(xarcapi::factoryCalls(8), calls + 1);
    ASSERT_EQ(xarcapi::logLines().size(), 3u);
    EXPECT_EQ(xarcapi::logLines()[0].level, 1);
    EXPECT_EQ(xarcapi::logLines()[1].level, 3);
    EXPECT_EQ(xarcapi::logLines()[1].text, "zwei");
    EXPECT_EQ(xarcapi::logLines()[2].text, "drei 3");
}

TEST_F(HostLogTest, IntegersAreWrittenAsAStreamWritesThem) {
    const std::int64_t kleinste = std::numeric_limits<std::int64_t>::min();
    const std::uint64_t groesste = std::numeric_limits<std::uint64_t>::max();
    const short kurz = -7;
    // Both extremes take 20 characters, the longest decimal text of a 64-bit integer.
    EXPECT_EQ(composeLogText(kleinste, ' ', groesste, ' ', kurz, ' ', 0, ' ', 1234567L),
              "-9223372036854775808 18446744073709551615 -7 0 1234567");
    // Characters and truth values keep their stream form.
    const unsigned char byte = 'A';
    EXPECT_EQ(composeLogText(byte, true, 'x'), "A1x");
}

}  // namespace
