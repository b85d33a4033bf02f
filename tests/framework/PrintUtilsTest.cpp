#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <zlib.h>

#include "framework/PrintUtils.h"
#include "framework/ResultCode.h"
#include "framework/SettingsKey.h"
#include "framework/ZUVNutzdatenListe.h"
#include "host/FactoryFunctions.h"
#include "tests/framework/HostFixture.h"
#include "tests/support/DruckMetaQuelle.h"
#include "xarcapi/StandInObjects.h"

namespace PrintUtils = xarc::zuv2::PrintUtils;
using xarc::zuv2::ZUVDaten;
using xarc::zuv2::ZUVIdentifier;

namespace {

// Public, not protected: the case table of FailuresGiveTheGeneralError reaches the members through
// a PrintRunTest&, and a derived test class may use protected members only through its own type.
class PrintRunTest : public HostFixture {
public:
    void SetUp() override {
        HostFixture::SetUp();
        // A print run replaces %t by the ticket of the block, so ticket T1 gives C:\out\T1.pdf;
        // the slashes come out as backslashes.
        vorgang.controlData().pdfDateiname = "C:/out/%t.pdf";
    }
    // Builds one block per ticket, each with a single text value, and replaces the list on the
    // request. It can be called repeatedly within a test because the former list is deleted first;
    // on the first call that delete meets a null pointer, which does nothing.
    void bloecke(const std::vector<std::string>& tickets) {
        auto liste = std::make_unique<xarc::zuv2::ZUVNutzdatenListe>();
        for (const std::string& ticket : tickets) {
            auto block = std::make_unique<ZUVDaten>();
            const ZUVIdentifier id("/V/Text", std::vector<int>{1, 1});
            block->setWert(&id, "Text " + ticket);
            block->setNutzdatenTicket(ticket);
            liste->add(std::move(block));
        }
        // The request deletes only the list set last.
        delete vorgang.getNutzdaten();
        // release() passes the ownership to the request, so the list must not be deleted here as
        // well.
        vorgang.setNutzdaten(liste.release());
    }
    // The host argument is null: run and log lines have to work without a host object.
    int drucke(bool nurErster = false) {
        return PrintUtils::printNutzdaten(nullptr, &vorgang, &drucker, 1, 2, 3, &quelle, nurErster, true);
    }
    // Keeps the protocol lines that begin with one of the two prefixes, in printing order. rfind
    // with position 0 matches at the start of the line only. A printed block leaves two such
    // lines, so their number shows how far a run got.
    std::vector<std::string> blockZeilen() const {
        std::vector<std::string> zeilen;
        for (const auto& z : drucker.protokoll) {
            if (z.rfind("block ", 0) == 0 || z.rfind("index=", 0) == 0) {
                zeilen.push_back(z);
            }
        }
        return zeilen;
    }

