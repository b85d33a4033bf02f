#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "host/FactoryFunctions.h"
#include "xarcapi/StandInObjects.h"
#include "xarcapi/XarcApiControl.h"

namespace iface = xarc::plugin2::iface;

namespace {

// Resets the shared state on both sides: before the test so that it starts from defaults, and
// after it so that its switches and records do not reach the next one.
class StandInTest : public ::testing::Test {
protected:
    void SetUp() override { xarcapi::resetAll(); }
    void TearDown() override { xarcapi::resetAll(); }

    template <class Typed>
    static Typed factory(unsigned int id) {
        // The lookup gives an untyped factory, so the caller must name the type that belongs to
        // the number.
        return iface::factoryAs<Typed>(iface::getFactoryFuncById(id));
    }
};

TEST_F(StandInTest, FactoriesCanBeSwitchedOffAndMadeToGiveNull) {
    // These numbers have a factory; the second loop covers the gaps between them and both ends.
    for (unsigned int id : {1u, 3u, 4u, 6u, 8u}) {
        EXPECT_NE(iface::getFactoryFuncById(id), nullptr) << id;
        xarcapi::setFactoryEnabled(id, false);
        EXPECT_EQ(iface::getFactoryFuncById(id), nullptr) << id;
        xarcapi::setFactoryEnabled(id, true);
    }
    for (unsigned int id : {0u, 2u, 5u, 7u, 9u}) {
        EXPECT_EQ(iface::getFactoryFuncById(id), nullptr) << id;
    }
    // Number 3 was looked up once while enabled and once while disabled, so failed lookups count
    // too.
    EXPECT_EQ(xarcapi::factoryLookups(3), 2u);

    auto logger = factory<iface::LoggerFactory>(8);
    EXPECT_NE(logger(), nullptr);
    // The function was fetched before this switch and still obeys it, so the switch acts on the
    // call and not on the lookup. Both calls are counted, including the one that gave null.
    xarcapi::setFactoryGivesNull(8, true);
    EXPECT_EQ(logger(), nullptr);
    EXPECT_EQ(xarcapi::factoryCalls(8), 2u);
}

TEST_F(StandInTest, SettingsAnswerWhatWasSet) {
    iface::ISettingsObject* settings = factory<iface::SettingsFactory>(1)(nullptr);
    ASSERT_NE(settings, nullptr);
    xarcapi::setSettingString("s", "Text");
    xarcapi::setSettingInt("i", -3);
    xarcapi::setSettingBool("b", true);
    // The start values differ from the stored settings, so a getter that returned 0 without
    // writing would be noticed.
    std::string s = "alt";
    int i = 7;
    bool b = false;
    EXPECT_EQ(settings->getString("s", s), 0);
    EXPECT_EQ(settings->getInt("i", i), 0);
    EXPECT_EQ(settings->getBool("b", b), 0);
    EXPECT_EQ(s, "Text");
    EXPECT_EQ(i, -3);
    EXPECT_TRUE(b);
    xarcapi::clearSettings();
    EXPECT_NE(settings->getString("s", s), 0);
    EXPECT_NE(settings->getInt("s", i), 0);
    EXPECT_NE(settings->getBool("i", b), 0);
    // A failed lookup leaves the output as it was.
    EXPECT_EQ(s, "Text");
}

TEST_F(StandInTest, LoggerProgressAndCertificateCheckerRecord) {
    factory<iface::LoggerFactory>(8)()->log(3, "Zeile");
    ASSERT_EQ(xarcapi::logLines().size(), 1u);
    EXPECT_EQ(xarcapi::logLines()[0].level, 3);
    EXPECT_EQ(xarcapi::logLines()[0].text, "Zeile");

    {
        // The caller owns the progress object. The block ends its life, and the count must fall
        // back to 0 while the recorded call stays readable.
        std::unique_ptr<iface::IProgressObject> progress(factory<iface::ProgressFactory>(4)(nullptr));
        EXPECT_EQ(xarcapi::progressObjectsAlive(), 1);
        progress->setProgress(30, 1, 2);
    }
    EXPECT_EQ(xarcapi::progressObjectsAlive(), 0);
    ASSERT_EQ(xarcapi::progressCalls().size(), 1u);
    EXPECT_EQ(xarcapi::progressCalls()[0].total, 2u);

    std::unique_ptr<iface::ICertificateChecker> checker(
        factory<iface::CertificateCheckerFactory>(6)(nullptr));
    // The explicit length keeps the zero byte, which would otherwise end the string after one
    // byte. The same two bytes are expected in the record below.
    EXPECT_EQ(checker->checkPublicKey(std::string("\x01\x00", 2)), 0);
    xarcapi::setCertificateAnswer(610001048);
    EXPECT_EQ(checker->checkPublicKey("x"), 610001048);
    EXPECT_EQ(xarcapi::certificateChecks(), (std::vector<std::string>{std::string("\x01\x00", 2), "x"}));
}

TEST_F(StandInTest, ALoggerThatKeepsNothingStillEchoes) {
    // Keeping and echoing are separate switches: here the line goes to stderr but is not stored.
    xarcapi::setLogKept(false);
    xarcapi::setLogEcho(true);
    ::testing::internal::CaptureStderr();
    factory<iface::LoggerFactory>(8)()->log(3, "Zeile");
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "[3] Zeile\n");
    EXPECT_TRUE(xarcapi::logLines().empty());
    // The reset also turns keeping back on, as the next line logged shows.
    xarcapi::resetAll();
    factory<iface::LoggerFactory>(8)()->log(1, "wieder");
    EXPECT_EQ(xarcapi::logLines().size(), 1u);
}

