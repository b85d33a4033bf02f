/*
 * Tests the chain of processing steps, first its make-up and then its behaviour. The early tests
 * count steps by type in chains built with and without the PaMo flag. The ChainRun tests put
 * blocks into a Vorgang, run the chain and infer the order of the steps from the findings, return
 * codes and enrichments. Several of them plant two faults at once, so that the one reported shows
 * which step runs first. Findings that are merely recorded let the chain go on, whereas an ending
 * code stops it.
 */
#include <string>
#include <tuple>
#include <typeinfo>
#include <vector>

#include <gtest/gtest.h>

#include "framework/AnreichernControlData.h"
#include "framework/CheckMaxNumSammeldaten.h"
#include "framework/CheckNutzdatenTickets.h"
#include "framework/CheckPrintWriteAccess.h"
#include "framework/LoopNutzdaten.h"
#include "framework/ResultCode.h"
#include "framework/ZUVNutzdatenListe.h"
#include "retrieval/CheckAbholzertifikat.h"
#include "retrieval/CheckDatum.h"
#include "retrieval/CheckFingerprints.h"
#include "retrieval/CheckIdNr.h"
#include "retrieval/CheckUebertragungsweg.h"
#include "retrieval/CheckVeranlagungsjahr.h"
#include "retrieval/CheckVordruckAngegeben.h"
#include "retrieval/SarvekDatenabholungProcessingSteps.h"
#include "tests/retrieval/RetrievalFixture.h"

using namespace xarc::datenabholung;

namespace {

// Steps are matched by the name typeid gives, so the exact class counts and the text itself is
// compiler-specific.
template <class Step>
unsigned count(SarvekDatenabholungProcessingSteps& steps) {
    return steps.countStepsOfType(typeid(Step).name());
}

// Adds up the six types checked per block. A new inner step type has to be added here, or the sums
// below will not notice it.
unsigned innerSteps(SarvekDatenabholungProcessingSteps& steps) {
    return count<CheckAbholzertifikat>(steps) + count<CheckDatum>(steps) +
           count<CheckUebertragungsweg>(steps) + count<CheckIdNr>(steps) +
           count<CheckVeranlagungsjahr>(steps) + count<CheckVordruckAngegeben>(steps);
}

// Five types occur once and AnreichernControlData twice, which makes seven. The final zero shows
// that the chain does not count itself.
TEST(SarvekDatenabholungProcessingSteps, OuterChainOfSeven) {
    SarvekDatenabholungProcessingSteps steps("SarvekHXDaten", false);
    EXPECT_EQ(count<xarc::zuv2::CheckNutzdatenTickets>(steps), 1u);
    EXPECT_EQ(count<xarc::zuv2::CheckPrintWriteAccess>(steps), 1u);
    EXPECT_EQ(count<xarc::zuv2::CheckMaxNumSammeldaten>(steps), 1u);
    EXPECT_EQ(count<CheckFingerprints>(steps), 1u);
    EXPECT_EQ(count<xarc::zuv2::LoopNutzdaten>(steps), 1u);
    EXPECT_EQ(count<xarc::zuv2::AnreichernControlData>(steps), 2u);
    EXPECT_EQ(count<SarvekDatenabholungProcessingSteps>(steps), 0u);
}

// The flag adds three CheckIdNr and three CheckVeranlagungsjahr steps to the four common ones: 4 +
// 3 + 3 = 10.
TEST(SarvekDatenabholungProcessingSteps, InnerChainOfFourOrTenWithPamo) {
    SarvekDatenabholungProcessingSteps plain("SarvekHXDaten", false);
    EXPECT_EQ(innerSteps(plain), 4u);
    EXPECT_EQ(count<CheckIdNr>(plain), 0u);

    SarvekDatenabholungProcessingSteps pamo("SarvekPaMoDaten", true);
    EXPECT_EQ(innerSteps(pamo), 10u);
    EXPECT_EQ(count<CheckIdNr>(pamo), 3u);
    EXPECT_EQ(count<CheckVeranlagungsjahr>(pamo), 3u);
}

// The comparison is case-sensitive, so "statusabfrage" counts as a different Datenart. The second
// wording ends with a blank, which is part of the expected text.
TEST(StatusabfrageMeldung, DependsOnTheExactDatenart) {
    EXPECT_EQ(statusabfrageMeldung("Statusabfrage"),
              "Die Datenart Statusabfrage darf nur fuer Statusabfragen verwendet werden.");
    EXPECT_EQ(statusabfrageMeldung("statusabfrage"),
              "Die Datenart statusabfrage darf nicht fuer Statusabfragen verwendet werden. ");
    EXPECT_EQ(statusabfrageMeldung("SarvekHXDaten"),
              "Die Datenart SarvekHXDaten darf nicht fuer Statusabfragen verwendet werden. ");
}

}  // namespace

