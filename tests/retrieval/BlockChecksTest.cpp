// The per-block checks of transmission route, identification number,
// assessment year, status query and certificate.

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "framework/ResultCode.h"
#include "host/FactoryFunctions.h"
#include "retrieval/CheckAbholzertifikat.h"
#include "retrieval/CheckIdNr.h"
#include "retrieval/CheckUebertragungsweg.h"
#include "retrieval/CheckVeranlagungsjahr.h"
#include "retrieval/CheckVordruckAngegeben.h"
#include "tests/retrieval/RetrievalFixture.h"

using namespace xarc::datenabholung;
using xarc::test::Felder;
using xarc::test::makeBlock;
using xarc::test::Record;
using xarc::test::records;
namespace ResultCode = xarc::zuv2::ResultCode;

namespace {

// A valid identification number for the stand-in checker.
const std::string IDNR = "86095742719";

class BlockChecks : public xarc::test::RetrievalFixture {
protected:
    int run(xarc::zuv2::INutzdatenProcessingStep& step, const Felder& felder) {
        block_ = makeBlock("T1", felder);
        return step.execute(&controlData, block_.get(), &context, &ergebnis);
    }

    std::unique_ptr<xarc::zuv2::ZUVDaten> block_;
};

TEST_F(BlockChecks, UebertragungswegRecordedWheneverTheFieldExists) {
    CheckUebertragungsweg check;
    EXPECT_EQ(run(check, {{"/Abholung/Exists", ""}}), 0);
    EXPECT_EQ(run(check, {{"/Abholung/Uebertragungsweg", ""}}), ResultCode::CheckErrorsRecorded);
    EXPECT_EQ(run(check, {{"/Abholung/Uebertragungsweg", "link"}}), ResultCode::CheckErrorsRecorded);
    EXPECT_EQ(records(ergebnis), (std::vector<Record>{{"T1", "/Abholung/Uebertragungsweg", "10489"},
                                                      {"T1", "/Abholung/Uebertragungsweg", "10489"}}));
    EXPECT_EQ(ergebnis.getFehler(0).text, fehlertexte.getFehlertext(10489));
}

TEST_F(BlockChecks, IdNrPerSection) {
    CheckIdNr check("Abholung");
    EXPECT_EQ(run(check, {{"/Anfrage/Exists", ""}}), 0) << "other section only";
    EXPECT_EQ(run(check, {{"/Abholung/Exists", ""}, {"/Abholung/IdNr", IDNR}}), 0);
    EXPECT_EQ(run(check, {{"/Abholung/Exists", ""}}), ResultCode::CheckErrorsRecorded);
    EXPECT_EQ(run(check, {{"/Abholung/Exists", ""}, {"/Abholung/IdNr", "86095742718"}}),
              ResultCode::CheckErrorsRecorded);
    EXPECT_EQ(records(ergebnis),
              (std::vector<Record>{{"T1", "/Abholung/IdNr", "10450"}, {"T1", "/Abholung/IdNr", "10450"}}));
}

TEST_F(BlockChecks, IdNrCheckerGetsTheControlDataFlagUnchanged) {
    controlData.idNrPruefFlag = 7;
    CheckIdNr check("Anfrage");
    EXPECT_EQ(run(check, {{"/Anfrage/IdNr", IDNR}}), 0);
    ASSERT_EQ(idNrChecker.requests().size(), 1u);
    EXPECT_EQ(idNrChecker.requests()[0], std::make_pair(IDNR, 7));
}

TEST_F(BlockChecks, RecordWithoutHostTextsStillNamesFieldAndId) {
    xarc::zuv2::ProcessingContext ohneTexte(&hostObjekt, &idNrChecker, nullptr);
    CheckUebertragungsweg check;
    auto block = makeBlock("T1", {{"/Abholung/Uebertragungsweg", "link"}});
    EXPECT_EQ(check.execute(&controlData, block.get(), &ohneTexte, &ergebnis),
              ResultCode::CheckErrorsRecorded);
    EXPECT_EQ(records(ergebnis), (std::vector<Record>{{"T1", "/Abholung/Uebertragungsweg", "10489"}}));
    EXPECT_EQ(ergebnis.getFehler(0).text, "");
}

TEST_F(BlockChecks, IdNrWithoutCheckerIsRefused) {
    xarc::zuv2::ProcessingContext ohneChecker(&hostObjekt, nullptr, &fehlertexte);
    CheckIdNr check("Anfrage");
    auto block = makeBlock("T1", {{"/Anfrage/IdNr", IDNR}});
    EXPECT_EQ(check.execute(&controlData, block.get(), &ohneChecker, &ergebnis),
              ResultCode::CheckErrorsRecorded);
}

TEST_F(BlockChecks, VeranlagungsjahrNeedsFourDigitsFrom1000) {
    CheckVeranlagungsjahr check("Empfangsbestaetigung");
    const std::string pfad = "/Empfangsbestaetigung/Veranlagungsjahr";
    EXPECT_EQ(run(check, {{"/Abholung/Exists", ""}}), 0);
    EXPECT_EQ(run(check, {{pfad, "2023"}}), 0);
    EXPECT_EQ(run(check, {{pfad, "1000"}}), 0);
    for (const char* jahr : {"0999", "20231", "999", "abcd", ""}) {
        EXPECT_EQ(run(check, {{"/Empfangsbestaetigung/Exists", ""}, {pfad, jahr}}),
                  ResultCode::CheckErrorsRecorded)
            << jahr;
    }
    EXPECT_EQ(records(ergebnis), std::vector<Record>(5, Record{"T1", pfad, "10451"}));
}

TEST_F(BlockChecks, VordruckAngegebenLogsAndReturnsItsCodeWithoutRecord) {
    CheckVordruckAngegeben mustHave("Statusabfrage", true, "muss", ResultCode::StatusabfrageMismatch);
    CheckVordruckAngegeben mustNotHave("Statusabfrage", false, "darf nicht",
                                       ResultCode::StatusabfrageMismatch);
    const Felder status = {{"/Statusabfrage/Exists", ""}};
    const Felder anfrage = {{"/Anfrage/Exists", ""}};
    EXPECT_EQ(run(mustHave, status), 0);
    EXPECT_EQ(run(mustNotHave, anfrage), 0);
    EXPECT_EQ(run(mustHave, anfrage), ResultCode::StatusabfrageMismatch);
    EXPECT_EQ(run(mustNotHave, status), ResultCode::StatusabfrageMismatch);
    EXPECT_EQ(linesAt(4), (std::vector<std::string>{"muss", "darf nicht"}));
    EXPECT_EQ(ergebnis.getAnzahlFehler(), 0u);
}

// "Man" in Base64 is "TWFu".
const std::string ZERTIFIKAT = "/Datenabholung/Abholzertifikat";

TEST_F(BlockChecks, AbholzertifikatAbsentOrBlankPasses) {
    CheckAbholzertifikat check;
    EXPECT_EQ(run(check, {{"/Anfrage/Exists", ""}}), 0);
    EXPECT_EQ(run(check, {{ZERTIFIKAT, " \r\n\t "}}), 0);
    EXPECT_TRUE(xarcapi::certificateChecks().empty());
}

TEST_F(BlockChecks, AbholzertifikatDecodedTrimmedAndHandedToTheChecker) {
    CheckAbholzertifikat check;
    EXPECT_EQ(run(check, {{ZERTIFIKAT, "\n  TWFu\r\nTWFu  \n"}}), 0);
    // The checker is a heap object of the host: the sanitizer build shows it freed.
    EXPECT_EQ(xarcapi::certificateChecks(), std::vector<std::string>{"ManMan"});
}

TEST_F(BlockChecks, AbholzertifikatCheckerCodeReturnedUnchanged) {
    xarcapi::setCertificateAnswer(610001099);
    CheckAbholzertifikat check;
    EXPECT_EQ(run(check, {{ZERTIFIKAT, "TWFu"}}), 610001099);
    EXPECT_EQ(linesAt(4),
              std::vector<std::string>{
                  "Das Element <Abholzertifikat> enthaelt keinen gueltigen oeffentlichen Schluessel"});
    EXPECT_EQ(ergebnis.getAnzahlFehler(), 0u);
}

TEST_F(BlockChecks, AbholzertifikatNotBase64) {
    CheckAbholzertifikat check;
    EXPECT_EQ(run(check, {{ZERTIFIKAT, "TWFu TWFu"}}), ResultCode::CertificateNotBase64);
    const auto errors = linesAt(4);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].rfind("Die Daten im Element <Abholzertifikat> liegen nicht in einer gueltigen "
                              "Base64-Kodierung vor: ",
                              0),
              0u)
        << errors[0];
    EXPECT_TRUE(xarcapi::certificateChecks().empty());
}

TEST_F(BlockChecks, AbholzertifikatWithoutCheckerWarnsAndPasses) {
    const char* warning =
        "Das Element <Abholzertifikat> kann mit der vorliegenden Version des Xarc-Kerns nicht geprueft "
        "werden";
    CheckAbholzertifikat check;
    xarcapi::setFactoryEnabled(xarc::plugin2::iface::CertificateCheckerFactoryId, false);
    EXPECT_EQ(run(check, {{ZERTIFIKAT, "TWFu TWFu"}}), 0);
    xarcapi::setFactoryEnabled(xarc::plugin2::iface::CertificateCheckerFactoryId, true);
    xarcapi::setFactoryGivesNull(xarc::plugin2::iface::CertificateCheckerFactoryId, true);
    EXPECT_EQ(run(check, {{ZERTIFIKAT, "TWFu"}}), 0);
    EXPECT_EQ(linesAt(3), (std::vector<std::string>{warning, warning}));
}

}  // namespace