    xarcapi::Vorgang vorgang{"<Sarvek/>"};
    // The protocol grows with each block printed, and codes and wirftBeiBlock stay set; a test
    // with several runs needs a fresh printer for each.
    xarcapi::Drucker drucker;
    testsupport::DruckMetaQuelle quelle;
};

TEST_F(PrintRunTest, PrintsEveryBlockThroughEverySlot) {
    bloecke({"T1", "T2", "T3"});
    EXPECT_EQ(drucke(), 0);
    EXPECT_EQ(blockZeilen(),
              (std::vector<std::string>{
                  "block 0 vorgang=1 a=1 c=3 mehrere=1 reserviert=0 option=1",
                  "index=0 anzahl=3 kontext=2 pdf=C:\\out\\T1.pdf false=0 eindeutig=1 steuerdaten=1 "
                  "ticket=T1",
                  "block 1 vorgang=1 a=1 c=3 mehrere=1 reserviert=0 option=1",
                  "index=1 anzahl=3 kontext=2 pdf=C:\\out\\T2.pdf false=0 eindeutig=1 steuerdaten=1 "
                  "ticket=T2",
                  "block 2 vorgang=1 a=1 c=3 mehrere=1 reserviert=0 option=1",
                  "index=2 anzahl=3 kontext=2 pdf=C:\\out\\T3.pdf false=0 eindeutig=1 steuerdaten=1 "
                  "ticket=T3"}));
    // Level 1 holds a begin and an end line per block, level 2 the lines that frame the whole run,
    // and level 4 the errors.
    EXPECT_EQ(linesAt(1),
              (std::vector<std::string>{"Beginn PDF-Erstellung des 0-ten Nutzdatenblocks",
                                        "Beende PDF-Erstellung des 0-ten Nutzdatenblocks: Keine Fehler",
                                        "Beginn PDF-Erstellung des 1-ten Nutzdatenblocks",
                                        "Beende PDF-Erstellung des 1-ten Nutzdatenblocks: Keine Fehler",
                                        "Beginn PDF-Erstellung des 2-ten Nutzdatenblocks",
                                        "Beende PDF-Erstellung des 2-ten Nutzdatenblocks: Keine Fehler"}));
    EXPECT_EQ(linesAt(2).front(), "Beginne PDF-Erstellung von 3 Nutzdatenbloecken");
    EXPECT_EQ(linesAt(2).back(), "Beende PDF-Erstellung: Keine Fehler");
    EXPECT_TRUE(linesAt(4).empty());
}

TEST_F(PrintRunTest, StopsAtTheFirstFailingBlock) {
    bloecke({"T1", "T2", "T3"});
    // Block 0 gets code 0 and block 1 the failure. Two blocks with two lines each make the four
    // lines expected below, so block 2 was never begun, and the failing code comes back unchanged.
    drucker.codes = {0, 610501004};
    EXPECT_EQ(drucke(), 610501004);
    EXPECT_EQ(blockZeilen().size(), 4u);
    EXPECT_EQ(linesAt(4),
              std::vector<std::string>{"Aufruf der PDF-Erstellung ist gescheitert, Fehlercode = 610501004"});
    EXPECT_EQ(linesAt(2).back(), "Beende PDF-Erstellung: Fehler sind aufgetreten");
}

// With nurErster the file name is taken as it stands, so %t is still in it, and the printer is
// told anzahl=1 although the list holds three blocks. Only the log names the three.
TEST_F(PrintRunTest, OnlyTheFirstBlockUnderThePatternItself) {
    bloecke({"T1", "T2", "T3"});
    EXPECT_EQ(drucke(true), 0);
    const auto zeilen = blockZeilen();
    ASSERT_EQ(zeilen.size(), 2u);
    EXPECT_EQ(zeilen[1],
              "index=0 anzahl=1 kontext=2 pdf=C:\\out\\%t.pdf false=0 eindeutig=1 steuerdaten=1 ticket=T1");
    EXPECT_EQ(linesAt(2).front(), "Druck erfolgt nur fuer den ersten von 3 Nutzdatenbloecken");
}

TEST_F(PrintRunTest, FailuresGiveTheGeneralError) {
    // bereite is a plain function pointer. The lambdas can therefore capture nothing and get the
    // fixture as an argument.
    struct Fall {
        const char* name;
        void (*bereite)(PrintRunTest&);
        const char* fehlerzeile;
    };
    // The case without a block list has to stay first: the loop renews pattern and printer but
    // leaves the request's list alone, and the later cases each set one.
    const Fall faelle[] = {
        {"no block list", [](PrintRunTest&) {}, "Keine Nutzdaten vorhanden"},
        {"empty pattern",
         [](PrintRunTest& t) {
             t.bloecke({"T1"});
             t.vorgang.controlData().pdfDateiname = "";
         },
         "Vollstaendiger PDF-Dateiname kann nicht bestimmt werden"},
        {"ticket refused in a name",
         [](PrintRunTest& t) {
             t.bloecke({"T1", "../x"});
         },
         "Vollstaendiger PDF-Dateiname kann nicht bestimmt werden"},
        {"exception",
         [](PrintRunTest& t) {
             t.bloecke({"T1", "T2", "T3"});
             // Counted from zero, so the second of the three blocks throws. The exception must end
             // as a log line and a code, not leave printNutzdaten.
             t.drucker.wirftBeiBlock = 1;
         },
         "Es wurde eine Ausnahme beim Druck erzeugt und gefangen: Druckkomponente gescheitert"},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        // Empties the log, so that the last error line read below belongs to this case.
        xarcapi::resetAll();
        vorgang.controlData().pdfDateiname = "C:/out/%t.pdf";
        drucker = xarcapi::Drucker();
        fall.bereite(*this);
        EXPECT_EQ(drucke(), xarc::zuv2::ResultCode::GeneralError);
        ASSERT_FALSE(linesAt(4).empty());
        EXPECT_EQ(linesAt(4).back(), fall.fehlerzeile);
        // At most the first block is printed and the second begun.
        EXPECT_LE(blockZeilen().size(), 3u);
    }
    EXPECT_EQ(PrintUtils::printNutzdaten(nullptr, nullptr, &drucker, 0, 0, 0, nullptr, false, false),
              xarc::zuv2::ResultCode::GeneralError);
    EXPECT_EQ(PrintUtils::printNutzdaten(nullptr, &vorgang, nullptr, 0, 0, 0, nullptr, false, false),
              xarc::zuv2::ResultCode::GeneralError);
    EXPECT_EQ(PrintUtils::joinMitStern("a", "b"), "a*b");
}

class PageDescriptionTest : public HostFixture {
protected:
    void SetUp() override {
        HostFixture::SetUp();
        // compressBound gives the largest size the result can have, and compress overwrites laenge
        // with the real one. The second resize then cuts the buffer, because hole() passes
        // gepackt.size() as the compressed length.
        uLongf laenge = compressBound(eingebaut.size());
        gepackt.resize(laenge);
        ASSERT_EQ(compress(reinterpret_cast<Bytef*>(gepackt.data()), &laenge,
                           reinterpret_cast<const Bytef*>(eingebaut.data()), eingebaut.size()),
                  Z_OK);
        gepackt.resize(laenge);
        // The process id keeps test processes running side by side apart. Tests within one process
        // share the name, which is why TearDown removes the directory again.
        verzeichnis = testing::TempDir() + "vorlage_" + std::to_string(::getpid());
        ::mkdir(verzeichnis.c_str(), 0700);
    }
    void TearDown() override {
        // The file goes first, since rmdir removes empty directories only. A test that needs a
        // file must call it v.xml, or the directory stays behind.
        std::remove((verzeichnis + "/v.xml").c_str());
        ::rmdir(verzeichnis.c_str());
        HostFixture::TearDown();
    }
    // An entpackt of 0 stands for a roomy limit: the template has 31 characters, so 41 are passed.
    // The limit may exceed the real size without padding the result.
    bool hole(std::string& out, std::size_t entpackt = 0) {
        return PrintUtils::getPageDescription(nullptr, gepackt.data(), gepackt.size(),
                                              entpackt != 0 ? entpackt : eingebaut.size() + 10, out);
    }