namespace {

class ChainRun : public xarc::test::RetrievalFixture {
protected:
    // Builds a single block that has a Fingerprint, so the fingerprint step finds nothing and the
    // outcome depends on how Datenart and section fit together.
    int run(const std::string& datenart, const std::string& abschnitt) {
        auto* liste = new xarc::zuv2::ZUVNutzdatenListe();
        liste->add(xarc::test::makeBlock(
            "1", {{"/" + abschnitt + "/Exists", ""}, {"/Datenabholung/Fingerprint", "ZnA="}}));
        vorgang.setNutzdaten(liste);
        vorgang.controlData().datenart = datenart;
        SarvekDatenabholungProcessingSteps steps(datenart, false);
        return steps.execute(&vorgang, &context, &ergebnis);
    }

    // One block per entry, ticketed 1, 2, ...
    int runBlocks(const std::string& datenart, bool pamo, const std::vector<xarc::test::Felder>& bloecke) {
        auto* liste = new xarc::zuv2::ZUVNutzdatenListe();
        for (std::size_t i = 0; i < bloecke.size(); ++i) {
            liste->add(xarc::test::makeBlock(std::to_string(i + 1), bloecke[i]));
        }
        vorgang.setNutzdaten(liste);
        // The Datenart goes to two places, the control data and the chain's constructor, and both
        // have to agree.
        vorgang.controlData().datenart = datenart;
        SarvekDatenabholungProcessingSteps steps(datenart, pamo);
        return steps.execute(&vorgang, &context, &ergebnis);
    }

    void requestPrintInto(const std::string& pattern) {
        vorgang.controlData().druckAngefordert = true;
        vorgang.controlData().pdfDateiname = pattern;
    }

