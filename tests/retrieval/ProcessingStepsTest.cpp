#include <string>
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

template <class Step>
unsigned count(SarvekDatenabholungProcessingSteps& steps) {
    return steps.countStepsOfType(typeid(Step).name());
}

unsigned innerSteps(SarvekDatenabholungProcessingSteps& steps) {
    return count<CheckAbholzertifikat>(steps) + count<CheckDatum>(steps) +
           count<CheckUebertragungsweg>(steps) + count<CheckIdNr>(steps) +
           count<CheckVeranlagungsjahr>(steps) + count<CheckVordruckAngegeben>(steps);
}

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

TEST(SarvekDatenabholungProcessingSteps, InnerChainOfFourOrTenWithPamo) {
    SarvekDatenabholungProcessingSteps plain("SarvekHXDaten", false);
    EXPECT_EQ(innerSteps(plain), 4u);
    EXPECT_EQ(count<CheckIdNr>(plain), 0u);

    SarvekDatenabholungProcessingSteps pamo("SarvekPaMoDaten", true);
    EXPECT_EQ(innerSteps(pamo), 10u);
    EXPECT_EQ(count<CheckIdNr>(pamo), 3u);
    EXPECT_EQ(count<CheckVeranlagungsjahr>(pamo), 3u);
}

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
    int run(const std::string& datenart, const std::string& abschnitt) {
        auto* liste = new xarc::zuv2::ZUVNutzdatenListe();
        liste->add(xarc::test::makeBlock(
            "1", {{"/" + abschnitt + "/Exists", ""}, {"/Datenabholung/Fingerprint", "ZnA="}}));
        vorgang.setNutzdaten(liste);
        vorgang.controlData().datenart = datenart;
        SarvekDatenabholungProcessingSteps steps(datenart, false);
        return steps.execute(&vorgang, &context, &ergebnis);
    }

    xarcapi::Vorgang vorgang{""};
};

TEST_F(ChainRun, EnrichesTheControlDataAfterAPassingRun) {
    EXPECT_EQ(run("Statusabfrage", "Statusabfrage"), 0);
    EXPECT_EQ(vorgang.controlData().anreicherungenA, std::vector<std::string>{"L"});
    EXPECT_EQ(vorgang.controlData().anreicherungenB, std::vector<std::string>{"CS"});
}

TEST_F(ChainRun, AnEndingCodeSkipsTheEnrichment) {
    EXPECT_EQ(run("Statusabfrage", "Anfrage"), xarc::zuv2::ResultCode::StatusabfrageMismatch);
    EXPECT_TRUE(vorgang.controlData().anreicherungenA.empty());
    EXPECT_TRUE(vorgang.controlData().anreicherungenB.empty());
    EXPECT_EQ(ergebnis.getAnzahlFehler(), 0u);
}

}  // namespace