    const std::string eingebaut = "<?xml version=\"1.0\"?><Vorlage/>";
    std::string gepackt;
    std::string verzeichnis;
};

TEST_F(PageDescriptionTest, SettingOrBuiltInTemplate) {
    struct Fall {
        const char* name;
        std::string setting;  // "-": none
        bool mitDatei;
        std::string erwartet;
    };
    const std::string datei = verzeichnis + "/v.xml";
    // Text that contains <?xml, or whose first character after blanks is <, is taken as the
    // template itself, blanks included. Other text counts as a path, and one that names no regular
    // file falls back to the built-in template, as an empty or absent setting does.
    const Fall faelle[] = {
        {"xml text", "  text <?xml?>", false, "  text <?xml?>"},
        {"file path", datei, true, "<Datei/>"},
        {"mistyped path", datei + "x", true, "<?xml version=\"1.0\"?><Vorlage/>"},
        {"directory", verzeichnis, false, "<?xml version=\"1.0\"?><Vorlage/>"},
        {"begins with <", " <Vorlage/>", false, " <Vorlage/>"},
        {"empty setting", "", false, "<?xml version=\"1.0\"?><Vorlage/>"},
        {"no setting", "-", false, "<?xml version=\"1.0\"?><Vorlage/>"},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        // Drops the setting of the case before; the last case, which sets none, depends on it.
        xarcapi::resetAll();
        if (fall.setting != "-") {
            xarcapi::setSettingString(xarc::zuv2::SettingsKey::Druckvorlage, fall.setting);
        }
        if (fall.mitDatei) {
            // The temporary stream is closed at the end of the statement, so the content is on
            // disk before hole() reads it.
            std::ofstream(datei) << "<Datei/>";
        }
        // The old content shows that the result replaces the string and is not appended to it.
        std::string out = "alt";
        EXPECT_TRUE(hole(out));
        EXPECT_EQ(out, fall.erwartet);
    }
}

TEST_F(PageDescriptionTest, AFifoIsNotRead) {
    const std::string fifo = verzeichnis + "/v.xml";
    // Opening a FIFO for reading normally blocks until a writer appears, so code that opened it
    // like a file would hang here instead of failing.
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    xarcapi::setSettingString(xarc::zuv2::SettingsKey::Druckvorlage, fifo);
    std::string out;
    EXPECT_TRUE(hole(out));
    EXPECT_EQ(out, eingebaut);
    EXPECT_FALSE(linesAt(4).empty());
}

TEST_F(PageDescriptionTest, AnUnreadableFileFallsBack) {
    // Permission bits do not stop root, so the file would be read and the fallback never reached.
    if (::geteuid() == 0) {
        GTEST_SKIP() << "root reads every file";
    }
    const std::string datei = verzeichnis + "/v.xml";
    std::ofstream(datei) << "<Datei/>";
    // Mode 0 does not hinder TearDown: deleting a file needs write permission on its directory,
    // not on the file.
    ASSERT_EQ(::chmod(datei.c_str(), 0), 0);
    xarcapi::setSettingString(xarc::zuv2::SettingsKey::Druckvorlage, datei);
    std::string out;
    EXPECT_TRUE(hole(out));
    EXPECT_EQ(out, eingebaut);
    EXPECT_EQ(linesAt(4),
              std::vector<std::string>{"Die Druckvorlage \"" + datei + "\" konnte nicht gelesen werden"});
}

TEST_F(PageDescriptionTest, WithoutSettingsObjectOrFileSystemObject) {
    xarcapi::setFactoryEnabled(xarc::plugin2::iface::SettingsFactoryId, false);
    std::string out;
    EXPECT_TRUE(hole(out));
    EXPECT_EQ(out, eingebaut);
    EXPECT_EQ(linesAt(4),
              (std::vector<std::string>{"Factory fuer Xarc-Einstellungen koennen nicht instanziiert werden",
                                        "Kann Objekt fuer Xarc-Einstellungen nicht instanziieren"}));
    // Switches the settings factory back on and empties the log; otherwise front() below would
    // still return the message about the settings.
    xarcapi::resetAll();
    xarcapi::setFactoryGivesNull(xarc::plugin2::iface::FileSystemFactoryId, true);
    xarcapi::setSettingString(xarc::zuv2::SettingsKey::Druckvorlage, "C:/v.xml");
    EXPECT_TRUE(hole(out));
    EXPECT_EQ(out, eingebaut);
    EXPECT_EQ(linesAt(4).front(),
              "Interner Fehler: Die Klasse 'IFileSystemObject' konnte nicht instanziiert werden");
}

TEST_F(PageDescriptionTest, InflatedSizeTooSmallFails) {
    std::string out;
    // Five bytes are fewer than the 31 of the template. Unlike a bad setting, this has no
    // fallback: the call returns false and leaves out empty.
    EXPECT_FALSE(hole(out, 5));
    EXPECT_EQ(out, "");
}

}  // namespace