    xarcapi::Vorgang vorgang{""};
};

// The folder does not exist, so no file can be created at this path.
const char* const UNWRITABLE_PDF = "/nonexistent-xarc-folder/bescheid.pdf";

// Both fingerprint findings come first, because that step goes through the whole list before the
// loop over the blocks starts. Then block 1 passes through all its checks before block 2 begins.
// The year 2999 keeps the date finding independent of the day the test runs.
TEST_F(ChainRun, RecordsFollowTheStepOrderBlockByBlock) {
    const int code = runBlocks("SarvekPaMoDaten", true,
                               {{{"/Anfrage/Von", "29990101"}, {"/Abholung/Uebertragungsweg", "link"}},
                                {{"/Empfangsbestaetigung/Exists", ""}}});
    EXPECT_EQ(code, xarc::zuv2::ResultCode::CheckErrorsRecorded);
    using xarc::test::Record;
    const std::string fp = "/Datenabholung/Fingerprint";
    EXPECT_EQ(xarc::test::records(ergebnis),
              (std::vector<Record>{{"1", fp, "10484"},
                                   {"2", fp, "10484"},
                                   {"1", "/Anfrage/Von", "10481"},
                                   {"1", "/Abholung/Uebertragungsweg", "10489"},
                                   {"1", "/Anfrage/IdNr", "10450"},
                                   {"1", "/Abholung/IdNr", "10450"},
                                   {"1", "/Anfrage/Veranlagungsjahr", "10451"},
                                   {"1", "/Abholung/Veranlagungsjahr", "10451"},
                                   {"2", "/Empfangsbestaetigung/IdNr", "10450"},
                                   {"2", "/Empfangsbestaetigung/Veranlagungsjahr", "10451"}}));
    // The enrichment still happens here, since recorded findings do not end the run.
    EXPECT_EQ(vorgang.controlData().anreicherungenA, std::vector<std::string>{"L"});
}

TEST_F(ChainRun, BlockLimitIsRecordedBeforeTheFingerprints) {
    const std::vector<xarc::test::Felder> bloecke(101, xarc::test::Felder{{"/Anfrage/Exists", ""}});
    EXPECT_EQ(runBlocks("SarvekHXDaten", false, bloecke), xarc::zuv2::ResultCode::CheckErrorsRecorded);
    const auto recorded = xarc::test::records(ergebnis);
    // One finding for the number of blocks plus 101 for the absent Fingerprints gives 102. The
    // third element of a record is its error code.
    ASSERT_EQ(recorded.size(), 102u);
    EXPECT_EQ(std::get<2>(recorded[0]), "10488");
    EXPECT_EQ(std::get<2>(recorded[1]), "10484");
}

// Both a repeated ticket and an unwritable print file are present. The code differs from the
// 610501004 expected for the print file alone, so the ticket check must come first.
TEST_F(ChainRun, RepeatedTicketEndsTheRunBeforeThePrintCheck) {
    requestPrintInto(UNWRITABLE_PDF);
    const xarc::test::Felder anfrage{{"/Anfrage/Exists", ""}};
    auto* liste = new xarc::zuv2::ZUVNutzdatenListe();
    liste->add(xarc::test::makeBlock("7", anfrage));
    liste->add(xarc::test::makeBlock("7", anfrage));
    vorgang.setNutzdaten(liste);
    SarvekDatenabholungProcessingSteps steps("SarvekHXDaten", false);
    EXPECT_EQ(steps.execute(&vorgang, &context, &ergebnis), 610001865);
}

TEST_F(ChainRun, UnwritablePrintEndsTheRunBeforeTheBlockChecks) {
    requestPrintInto(UNWRITABLE_PDF);
    const int code = runBlocks("SarvekHXDaten", false, {{{"/Anfrage/Von", "29990101"}}});
    EXPECT_EQ(code, 610501004);
    // Neither the fingerprint nor the date finding of the block is recorded.
    EXPECT_EQ(ergebnis.getAnzahlFehler(), 0u);
}

// The block is wrong twice: its certificate is not Base64, and a section Anfrage does not fit the
// Datenart Statusabfrage. The single log line must not contain the word that the status query
// message uses.
TEST_F(ChainRun, CertificateIsCheckedBeforeTheStatusQuery) {
    EXPECT_EQ(runBlocks("Statusabfrage", false,
                        {{{"/Anfrage/Exists", ""},
                          {"/Datenabholung/Fingerprint", "ZnA="},
                          {"/Datenabholung/Abholzertifikat", "kein Base64"}}}),
              xarc::zuv2::ResultCode::CertificateNotBase64);
    const auto errors = linesAt(4);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].find("Statusabfragen"), std::string::npos) << errors[0];
}

TEST_F(ChainRun, EnrichesTheControlDataAfterAPassingRun) {
    EXPECT_EQ(run("Statusabfrage", "Statusabfrage"), 0);
    EXPECT_EQ(vorgang.controlData().anreicherungenA, std::vector<std::string>{"L"});
    EXPECT_EQ(vorgang.controlData().anreicherungenB, std::vector<std::string>{"CS"});
}

// Here the section does not match the Datenart. That ends the run with a code and leaves no
// recorded finding, so a caller has to look at the return value and not just at the number of
// errors.
TEST_F(ChainRun, AnEndingCodeSkipsTheEnrichment) {
    EXPECT_EQ(run("Statusabfrage", "Anfrage"), xarc::zuv2::ResultCode::StatusabfrageMismatch);
    EXPECT_TRUE(vorgang.controlData().anreicherungenA.empty());
    EXPECT_TRUE(vorgang.controlData().anreicherungenB.empty());
    EXPECT_EQ(ergebnis.getAnzahlFehler(), 0u);
}

}  // namespace
