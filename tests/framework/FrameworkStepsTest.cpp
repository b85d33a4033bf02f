#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "framework/AnreichernControlData.h"
#include "framework/CheckMaxNumSammeldaten.h"
#include "framework/CheckNutzdatenTickets.h"
#include "framework/CheckPrintWriteAccess.h"
#include "framework/ResultCode.h"
#include "framework/VerarbeitungsErgebnis.h"
#include "framework/ZUVNutzdatenListe.h"
#include "host/FactoryFunctions.h"
#include "tests/framework/HostFixture.h"
#include "xarcapi/StandInObjects.h"

using namespace xarc::zuv2;
namespace fs = std::filesystem;

namespace {

class FrameworkStepsTest : public HostFixture {
protected:
    // The context gets the addresses of host and fehlertexte, so both are declared before it: they
    // are built earlier and destroyed later than the context.
    FrameworkStepsTest() : context(&host, nullptr, &fehlertexte) {}

    void setBlocks(const std::vector<std::string>& tickets) {
        auto* liste = new ZUVNutzdatenListe();
        for (const std::string& ticket : tickets) {
            auto block = std::make_unique<ZUVDaten>();
            block->setNutzdatenTicket(ticket);
            liste->add(std::move(block));
        }
        // Whoever replaces a list deletes the old one.
        delete vorgang.getNutzdaten();
        // The next setBlocks call deletes this list, so a test must not keep a pointer to the list
        // or its blocks across calls.
        vorgang.setNutzdaten(liste);
    }

    // Numbering starts at 1, so numbered(102) ends with "T102" and the block at index 100 carries
    // "T101".
    static std::vector<std::string> numbered(int n) {
        std::vector<std::string> tickets;
        for (int i = 1; i <= n; ++i) {
            tickets.push_back("T" + std::to_string(i));
        }
        return tickets;
    }

    int run(IProcessingStep& step) { return step.execute(&vorgang, &context, &ergebnis); }

    xarcapi::HostObjekt host;
    xarcapi::Fehlertexte fehlertexte;
    ProcessingContext context;
    xarcapi::Vorgang vorgang{"<Sarvek/>"};
    VerarbeitungsErgebnis ergebnis;
};

TEST_F(FrameworkStepsTest, EveryBlockStepNeedsTheReadersList) {
    CheckNutzdatenTickets tickets;
    CheckMaxNumSammeldaten maxNum(100, 10488);
    // Without this flag the print check returns 0 before it looks at the list.
    vorgang.controlData().druckAngefordert = true;
    CheckPrintWriteAccess print;
    for (IProcessingStep* step : std::vector<IProcessingStep*>{&tickets, &maxNum, &print}) {
        // Cleared for each step, because the comparison below expects exactly one line at level 4.
        xarcapi::clearLog();
        EXPECT_EQ(run(*step), 610001017);
        EXPECT_EQ(linesAt(4), std::vector<std::string>{
                                  "Inkonsistenter Zustand: Nutzdaten liegen nicht im erwarteten Format vor"});
    }
    // A list that is present but empty is a state of its own: the code changes from 610001017 to
    // 610001032.
    setBlocks({});
    EXPECT_EQ(run(tickets), 610001032);
    EXPECT_EQ(run(maxNum), 610001032);
    EXPECT_EQ(linesAt(4).back(), "Inkonsistenter Zustand: Es sind keine Nutzdaten vorhanden");
}

TEST_F(FrameworkStepsTest, ARepeatedTicketEndsTheCheckWithoutRecord) {
    struct Case {
        std::vector<std::string> tickets;
        int code;
        std::string line;
    };
    // An empty line stands for no entry at level 4. Two empty tickets count as a repetition as
    // well, and a line break inside a ticket is logged as a backslash followed by n.
    const std::vector<Case> cases = {
        {{"1", "2", "3"}, 0, ""},
        {{"1", "2", "1", "2"}, 610001865, "Nutzdatenticket 1 kommt mehrfach vor"},
        // The first repetition in block order, not in ticket order.
        {{"9", "5", "9", "5"}, 610001865, "Nutzdatenticket 9 kommt mehrfach vor"},
        {{"", ""}, 610001865, "Nutzdatenticket  kommt mehrfach vor"},
        {{"a\nb", "a\nb"}, 610001865, "Nutzdatenticket a\\nb kommt mehrfach vor"},
    };
    CheckNutzdatenTickets step;
    for (const Case& c : cases) {
        xarcapi::clearLog();
        setBlocks(c.tickets);
        EXPECT_EQ(run(step), c.code);
        EXPECT_EQ(linesAt(4), c.line.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.line});
        EXPECT_EQ(linesAt(1), std::vector<std::string>{"NutzdatenTickets-Checks"});
    }
    // The result is shared by all cases above, so 0 here covers each of them: a repetition shows
    // only in the return code and the log.
    EXPECT_EQ(ergebnis.getAnzahlFehler(), 0u);
}

