#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "framework/FunctionTrace.h"
#include "framework/HostLogger.h"
#include "framework/SettingsKey.h"
#include "framework/ZuvLoggerAdapter.h"
#include "tests/framework/HostFixture.h"

using namespace xarc::zuv2;
namespace iface = xarc::plugin2::iface;

namespace {

using HostLoggerTest = HostFixture;

TEST_F(HostLoggerTest, TheFactoryIsLookedUpOnceAndCalledPerUse) {
    getHostLogger();
    const unsigned lookups = xarcapi::factoryLookups(8);
    const unsigned calls = xarcapi::factoryCalls(8);
    getHostLogger();
    getHostLogger();
    // The lookup happened before this test or in its first call, never again.
    EXPECT_EQ(xarcapi::factoryLookups(8), lookups);
    // It is 1 if the first call of this test made the lookup, and 0 if an earlier test in the
    // process had already made it.
    EXPECT_LE(lookups, 1u);
    EXPECT_EQ(xarcapi::factoryCalls(8), calls + 2);
}

TEST_F(HostLoggerTest, LinesReachTheHostWithTheirLevel) {
    logHost(LogLevel::Warning, "Zahl ", 1234567, " und ", 2.5, '!');
    ASSERT_EQ(xarcapi::logLines().size(), 1u);
    EXPECT_EQ(xarcapi::logLines()[0].level, 3);
    EXPECT_EQ(xarcapi::logLines()[0].text, "Zahl 1234567 und 2.5!");
}

TEST_F(HostLoggerTest, ALoggerFactoryGivingNullMeansASilentLogger) {
    xarcapi::setFactoryGivesNull(8, true);
    // A factory that gives null still leaves the caller with a usable object, so logging needs no
    // null check.
    iface::ILoggerObject* logger = getHostLogger();
    ASSERT_NE(logger, nullptr);
    logger->log(4, "ins Leere");
    logHost(LogLevel::Error, "auch ins Leere");
    EXPECT_TRUE(xarcapi::logLines().empty());
}

TEST_F(HostLoggerTest, NoLoggerFactoryMeansASilentLogger) {
    // getHostLogger looks its factory up only once per process, so a missing factory cannot be
    // staged through it after an earlier call. hostLoggerFrom takes the factory as an argument
    // instead.
    iface::ILoggerObject* logger = hostLoggerFrom(nullptr);
    ASSERT_NE(logger, nullptr);
    logger->log(4, "ins Leere");
    EXPECT_TRUE(xarcapi::logLines().empty());
}

void tracedAndThrowing() {
    // The exit line is written by the destructor of this object, so it also appears while the
    // exception unwinds the stack. The object needs a name; an unnamed temporary would log the
    // exit at once.
    FunctionTrace trace(2, "xarc::zuv2::XPathReader::readSarvekData");
    throw std::runtime_error("Abbruch");
}

TEST_F(HostLoggerTest, FunctionTraceWritesEntryAndExitAlsoOnAnException) {
    EXPECT_THROW(tracedAndThrowing(), std::runtime_error);
    EXPECT_EQ(linesAt(2),
              (std::vector<std::string>{"{{ Einstieg >>xarc::zuv2::XPathReader::readSarvekData<<",
                                        "}} Ausstieg >>xarc::zuv2::XPathReader::readSarvekData<<"}));
}

class ZuvLoggerAdapterTest : public HostFixture {};

TEST_F(ZuvLoggerAdapterTest, MapsTheRuntimesLevelsToTheHostsLevels) {
    ZuvLoggerAdapter adapter(nullptr);
    adapter.debug("d");
    adapter.info("i");
    adapter.trace("t");
    adapter.warn("w");
    adapter.error("e");
    adapter.fatal("f");
    std::vector<std::pair<int, std::string>> lines;
    for (const auto& line : xarcapi::logLines()) {
        lines.emplace_back(line.level, line.text);
    }
    // Six levels of the runtime fall onto four of the host: info shares 1 with debug, and fatal
    // shares 4 with error. Each text gets the prefix "ZUV" and two spaces.
    EXPECT_EQ(lines,
              (std::vector<std::pair<int, std::string>>{
                  {1, "ZUV  d"}, {1, "ZUV  i"}, {0, "ZUV  t"}, {3, "ZUV  w"}, {4, "ZUV  e"}, {4, "ZUV  f"}}));
}

TEST_F(ZuvLoggerAdapterTest, DebugAndTraceFollowTheHostSetting) {
    struct Case {
        bool present;
        bool value;
        bool expected;
    };
    // A setting that is absent counts as false. Clearing the settings in each pass keeps a value
    // of the previous case from leaking into the next.
    for (const Case c : {Case{false, false, false}, Case{true, false, false}, Case{true, true, true}}) {
        xarcapi::clearSettings();
        if (c.present) {
            xarcapi::setSettingBool(SettingsKey::RegelDebugAusgabe, c.value);
        }
        // Building an adapter calls the settings factory, so the setting has to be in place before
        // this line and each case needs a new adapter.
        ZuvLoggerAdapter adapter(nullptr);
        EXPECT_EQ(adapter.isDebugEnabled(), c.expected);
        EXPECT_EQ(adapter.isTraceEnabled(), c.expected);
        EXPECT_TRUE(adapter.isInfoEnabled());
        EXPECT_TRUE(adapter.isWarnEnabled());
        EXPECT_TRUE(adapter.isErrorEnabled());
        EXPECT_TRUE(adapter.isFatalEnabled());
    }
}

TEST_F(ZuvLoggerAdapterTest, TheSettingsFactoryIsLookedUpOncePerProcess) {
    ZuvLoggerAdapter first(nullptr);
    // Both counters are read after the first adapter, which may have made the one lookup; the two
    // further adapters then add two calls and no lookup.
    const unsigned lookups = xarcapi::factoryLookups(1);
    const unsigned calls = xarcapi::factoryCalls(1);
    ZuvLoggerAdapter second(nullptr);
    ZuvLoggerAdapter third(nullptr);
    EXPECT_EQ(xarcapi::factoryLookups(1), lookups);
    EXPECT_LE(lookups, 1u);
    EXPECT_EQ(xarcapi::factoryCalls(1), calls + 2);
}

TEST_F(ZuvLoggerAdapterTest, WithoutSettingsObjectDebugIsOff) {
    // The setting is true, so the false answers below can only come from the missing settings
    // object.
    xarcapi::setSettingBool(SettingsKey::RegelDebugAusgabe, true);
    xarcapi::setFactoryGivesNull(1, true);
    ZuvLoggerAdapter adapter(nullptr);
    EXPECT_FALSE(adapter.isDebugEnabled());
    EXPECT_FALSE(adapter.isTraceEnabled());
    EXPECT_TRUE(adapter.isInfoEnabled());
}

}  // namespace
