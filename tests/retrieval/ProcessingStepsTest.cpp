#include <string>
#include <typeinfo>

#include <gtest/gtest.h>

#include "framework/AnreichernControlData.h"
#include "framework/CheckMaxNumSammeldaten.h"
#include "framework/CheckNutzdatenTickets.h"
#include "framework/CheckPrintWriteAccess.h"
#include "framework/LoopNutzdaten.h"
#include "retrieval/CheckAbholzertifikat.h"
#include "retrieval/CheckDatum.h"
#include "retrieval/CheckFingerprints.h"
#include "retrieval/CheckIdNr.h"
#include "retrieval/CheckUebertragungsweg.h"
#include "retrieval/CheckVeranlagungsjahr.h"
#include "retrieval/CheckVordruckAngegeben.h"
#include "retrieval/SarvekDatenabholungProcessingSteps.h"

using namespace xarc::datenabholung;

namespace {

template <class Step>
unsigned count(SarvekDatenabholungProcessingSteps& steps) {
    return steps.countStepsOfType(typeid(Step).name());
}

unsigned innerSteps(SarvekDatenabholungProcessingSteps& steps) {
    return count<CheckAbholzertifikat>(steps) + count<CheckDatum>(steps) + count<CheckUebertragungsweg>(steps) +
           count<CheckIdNr>(steps) + count<CheckVeranlagungsjahr>(steps) + count<CheckVordruckAngegeben>(steps);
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