TEST_F(FrameworkStepsTest, TheFirstBlockBeyondTheLimitIsRecorded) {
    // The number 10488 ties this text to the step: it is passed to the constructor and comes back
    // as the string "10488" in fachlicheId.
    fehlertexte.setText(10488, "Zu viele Nutzdatenbloecke");
    CheckMaxNumSammeldaten step(100, 10488);
    setBlocks(numbered(100));
    EXPECT_EQ(run(step), 0);
    EXPECT_EQ(ergebnis.getAnzahlFehler(), 0u);
    // Two blocks are beyond the limit of 100, yet only one error is recorded, for block 101.
    setBlocks(numbered(102));
    EXPECT_EQ(run(step), 610001002);
    ASSERT_EQ(ergebnis.getAnzahlFehler(), 1u);
    EXPECT_EQ(ergebnis.getFehler(0).nutzdatenticket, "T101");
    EXPECT_EQ(ergebnis.getFehler(0).fachlicheId, "10488");
    EXPECT_EQ(ergebnis.getFehler(0).text, "Zu viele Nutzdatenbloecke");

    // The 102 blocks are still set, so a limit of 1 is exceeded. This variant returns the code it
    // was given and records nothing: the count stays at the 1 left by the run before.
    CheckMaxNumSammeldaten failing = CheckMaxNumSammeldaten::withFailCode(1, 610001032);
    EXPECT_EQ(run(failing), 610001032);
    EXPECT_EQ(ergebnis.getAnzahlFehler(), 1u);
}

TEST_F(FrameworkStepsTest, EnrichmentHandsItsKeyToItsOperation) {
    // The operation is any callable that takes the control data and the key, so a lambda and a
    // std::mem_fn both fit.
    AnreichernControlData a(
        [](xarc::plugin2::iface::IControlData* c, const std::string& k) { return c->anreichernA(k); }, "L");
    AnreichernControlData b(std::mem_fn(&xarc::plugin2::iface::IControlData::anreichernB), "CS");
    EXPECT_EQ(run(a), 0);
    EXPECT_EQ(run(b), 0);
    EXPECT_EQ(vorgang.controlData().anreicherungenA, std::vector<std::string>{"L"});
    EXPECT_EQ(vorgang.controlData().anreicherungenB, std::vector<std::string>{"CS"});
    // The step counts itself when asked for its own type name and gives 0 for a foreign one.
    EXPECT_EQ(a.countStepsOfType(typeid(AnreichernControlData).name()), 1u);
    EXPECT_EQ(a.countStepsOfType(typeid(CheckNutzdatenTickets).name()), 0u);
}

class PrintWriteAccessTest : public FrameworkStepsTest {
protected:
    void SetUp() override {
        FrameworkStepsTest::SetUp();
        // mkdtemp writes the final name over the X characters, so this has to be a writable array
        // and not a pointer to a literal.
        char pattern[] = "/tmp/xarc_print_XXXXXX";
        ASSERT_NE(::mkdtemp(pattern), nullptr);
        dir = pattern;
        vorgang.controlData().druckAngefordert = true;
    }
    void TearDown() override {
        fs::remove_all(dir);
        FrameworkStepsTest::TearDown();
    }

    // Each call uses a fresh step and also checks that no file system object is left alive, on the
    // failing paths too.
    int check(const std::string& muster, const std::vector<std::string>& tickets) {
        vorgang.controlData().pdfDateiname = muster;
        setBlocks(tickets);
        CheckPrintWriteAccess step;
        const int code = run(step);
        EXPECT_EQ(xarcapi::fileSystemObjectsAlive(), 0);
        return code;
    }

