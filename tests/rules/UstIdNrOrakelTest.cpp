/*
 * Holds the validators and the two verifiers against a table of answers from python-stdnum, in
 * which each row has a prefix, a number and "1" for valid. A differing answer passes only if a row
 * of the divergence catalogue explains it. The second test goes the other way and demands that
 * each catalogue row is borne out by the table, so that no row outlives its reason. All three
 * tests fix the clock at the table's year first, because some numbers contain dates.
 */
#include <map>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "rules/verifiers/FeldtypVordefiniertFactory.h"
#include "rules/verifiers/UstIdNrValidatorRegistry.h"
#include "tests/rules/MittagIm.h"
#include "tests/rules/TabellenDatei.h"
#include "tests/rules/UstIdNrAbweichungen.h"
#include "utility/Clock.h"

using namespace sarvekrules_42_0;

namespace {

// The year the reference table was written in; the date forms read it.
const int tabellenJahr = 2026;

// The catalogue lists Britain's rows under "GB" alone, so "XI" has to be mapped before the lookup.
std::string katalogKuerzel(const std::string& kuerzel) {
    return kuerzel == "XI" ? "GB" : kuerzel;
}

// EXPECT rather than ASSERT, since ASSERT cannot be used in a function that returns a value. The
// null check then keeps a missing validator from being called; it counts as "invalid".
bool unsereAntwort(const std::string& kuerzel, const std::string& nummer) {
    const IUstIdNrValidator* validator = getUstIdNrValidatorRegistry().find(kuerzel);
    EXPECT_NE(validator, nullptr) << kuerzel;
    return validator != nullptr && validator->isValid(nummer);
}

const UstIdNrAbweichung* erklaerung(const std::string& kuerzel, const std::string& nummer, bool unsere) {
    for (const UstIdNrAbweichung& a : ustIdNrAbweichungen()) {
        // The row must also state the answer we gave: a number it covers is not excused if we err
        // in the other direction. The comparison with a.kuerzel is by content, as the left side is
        // a std::string.
        if (katalogKuerzel(kuerzel) == a.kuerzel && a.unsereAntwort == unsere && a.trifft(nummer)) {
            return &a;
        }
    }
    return nullptr;
}

}  // namespace

// Every answer equals python-stdnum's or is a divergence of the catalogue.
TEST(UstIdNrOrakelTest, EveryAnswerAgreesWithTheReferenceOrIsACataloguedDivergence) {
    const xarc::util::FixedClock uhr(mittagIm(tabellenJahr));
    const auto tabelle = leseTabelle("ustidnr_orakel.tsv");
    // Without a lower bound, an empty or cut-off table would let the loop pass with nothing
    // tested.
    ASSERT_GT(tabelle.size(), 20000u);
    std::map<std::string, int> zeilenJeKuerzel;
    for (const auto& zeile : tabelle) {
        // Checked before the three columns are indexed.
        ASSERT_EQ(3u, zeile.size());
        const std::string& kuerzel = zeile[0];
        const std::string& nummer = zeile[1];
        const bool orakel = zeile[2] == "1";
        ++zeilenJeKuerzel[kuerzel];
        const bool unsere = unsereAntwort(kuerzel, nummer);
        if (unsere != orakel) {
            EXPECT_NE(erklaerung(kuerzel, nummer, unsere), nullptr)
                << kuerzel << " " << nummer << ": ours " << unsere << ", python-stdnum " << orakel;
        }
    }
    // One count per prefix, so a state absent from the table is noticed.
    EXPECT_EQ(29u, zeilenJeKuerzel.size());
}

// Each row stands on a witness of the table that it explains, with our answer.
TEST(UstIdNrOrakelTest, EveryDivergenceHasAWitnessInTheTable) {
    const xarc::util::FixedClock uhr(mittagIm(tabellenJahr));
    // Keyed by prefix and number together, since the same digits can occur under several prefixes.
    std::map<std::pair<std::string, std::string>, bool> orakel;
    for (const auto& zeile : leseTabelle("ustidnr_orakel.tsv")) {
        orakel[{zeile[0], zeile[1]}] = zeile[2] == "1";
    }
    for (const UstIdNrAbweichung& a : ustIdNrAbweichungen()) {
        const std::string zeuge = a.zeuge;
        SCOPED_TRACE(std::string(a.kuerzel) + " " + zeuge + ": " + a.unsereRegel);
        EXPECT_TRUE(a.trifft(zeuge));
        const auto eintrag = orakel.find({a.kuerzel, zeuge});
        if (eintrag == orakel.end()) {
            ADD_FAILURE() << "the witness is not in the table";
            // Goes on to the next row, as the end iterator must not be dereferenced below.
            continue;
        }
        // The reference has to say the opposite of our answer; otherwise the row describes no
        // divergence.
        EXPECT_EQ(!a.unsereAntwort, eintrag->second);
        EXPECT_EQ(a.unsereAntwort, unsereAntwort(a.kuerzel, zeuge));
        if (std::string(a.kuerzel) == "GB") {
            // A "GB" row speaks for "XI" too, so its witness must get the same answer there.
            EXPECT_EQ(a.unsereAntwort, unsereAntwort("XI", zeuge));
        }
    }
}

// The two verifiers over the same table: "UStIdNr" with the prefix agrees
// with python-stdnum or with a divergence of the catalogue, and
// "deutscheUStIdNr" with de.vat on every German row, without exception.
TEST(UstIdNrOrakelTest, TheVerifiersAgreeWithTheReferenceOrTheCatalogue) {
    const xarc::util::FixedClock uhr(mittagIm(tabellenJahr));
    const IFeldtypVordefiniert& ustIdNr = FeldtypVordefiniertFactory::getVerifier("UStIdNr");
    const IFeldtypVordefiniert& deutsche = FeldtypVordefiniertFactory::getVerifier("deutscheUStIdNr");
    int deutscheZeilen = 0;
    for (const auto& zeile : leseTabelle("ustidnr_orakel.tsv")) {
        const std::string& kuerzel = zeile[0];
        const std::string& nummer = zeile[1];
        const bool orakel = zeile[2] == "1";
        // This verifier takes prefix and number as one text and answers 0 for a valid one.
        const bool unsere = ustIdNr.check(kuerzel + nummer, nullptr) == 0;
        if (unsere != orakel) {
            EXPECT_NE(erklaerung(kuerzel, nummer, unsere), nullptr)
                << kuerzel << nummer << ": ours " << unsere << ", python-stdnum " << orakel;
        }
        if (kuerzel == "DE") {
            ++deutscheZeilen;
            // The German verifier gets the number without its prefix, and the catalogue is not
            // consulted.
            EXPECT_EQ(deutsche.check(nummer, nullptr) == 0, orakel) << nummer;
        }
    }
    EXPECT_GT(deutscheZeilen, 100);
}
