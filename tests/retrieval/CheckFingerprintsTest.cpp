/*
 * Tests the rule that a Fingerprint is either required in every block or forbidden in every block,
 * depending on one flag in the control data. The helper run builds a list of blocks, stores it in
 * the Vorgang, sets the flag and executes the step. The last test skips the helper to see the step
 * without a list.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "framework/ResultCode.h"
#include "framework/ZUVNutzdatenListe.h"
#include "retrieval/CheckFingerprints.h"
#include "tests/retrieval/RetrievalFixture.h"

using xarc::datenabholung::CheckFingerprints;
using xarc::test::Record;
namespace ResultCode = xarc::zuv2::ResultCode;

namespace {

const std::string FINGERPRINT = "/Datenabholung/Fingerprint";

class CheckFingerprintsTest : public xarc::test::RetrievalFixture {
protected:
    // One block per entry: its Fingerprint, or none for an empty text.
    int run(const std::vector<std::string>& fingerprints, bool verboten) {
        auto* liste = new xarc::zuv2::ZUVNutzdatenListe();
        // Replacing a list leaves the old one to the caller.
        delete vorgang.getNutzdaten();
        vorgang.setNutzdaten(liste);
        // Tickets count from 1, so the text at index 0 belongs to ticket "1" in the expected
        // records.
        for (std::size_t i = 0; i < fingerprints.size(); ++i) {
            xarc::test::Felder felder{{"/Anfrage/Exists", ""}};
            if (!fingerprints[i].empty()) {
                felder.emplace_back(FINGERPRINT, fingerprints[i]);
            }
            liste->add(xarc::test::makeBlock(std::to_string(i + 1), felder));
        }
        vorgang.controlData().fingerprintVerboten = verboten;
        return CheckFingerprints().execute(&vorgang, &context, &ergebnis);
    }

    xarcapi::Vorgang vorgang{""};
};

TEST_F(CheckFingerprintsTest, RequiredInEveryBlock) {
    EXPECT_EQ(run({"", "", ""}, false), ResultCode::CheckErrorsRecorded);
    EXPECT_EQ(xarc::test::records(ergebnis),
              (std::vector<Record>{
                  {"1", FINGERPRINT, "10484"}, {"2", FINGERPRINT, "10484"}, {"3", FINGERPRINT, "10484"}}));
}

// Only block 1 carries a Fingerprint, so block 2 gets no record although the same rule applies to
// it.
TEST_F(CheckFingerprintsTest, ForbiddenInEveryBlock) {
    EXPECT_EQ(run({"ZnA=", ""}, true), ResultCode::CheckErrorsRecorded);
    EXPECT_EQ(xarc::test::records(ergebnis), (std::vector<Record>{{"1", FINGERPRINT, "10485"}}));
}

TEST_F(CheckFingerprintsTest, PassesWhenConsistent) {
    EXPECT_EQ(run({"ZnA=", "ZnA="}, false), 0);
    EXPECT_EQ(run({"", ""}, true), 0);
    EXPECT_EQ(ergebnis.getAnzahlFehler(), 0u);
}

// An empty list differs from an absent one: it ends with InternalError and writes nothing at level
// 4, whereas the absent list below has its own code and a log line.
TEST_F(CheckFingerprintsTest, NoBlocksIsAnInternalError) {
    EXPECT_EQ(run({}, false), ResultCode::InternalError);
    EXPECT_TRUE(linesAt(4).empty());
}

TEST_F(CheckFingerprintsTest, MissingListIsInconsistent) {
    EXPECT_EQ(CheckFingerprints().execute(&vorgang, &context, &ergebnis), ResultCode::NutzdatenInconsistent);
    EXPECT_EQ(linesAt(4), std::vector<std::string>{
                              "Inkonsistenter Zustand: Nutzdaten liegen nicht im erwarteten Format vor"});
}

}  // namespace
