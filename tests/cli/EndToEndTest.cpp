// Sample requests through xarc-check's road: the plugin loaded with dlopen,
// registered, validated, read and checked over the stand-in host.

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <optional>
#include <ostream>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "cli/CheckRun.h"
#include "tests/retrieval/HostLogTexts.h"
#include "xarcapi/XarcApiControl.h"

using namespace xarc::check;

namespace {

using Record = std::tuple<std::string, std::string, std::string>;

std::string element(const std::string& xml, const std::string& name) {
    const std::string open = "<" + name + ">";
    const auto start = xml.find(open);
    if (start == std::string::npos) {
        return std::string();
    }
    const auto from = start + open.size();
    return xml.substr(from, xml.find("</" + name + ">", from) - from);
}

// (ticket, field, error id) of every error record, in document order.
std::vector<Record> records(const std::string& resultXml) {
    std::vector<Record> out;
    const std::string open = "<FehlerRegelpruefung>";
    for (auto pos = resultXml.find(open); pos != std::string::npos; pos = resultXml.find(open, pos + 1)) {
        const std::string body = resultXml.substr(pos, resultXml.find("</FehlerRegelpruefung>", pos) - pos);
        out.emplace_back(element(body, "Nutzdatenticket"), element(body, "Feldidentifikator"),
                         element(body, "FachlicheFehlerId"));
    }
    return out;
}

std::string sample(const std::string& file) {
    return std::string(XARC_TEST_DATA_DIR "/requests/") + file;
}

// A file of the test's own, removed with the object.
class TempFile {
public:
    explicit TempFile(const std::string& text) {
        char name[] = "/tmp/xarc-check-test-XXXXXX";
        const int fd = mkstemp(name);
        path_ = name;
        if (fd >= 0) {
            close(fd);
        }
        std::ofstream(path_, std::ios::binary) << text;
    }
    ~TempFile() { std::remove(path_.c_str()); }
    const std::string& path() const { return path_; }

private:
    std::string path_;
};

class CheckRunFixture : public ::testing::Test {
protected:
    CheckOutcome run(CheckOptions options) {
        options.plugin = XARC_PLUGIN_FILE;
        out_.str("");
        err_.str("");
        return runCheck(options, out_, err_);
    }

    static CheckOptions request(const std::string& file) {
        CheckOptions options;
        options.request = sample(file);
        return options;
    }

    static CheckOptions keepingLog(CheckOptions options) {
        options.keepLog = true;
        return options;
    }