    // The stream is a temporary, so the file is flushed and closed at the end of the statement,
    // before a step opens it.
    static void writeFile(const fs::path& path, const std::string& text) { std::ofstream(path) << text; }
    static std::string readFile(const fs::path& path) {
        std::ifstream in(path);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    // A default-constructed directory_iterator is the end position. The entries "." and ".." are
    // skipped by the library, so an empty vector means an empty directory.
    std::vector<fs::path> entries() const {
        return std::vector<fs::path>(fs::directory_iterator(dir), fs::directory_iterator());
    }

    fs::path dir;
};

TEST_F(PrintWriteAccessTest, WithoutPrintingNothingIsChecked) {
    vorgang.controlData().druckAngefordert = false;
    CheckPrintWriteAccess step;
    EXPECT_EQ(run(step), 0);
    // No line at any level: the step returns before it logs anything.
    EXPECT_TRUE(xarcapi::logLines().empty());
}

TEST_F(PrintWriteAccessTest, MissingFilesAreProbedAndLeaveNothingBehind) {
    EXPECT_EQ(check((dir / "bescheid.pdf").string(), {"T1"}), 0);
    // With two blocks %t becomes the ticket, giving T1.pdf and T2.pdf; the single block above uses
    // the name as it stands.
    EXPECT_EQ(check((dir / "%t.pdf").string(), {"T1", "T2"}), 0);
    EXPECT_TRUE(entries().empty());
}

TEST_F(PrintWriteAccessTest, AnExistingFileIsOpenedButNeitherTruncatedNorRemoved) {
    // Two blocks turn the pattern into bescheid_T1.pdf and bescheid_T2.pdf, so one call meets an
    // existing and a missing file. The single entry left at the end shows that only the probe for
    // T2 was removed.
    writeFile(dir / "bescheid_T1.pdf", "alt");
    EXPECT_EQ(check((dir / "bescheid.pdf").string(), {"T1", "T2"}), 0);
    EXPECT_EQ(readFile(dir / "bescheid_T1.pdf"), "alt");
    EXPECT_EQ(entries().size(), 1u);
}

TEST_F(PrintWriteAccessTest, PathsThatCannotBeWrittenGiveTheirCodes) {
    writeFile(dir / "ziel.pdf", "ziel");
    fs::create_symlink(dir / "ziel.pdf", dir / "link.pdf");
    fs::create_directory(dir / "ordner.pdf");
    // Nobody reads from this FIFO. A blocking open for writing would wait for a reader and hang
    // the test instead of giving 610501004.
    ASSERT_EQ(::mkfifo((dir / "fifo.pdf").c_str(), 0600), 0);
    struct Case {
        std::string muster;
        std::vector<std::string> tickets;
        int code;
        std::string line;
    };
    // An existing link, directory or FIFO gives the "beschrieben" text, a missing parent directory
    // the "angelegt" text. A name that cannot be built gives 610001032; the ticket "../x" causes
    // this although T1 before it is acceptable.
    const std::vector<Case> cases = {
        {(dir / "link.pdf").string(),
         {"T1"},
         610501004,
         "PDF-Datei fuer Ausdruck kann nicht beschrieben werden: "},
        {(dir / "ordner.pdf").string(),
         {"T1"},
         610501004,
         "PDF-Datei fuer Ausdruck kann nicht beschrieben werden: "},
        {(dir / "fifo.pdf").string(),
         {"T1"},
         610501004,
         "PDF-Datei fuer Ausdruck kann nicht beschrieben werden: "},
        {(dir / "fehlt" / "x.pdf").string(),
         {"T1"},
         610501004,
         "PDF-Datei fuer Ausdruck kann nicht angelegt werden: "},
        {"", {"T1"}, 610001032, "Vollstaendiger PDF-Dateiname kann nicht bestimmt werden"},
        {"", {"T1", "T2"}, 610001032, "Vollstaendiger PDF-Dateiname kann nicht bestimmt werden"},
        {(dir / "%t.pdf").string(),
         {"T1", "../x"},
         610001032,
         "Vollstaendiger PDF-Dateiname kann nicht bestimmt werden"},
    };
    for (const Case& c : cases) {
        xarcapi::clearLog();
        EXPECT_EQ(check(c.muster, c.tickets), c.code) << c.muster;
        ASSERT_FALSE(linesAt(4).empty()) << c.muster;
        // rfind with start position 0 can match only at the beginning, so this is a prefix test;
        // whatever follows the prefix is not compared.
        EXPECT_EQ(linesAt(4).back().rfind(c.line, 0), 0u) << linesAt(4).back();
    }
    EXPECT_EQ(readFile(dir / "ziel.pdf"), "ziel");
    // The four are ziel.pdf, link.pdf, ordner.pdf and fifo.pdf: no probe stayed behind and no
    // existing entry was removed.
    EXPECT_EQ(entries().size(), 4u);
}

TEST_F(PrintWriteAccessTest, WithoutFileSystemObjectTheCheckFails) {
    setBlocks({"T1"});
    vorgang.controlData().pdfDateiname = (dir / "x.pdf").string();
    CheckPrintWriteAccess step;
    xarcapi::setFactoryEnabled(xarc::plugin2::iface::FileSystemFactoryId, false);
    EXPECT_EQ(run(step), 610001032);
    EXPECT_EQ(linesAt(4).back(), "Factory fuer Dateisystemobjekt kann nicht instanziiert werden");
    // Both failures return the same code, and only the log line tells them apart. The factory has
    // to be enabled again here, or the second run would end at the first failure.
    xarcapi::setFactoryEnabled(xarc::plugin2::iface::FileSystemFactoryId, true);
    xarcapi::setFactoryGivesNull(xarc::plugin2::iface::FileSystemFactoryId, true);
    EXPECT_EQ(run(step), 610001032);
    EXPECT_EQ(linesAt(4).back(), "Dateisystemobjekt kann nicht instanziiert werden");
}

}  // namespace