// Gives each test a fresh directory and one file system object. The directory is removed with
// rmdir, which needs it empty, so a test must delete the files it creates.
class FileSystemTest : public StandInTest {
protected:
    void SetUp() override {
        StandInTest::SetUp();
        // mkdtemp writes the generated name into its argument, so this must be a writable array
        // and not a pointer to a literal.
        char pattern[] = "/tmp/xarcapi-test-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        dir = pattern;
        fs.reset(factory<iface::FileSystemFactory>(3)(nullptr));
        ASSERT_NE(fs, nullptr);
    }
    void TearDown() override {
        // The object is released before the count is read; otherwise it would still be counted as
        // alive.
        fs.reset();
        EXPECT_EQ(xarcapi::fileSystemObjectsAlive(), 0);
        rmdir(dir.c_str());
        StandInTest::TearDown();
    }

    std::string dir;
    std::unique_ptr<iface::IFileSystemObject> fs;
};

TEST_F(FileSystemTest, CreatesProbesReadsAndRemovesAFile) {
    fs->setPath(dir + "/probe.pdf");
    EXPECT_FALSE(fs->access(0));
    EXPECT_TRUE(fs->create());
    // A second create must fail rather than empty the file.
    EXPECT_FALSE(fs->create()) << "an existing file is not created again";
    EXPECT_TRUE(fs->access(0));
    EXPECT_TRUE(fs->access(2));
    // The old content makes sure that reading an empty file clears the string.
    std::string text = "alt";
    EXPECT_TRUE(fs->readFile(text));
    EXPECT_EQ(text, "");
    EXPECT_TRUE(fs->remove(0));
    EXPECT_FALSE(fs->access(0));
    EXPECT_FALSE(fs->remove(0));
    EXPECT_FALSE(fs->readFile(text));
}

TEST_F(FileSystemTest, BackslashPathsReachTheFileSystemWithSlashes) {
    { std::ofstream(dir + "/vorlage.xml") << "<?xml version=\"1.0\"?><a/>"; }
    // The stream above is a temporary, closed at the end of its statement, so the text is on disk
    // before it is read.
    fs->setPath(dir + "\\vorlage.xml");
    std::string text;
    EXPECT_TRUE(fs->readFile(text));
    EXPECT_EQ(text, "<?xml version=\"1.0\"?><a/>");
    EXPECT_TRUE(fs->remove(0));
}

TEST_F(FileSystemTest, APathWithoutNativeFormFails) {
    // The length 4 keeps the zero byte inside the path. Passed on as a C string, the path would
    // end early and name "/a" instead, so it has to be refused.
    fs->setPath(dir + std::string("/a\0b", 4));
    EXPECT_FALSE(fs->create());
    EXPECT_FALSE(fs->access(0));
    fs->setPath("");
    EXPECT_FALSE(fs->create());
}

// Counts its deletions.
class CountedList : public iface::INutzdaten {
public:
    explicit CountedList(int& deleted) : deleted_(deleted) {}
    ~CountedList() override { ++deleted_; }
    void dump() override {}

private:
    int& deleted_;
};