    std::ostringstream out_;
    std::ostringstream err_;
};

struct Row {
    const char* name;
    const char* file;
    // Switches on top of the defaults.
    bool validate = true;
    bool fingerprintVerboten = false;
    int certificateCode = 0;
    const char* datenart = "";
    // Expected.
    int processCode = 0;
    bool rewritten = true;
    std::vector<Record> records = {};
};

void PrintTo(const Row& r, std::ostream* os) {
    *os << r.name << " (" << r.file << ")";
}

const std::string VON = "/Anfrage/Von";
const std::string BIS = "/Anfrage/Bis";
const std::string FP = "/Datenabholung/Fingerprint";

Row row(const char* name, const char* file, int code, std::vector<Record> recs = {}) {
    Row r;
    r.name = name;
    r.file = file;
    r.processCode = code;
    r.rewritten = code == 0 || code == 610001002;
    r.records = std::move(recs);
    return r;
}

Row noValidate(Row r) {
    r.validate = false;
    return r;
}

Row forbidden(Row r) {
    r.fingerprintVerboten = true;
    return r;
}

Row certificate(Row r, int code) {
    r.certificateCode = code;
    return r;
}

Row datenart(Row r, const char* text) {
    r.datenart = text;
    return r;
}

class EndToEnd : public CheckRunFixture, public ::testing::WithParamInterface<Row> {};

TEST_P(EndToEnd, CodesRecordsAndResultDocument) {
    const Row& r = GetParam();
    CheckOptions options = request(r.file);
    options.validate = r.validate;
    options.fingerprintVerboten = r.fingerprintVerboten;
    options.certificateCode = r.certificateCode;
    options.datenart = r.datenart;

    const CheckOutcome outcome = run(options);
    ASSERT_EQ(outcome.readCode, std::optional<int>(0)) << err_.str();
    EXPECT_EQ(outcome.processCode, std::optional<int>(r.processCode)) << out_.str();
    EXPECT_EQ(outcome.resultRewritten, r.rewritten);
    if (r.rewritten) {
        EXPECT_EQ(records(outcome.resultXml), r.records);
        EXPECT_EQ(outcome.resultXml.find("<Erfolg/>") != std::string::npos, r.records.empty());
    } else {
        EXPECT_EQ(outcome.resultXml, "");
    }
    EXPECT_EQ(outcome.exitStatus, exitStatusFor(r.processCode));
    std::ostringstream expected;
    expected << "readData: 0\nprocessData: " << r.processCode << "\n" << outcome.resultXml;
    EXPECT_EQ(out_.str().rfind(expected.str(), 0), 0u) << out_.str();
}

INSTANTIATE_TEST_SUITE_P(
    Samples, EndToEnd,
    ::testing::Values(
        // Every section, versions 12 and 16, passing.
        row("Anfrage12", "anfrage_12.xml", 0), row("Abholung12", "abholung_12.xml", 0),
        row("Empfangsbestaetigung12", "empfangsbestaetigung_12.xml", 0),
        row("Statusabfrage12", "statusabfrage_12.xml", 0), row("Sammel12", "sammel_12.xml", 0),
        row("Pamo12", "pamo_12.xml", 0), row("Iso885915", "iso8859_15_12.xml", 0),
        row("Bloecke100", "bloecke_100_12.xml", 0),
        forbidden(row("Statusabfrage16", "statusabfrage_16.xml", 0)),
        forbidden(row("Statusabfrage16Bekanntgabe", "statusabfrage_16_bekanntgabe.xml", 0)),
        // Version 16 has no Fingerprint in its mapping.
        row("Statusabfrage16Fingerprint", "statusabfrage_16.xml", 610001002, {{"1", FP, "10484"}}),
        // The version-16 mapping sees no other section.
        row("Anfrage16", "anfrage_16.xml", 610001044), row("Abholung16", "abholung_16.xml", 610001044),
        forbidden(row("Empfangsbestaetigung16", "empfangsbestaetigung_16.xml", 610001044)),
        // A Kort identifier runs with its Datenart name.
        datenart(row("KortIdentifier", "anfrage_12.xml", 0), "Qw7rTz3k"),
        // Dates.
        row("VonNachBis", "datum_bis_vor_von_12.xml", 610001002, {{"1", VON, "10483"}, {"1", BIS, "10483"}}),
        row("VonZukunft", "datum_von_zukunft_12.xml", 610001002, {{"1", VON, "10481"}}),
        row("VonZukunftNachBis", "datum_von_zukunft_nach_bis_12.xml", 610001002,
            {{"1", VON, "10481"}, {"1", VON, "10483"}, {"1", BIS, "10483"}}),
        row("BisZukunft", "datum_bis_zukunft_12.xml", 610001002, {{"1", BIS, "10482"}}),
        row("DatumUngueltig", "datum_ungueltig_12.xml", 610001002,
            {{"1", VON, "10481"}, {"1", BIS, "10482"}}),
        noValidate(row("DatumFormat", "datum_format_12.xml", 610001002, {{"1", VON, "10481"}})),
        // Fingerprints.
        row("FingerprintFehlt", "fingerprint_fehlt_12.xml", 610001002,
            {{"1", FP, "10484"}, {"2", FP, "10484"}, {"3", FP, "10484"}}),
        forbidden(row("FingerprintFehltVerboten", "fingerprint_fehlt_12.xml", 0)),
        row("FingerprintGemischt", "fingerprint_gemischt_12.xml", 610001002, {{"2", FP, "10484"}}),
        forbidden(row("FingerprintGemischtVerboten", "fingerprint_gemischt_12.xml", 610001002,
                      {{"1", FP, "10485"}})),
        // Transmission route.
        row("Uebertragungsweg", "uebertragungsweg_12.xml", 610001002,
            {{"1", "/Abholung/Uebertragungsweg", "10489"}}),
        noValidate(row("UebertragungswegLeer", "uebertragungsweg_leer_12.xml", 610001002,
                       {{"1", "/Abholung/Uebertragungsweg", "10489"}})),
        // PaMo.
        row("PamoIdNrFehlt", "pamo_idnr_fehlt_12.xml", 610001002, {{"1", "/Anfrage/IdNr", "10450"}}),
        row("PamoIdNrPruefziffer", "pamo_idnr_pruefziffer_12.xml", 610001002,
            {{"1", "/Abholung/IdNr", "10450"}}),
        row("PamoVeranlagungsjahr", "pamo_veranlagungsjahr_12.xml", 610001002,
            {{"1", "/Anfrage/Veranlagungsjahr", "10451"},
             {"2", "/Abholung/Veranlagungsjahr", "10451"},
             {"3", "/Empfangsbestaetigung/Veranlagungsjahr", "10451"}}),
        // Status query in both directions.
        row("StatusabfrageFehlt", "statusabfrage_fehlt_12.xml", 610001044),
        row("StatusabfrageFalscheDatenart", "statusabfrage_falsche_datenart_12.xml", 610001044),
        // Blocks and tickets.
        row("Bloecke101", "bloecke_101_12.xml", 610001002, {{"101", "", "10488"}}),
        noValidate(row("TicketsDoppelt", "tickets_doppelt_12.xml", 610001865)),
        // Certificate.
        row("ZertifikatGeprueft", "abholzertifikat_12.xml", 610001002, {{"1", FP, "10484"}}),
        forbidden(row("ZertifikatOhneFingerprint", "abholzertifikat_12.xml", 0)),
        certificate(row("ZertifikatAbgelehnt", "abholzertifikat_12.xml", 610001099), 610001099),
        row("ZertifikatKeinBase64", "abholzertifikat_kein_base64_12.xml", 610001048),
        noValidate(row("ZertifikatUngueltig", "abholzertifikat_ungueltig_12.xml", 610001048))),
    [](const ::testing::TestParamInfo<Row>& info) { return std::string(info.param.name); });

TEST_F(CheckRunFixture, StatusQueryMismatchLogsWhichWay) {
    run(keepingLog(request("statusabfrage_fehlt_12.xml")));
    EXPECT_EQ(xarc::test::hostLogTexts(4),
              std::vector<std::string>{
                  "Die Datenart Statusabfrage darf nur fuer Statusabfragen verwendet werden."});
    run(keepingLog(request("statusabfrage_falsche_datenart_12.xml")));
    EXPECT_EQ(xarc::test::hostLogTexts(4),
              std::vector<std::string>{
                  "Die Datenart SarvekHXDaten darf nicht fuer Statusabfragen verwendet werden. "});
}

// A long run must not pile up its log in memory.
TEST_F(CheckRunFixture, TheHostLogIsKeptOnlyWhenAskedFor) {
    run(request("anfrage_12.xml"));
    EXPECT_TRUE(xarcapi::logLines().empty());
    run(keepingLog(request("anfrage_12.xml")));
    EXPECT_FALSE(xarcapi::logLines().empty());
}

TEST_F(CheckRunFixture, BlockLimitRecordDoesNotStopTheLaterSteps) {
    const CheckOutcome outcome = run(request("bloecke_101_12.xml"));
    EXPECT_EQ(outcome.processCode, std::optional<int>(610001002));
    // The loop over the blocks ran to its end.
    const auto progress = xarcapi::progressCalls();
    ASSERT_FALSE(progress.empty());
    EXPECT_EQ(progress.back().current, 101u);
    EXPECT_EQ(progress.back().total, 101u);
}

TEST_F(CheckRunFixture, CertificateReachesTheChecker) {
    run(request("abholzertifikat_12.xml"));
    // The sample's Base64 text decoded: the head of a DER public key, zero bytes and bytes above
    // 0x7F included.
    const std::string der(
        "\x30\x82\x01\x22\x30\x0D\x06\x09\x2A\x86\x48\x86\xF7\x0D\x01\x01"
        "\x01\x05\x00\x03\x82\x01\x0F\x00\x30\x82\x01\x0A\x02\x82\x01\x01"
        "\x00\xBB\x54\x94\xD4\xB7\xD5\x2C\xF1\xC2\xA3\x33\x31\x1F\x63\x28",
        48);
    EXPECT_EQ(xarcapi::certificateChecks(), std::vector<std::string>{der});
}

TEST_F(CheckRunFixture, SchemaFailureStopsBeforeReadData) {
    const CheckOutcome outcome = run(request("tickets_doppelt_12.xml"));
    EXPECT_FALSE(outcome.readCode.has_value());
    EXPECT_EQ(outcome.exitStatus, ExitStatus::OtherCode);
    EXPECT_EQ(out_.str().rfind("validateXml: Zeile ", 0), 0u) << out_.str();
}

TEST_F(CheckRunFixture, FailedReadStopsBeforeProcessData) {
    TempFile broken(
        "<?xml version=\"1.0\"?><Sarvek><TransferHeader><DatenArt>SarvekHXDaten</DatenArt>"
        "</TransferHeader><DatenTeil>");
    CheckOptions options;
    options.request = broken.path();
    options.validate = false;
    // The document is not well-formed, so the host cannot take the Datenart from it.
    options.datenart = "SarvekHXDaten";
    const CheckOutcome outcome = run(options);
    ASSERT_TRUE(outcome.readCode.has_value());
    EXPECT_NE(*outcome.readCode, 0);
    EXPECT_FALSE(outcome.processCode.has_value());
    EXPECT_EQ(out_.str(), "readData: " + std::to_string(*outcome.readCode) + "\n");
    EXPECT_EQ(outcome.exitStatus, ExitStatus::OtherCode);
}

TEST_F(CheckRunFixture, IncomingRecordsComeFirst) {
    const CheckOutcome first = run(request("uebertragungsweg_12.xml"));
    TempFile earlier(first.resultXml);
    CheckOptions options = request("datum_von_zukunft_12.xml");
    options.resultFile = earlier.path();
    const CheckOutcome outcome = run(options);
    EXPECT_EQ(outcome.processCode, std::optional<int>(610001002));
    EXPECT_EQ(records(outcome.resultXml),
              (std::vector<Record>{{"1", "/Abholung/Uebertragungsweg", "10489"}, {"1", VON, "10481"}}));
}

TEST_F(CheckRunFixture, UnreadableIncomingDocumentEscapesAsException) {
    TempFile earlier("<XarcBearbeiteVorgang><FehlerRegelpruefung>");
    CheckOptions options = request("anfrage_12.xml");
    options.resultFile = earlier.path();
    const CheckOutcome outcome = run(options);
    EXPECT_EQ(outcome.readCode, std::optional<int>(0));
    EXPECT_FALSE(outcome.processCode.has_value());
    EXPECT_EQ(outcome.exitStatus, ExitStatus::PluginException);
    EXPECT_NE(err_.str().find("Fehler beim Einlesen des XML-Dokuments"), std::string::npos) << err_.str();
}

TEST_F(CheckRunFixture, PrintToWritablePatternLeavesNothingBehind) {
    char dir[] = "/tmp/xarc-check-print-XXXXXX";
    ASSERT_NE(mkdtemp(dir), nullptr);
    CheckOptions options = request("sammel_12.xml");
    options.printPattern = std::string(dir) + "/bescheid_%t.pdf";
    const CheckOutcome outcome = run(options);
    EXPECT_EQ(outcome.processCode, std::optional<int>(0));
    EXPECT_EQ(rmdir(dir), 0) << "the probe files were not removed";
}

TEST_F(CheckRunFixture, PrintToUnwritablePatternStopsTheRun) {
    CheckOptions options = request("anfrage_12.xml");
    options.printPattern = "/nonexistent-xarc-folder/bescheid.pdf";
    const CheckOutcome outcome = run(options);
    EXPECT_EQ(outcome.processCode, std::optional<int>(610501004));
    EXPECT_FALSE(outcome.resultRewritten);
    EXPECT_EQ(outcome.exitStatus, ExitStatus::OtherCode);
}

TEST_F(CheckRunFixture, ListPrintsVersionsAndTheTwentyOneRows) {
    CheckOptions options;
    options.listOnly = true;
    const CheckOutcome outcome = run(options);
    EXPECT_EQ(outcome.exitStatus, ExitStatus::Ok);
    std::istringstream lines(out_.str());
    std::vector<std::string> all;
    for (std::string line; std::getline(lines, line);) {
        all.push_back(line);
    }
    ASSERT_EQ(all.size(), 24u);
    EXPECT_EQ(all[0], "Produktversion: 35, 5, 4, 0");
    EXPECT_EQ(all[23], "7 xarc_plugin_get_schema_resolver_service_datenabholung_16 Statusabfrage_16");
}

// anfrage_12.xml with elements nested levels deep at the end of its
// payload, whose first element lies five levels deep.
std::string deepRequest(std::size_t levels) {
    std::ifstream in(sample("anfrage_12.xml"), std::ios::binary);
    std::string xml((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::string inner;
    for (std::size_t i = 0; i < levels; ++i) {
        inner += "<a>";
    }
    for (std::size_t i = 0; i < levels; ++i) {
        inner += "</a>";
    }
    return xml.insert(xml.find("</Datenabholung>"), inner);
}

TEST_F(CheckRunFixture, TheDepthLimitHoldsWithAndWithoutValidation) {
    const std::string refused =
        "Die XML-Daten sind tiefer als 256 Ebenen verschachtelt; sie werden nicht verarbeitet";
    struct Case {
        std::size_t levels;
        bool validate;
        std::optional<int> readCode;
    };
    const Case cases[] = {
        {251, false, 0},
        {252, false, 610301006},
        {100000, false, 610301006},
        // The schemas know no a: the first finding is that, and the parse
        // ends at the limit.
        {252, true, std::nullopt},
        {100000, true, std::nullopt},
    };
    for (const Case& c : cases) {
        const TempFile file(deepRequest(c.levels));
        CheckOptions options;
        options.request = file.path();
        options.validate = c.validate;
        options.keepLog = true;
        const CheckOutcome outcome = run(options);
        const std::string which = std::to_string(c.levels) + (c.validate ? " validated" : "");
        EXPECT_EQ(outcome.readCode, c.readCode) << which << ": " << err_.str();
        if (c.readCode == 0) {
            continue;
        }
        EXPECT_EQ(outcome.exitStatus, ExitStatus::OtherCode) << which;
        if (c.validate) {
            EXPECT_EQ(out_.str().rfind("validateXml: Zeile ", 0), 0u) << which << ": " << out_.str();
        } else {
            const auto errors = xarc::test::hostLogTexts(4);
            ASSERT_FALSE(errors.empty()) << which;
            EXPECT_NE(errors.front().find("): " + refused), std::string::npos) << errors.front();
        }
    }
}

std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        out.push_back(line);
    }
    return out;
}

// Without --log the host's error lines reach standard error as they come,
// one prefixed line each: a refused request says why, with line and column.
// Standard output and the exit status stay as they were.
TEST_F(CheckRunFixture, RefusedRequestsNameTheirReasonOnStandardError) {
    const struct {
        const char* was;
        std::string xml;
        const char* datenart;
        const char* reason;
    } cases[] = {
        {"malformed",
         "<?xml version=\"1.0\"?><Sarvek><TransferHeader><DatenArt>SarvekErklaerungDaten</DatenArt>"
         "</TransferHeader><DatenTeil>",
         "SarvekErklaerungDaten",
         "input ended before all started tags were ended; last tag started is 'DatenTeil'"},
        {"too deep", deepRequest(252), "",
         "Die XML-Daten sind tiefer als 256 Ebenen verschachtelt; sie werden nicht verarbeitet"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.was);
        const TempFile file(c.xml);
        CheckOptions options;
        options.request = file.path();
        options.validate = false;
        options.datenart = c.datenart;
        const CheckOutcome outcome = run(options);
        EXPECT_EQ(outcome.exitStatus, ExitStatus::OtherCode);
        EXPECT_EQ(out_.str(), "readData: 610301006\n");
        const std::vector<std::string> errors = lines(err_.str());
        ASSERT_EQ(errors.size(), 2u) << err_.str();
        EXPECT_THAT(errors[0], ::testing::MatchesRegex("xarc-check: xarc::zuv2::XPathReader::readXml: "
                                                       "Zeile [1-9][0-9]* \\(Spalte [1-9][0-9]*\\) ?: .*"));
        EXPECT_THAT(errors[0], ::testing::EndsWith(std::string(": ") + c.reason));
        EXPECT_EQ(errors[1],
                  "xarc-check: Das Einlesen der SarvekDaten ist fehlgeschlagen. Fehlercode: 610301006");
    }
    const CheckOutcome outcome = run(request("anfrage_12.xml"));
    EXPECT_EQ(outcome.exitStatus, ExitStatus::Ok);
    EXPECT_EQ(err_.str(), "");
}

// Every file the run reads is a regular file read to its end, or the run
// stops before the plugin is asked anything.
TEST_F(CheckRunFixture, FilesThatCannotBeReadGiveThreeAndTheReason) {
    char dir[] = "/tmp/xarc-check-files-XXXXXX";
    ASSERT_NE(mkdtemp(dir), nullptr);
    const std::string fifo = std::string(dir) + "/fifo";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    const TempFile empty("");
    const std::string missing = std::string(dir) + "/missing.xml";
    struct Case {
        std::string request;
        std::string result;
        std::string message;
    };
    const std::string valid = sample("anfrage_12.xml");
    const Case cases[] = {
        {missing, "", "Anfrage kann nicht gelesen werden: " + missing},
        {dir, "", "Anfrage kann nicht gelesen werden: " + std::string(dir) + " ist keine regulaere Datei"},
        {fifo, "", "Anfrage kann nicht gelesen werden: " + fifo + " ist keine regulaere Datei"},
        {empty.path(), "", "Die Anfrage " + empty.path() + " ist leer"},
        {valid, missing, "Ergebnisdokument kann nicht gelesen werden: " + missing},
        {valid, dir,
         "Ergebnisdokument kann nicht gelesen werden: " + std::string(dir) + " ist keine regulaere Datei"},
    };
    for (const Case& c : cases) {
        CheckOptions options;
        options.request = c.request;
        options.resultFile = c.result;
        const CheckOutcome outcome = run(options);
        EXPECT_EQ(outcome.exitStatus, ExitStatus::UsageOrFile) << c.message;
        EXPECT_FALSE(outcome.readCode.has_value()) << c.message;
        EXPECT_EQ(err_.str(), "xarc-check: " + c.message + "\n");
        EXPECT_EQ(out_.str(), "");
    }
    std::remove(fifo.c_str());
    rmdir(dir);
}

TEST_F(CheckRunFixture, HostSideFailuresGiveThree) {
    CheckOptions missing = request("no-such-request.xml");
    EXPECT_EQ(run(missing).exitStatus, ExitStatus::UsageOrFile);
    CheckOptions unknown = request("anfrage_12.xml");
    unknown.datenart = "KeineDatenart";
    EXPECT_EQ(run(unknown).exitStatus, ExitStatus::UsageOrFile);
    // Past run(), which always names the built plugin.
    CheckOptions badPlugin = request("anfrage_12.xml");
    badPlugin.plugin = "/nonexistent/libplugin.so";
    const CheckOutcome outcome = runCheck(badPlugin, out_, err_);
    EXPECT_EQ(outcome.exitStatus, ExitStatus::UsageOrFile);
}

}  // namespace