TEST_F(StandInTest, RequestDeletesOnlyTheListSetLast) {
    int deleted = 0;
    // The pointer is kept because replacing a list leaves the old one to the caller. The request
    // deletes just the second list in its destructor, which makes the count 1, and the first is
    // deleted by hand below.
    auto* first = new CountedList(deleted);
    {
        xarcapi::Vorgang vorgang("<Sarvek/>");
        vorgang.setNutzdaten(first);
        vorgang.setNutzdaten(new CountedList(deleted));
        EXPECT_EQ(deleted, 0) << "replacing does not delete";
    }
    EXPECT_EQ(deleted, 1);
    delete first;
}

TEST_F(StandInTest, RequestExcerptPointsIntoItsOwnText) {
    xarcapi::Vorgang vorgang("<a><b/></a>");
    const std::string& xml = vorgang.getXml();
    // The same string object must come back each time, because the excerpt is given as a pointer
    // into it.
    EXPECT_EQ(&xml, &vorgang.getXml());
    // Offset 3 skips "<a>", and the next 4 characters are "<b/>".
    vorgang.setXmlAusschnitt({xml.data() + 3, 4});
    EXPECT_EQ(vorgang.ausschnittText(), "<b/>");
    // The text has 11 characters, so 100 from offset 3 runs past its end. The excerpt then reads
    // as empty but still counts as set.
    vorgang.setXmlAusschnitt({xml.data() + 3, 100});
    EXPECT_EQ(vorgang.ausschnittText(), "");
    EXPECT_TRUE(vorgang.hasAusschnitt());
}

TEST_F(StandInTest, IdNrCheckerChecksTheCheckDigitUnlessScripted) {
    xarcapi::IdNrChecker checker;
    EXPECT_EQ(checker.checkIdNr("86095742719", 0), 0);
    EXPECT_EQ(checker.checkIdNr("12345678903", 1), 0);
    // The first number differs from the valid one in its last digit only. The others start with 0,
    // have ten or twelve digits, contain a letter, or are empty.
    for (const std::string bad :
         {"86095742718", "06095742719", "8609574271", "860957427190", "8609574271x", ""}) {
        EXPECT_NE(checker.checkIdNr(bad, 0), 0) << bad;
    }
    // A scripted answer replaces the check, so even the valid number now gives 5. The request is
    // recorded all the same, with its second argument.
    xarcapi::setIdNrAnswer(5);
    EXPECT_EQ(checker.checkIdNr("86095742719", 0), 5);
    EXPECT_EQ(checker.requests().back(), (std::pair<std::string, int>{"86095742719", 0}));
}

TEST_F(StandInTest, ErrorTextsAndRegistrarRecord) {
    xarcapi::Fehlertexte texte;
    EXPECT_FALSE(texte.getFehlertext(10488).empty());
    // A text set here wins over the built-in one, and a code without a text falls back to "Fehler"
    // and the number.
    texte.setText(10488, "eigener Text");
    EXPECT_EQ(texte.getFehlertext(10488), "eigener Text");
    EXPECT_EQ(texte.getFehlertext(1), "Fehler 1");

    xarcapi::PluginRegistrar registrar;
    registrar.setVersionInfo("35, 5, 4, 0", "2022, 3, 23, 1", "34.0.0.0");
    registrar.registerService(iface::DataProcessing, "export", "A|B", {});
    ASSERT_EQ(registrar.services().size(), 1u);
    // The record keeps the service kind as a number; DataProcessing is 2.
    EXPECT_EQ(registrar.services()[0].kind, 2);
    EXPECT_EQ(registrar.services()[0].datenarten, "A|B");
    EXPECT_EQ(registrar.versionInfos()[0].interfaceVersion, "34.0.0.0");
}

TEST_F(StandInTest, HostObjectsCountThemselves) {
    // The counters are static and may already have moved, so the test compares differences and not
    // absolute values.
    const int alive = xarcapi::HostObjekt::alive();
    const int destroyed = xarcapi::HostObjekt::destroyed();
    delete new xarcapi::HostObjekt();
    EXPECT_EQ(xarcapi::HostObjekt::alive(), alive);
    EXPECT_EQ(xarcapi::HostObjekt::destroyed(), destroyed + 1);
}

}  // namespace
