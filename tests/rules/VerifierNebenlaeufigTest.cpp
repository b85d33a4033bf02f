/*
 * Lets many threads enter the verifiers at once and checks that each still gets the right answers.
 * The threads only add to an atomic error count or write to a slot of their own, and the
 * expectations are evaluated after gleichzeitig has returned.
 */
#include <atomic>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "rules/verifiers/FeldtypVordefiniertFactory.h"
#include "rules/verifiers/SteuernummerVerifier.h"
#include "tests/rules/Gleichzeitig.h"
#include "tests/rules/TestDefdatenSteuernummer.h"

// Threads at the first use of the singletons, fixed patterns, tables and
// caches of the verifiers.
namespace verifiertest {
namespace {

TEST(VerifierNebenlaeufigTest, ErsteBenutzungDerVerifierAusVielenThreads) {
    const TestDefdatenSteuernummer daten;
    std::atomic<int> fehler{0};
    gleichzeitig([&](int) {
        // The chain stops at the first wrong answer, so a thread adds at most one error however
        // many of the verifiers fail.
        const bool richtig =
            FeldtypVordefiniertFactory::getVerifier("Steuernummer").check("2313027606159", &daten) == 0 &&
            FeldtypVordefiniertFactory::getVerifier("Bundessteuernummer").check("9116012345688", &daten) ==
                0 &&
            FeldtypVordefiniertFactory::getVerifier("Bundesfinanzamtsnummer").check("1010", &daten) == 0 &&
            FeldtypVordefiniertFactory::getVerifier("EinheitswertAktenzeichen")
                    .check("2801412345678901236", &daten) == 0 &&
            FeldtypVordefiniertFactory::getVerifier("EinheitswertAktenzeichen")
                    .convertToIntern("13-123-45673@BE", &daten)
                    .first == "1113012345673";
        fehler += richtig ? 0 : 1;
    });
    EXPECT_EQ(fehler.load(), 0);
}

TEST(VerifierNebenlaeufigTest, EinLandesmusterAusVielenThreads) {
    const TestDefdatenSteuernummer daten;
    const SteuernummerVerifier& verifier = getSteuernummerVerifier();
    // One slot per thread, indexed by the thread's number, so the writes touch different elements
    // and need no lock.
    std::vector<const Regex*> muster(THREADS);
    std::atomic<int> fehler{0};
    gleichzeitig([&](int t) {
        // The address is kept, not a copy, because the test is about identity: threads that ask
        // for the same format must all be given the same pattern object.
        muster[t] = &verifier.getLandesMuster(daten.formate.at(28));
        // The conversions run in both directions and for two different states. "01/004/26714@28"
        // becomes 28, 01, 0, 004 and 26714 in a row, so the number after the @ moves to the front.
        const bool richtig =
            verifier.convertToIntern("01/004/26714@28", &daten).first == "2801000426714" &&
            verifier.convertToOberflaeche("5101074162363", &daten).first == "101/7416/2363@51";
        fehler += richtig ? 0 : 1;
    });
    EXPECT_EQ(fehler.load(), 0);
    for (const Regex* eines : muster) {
        EXPECT_EQ(eines, muster.front());
    }
}

// The domain set, the IBAN layouts and the VAT-id registry are built on
// first use of the verifiers of identifiers.
TEST(VerifierNebenlaeufigTest, ErsteBenutzungDerKennungsVerifierAusVielenThreads) {
    const TestDefdatenSteuernummer daten;
    const struct {
        const char* typ;
        const char* wert;
    } faelle[] = {
        {"BIC", "DEUTDEFF"},           {"DATUM_MMJJ", "12.00"},
        {"DATUM_TTMMJJ", "29.02.00"},  {"deutscheUStIdNr", "123456788"},
        {"EMail", "a@b.de"},           {"IBAN", "DE89370400440532013000"},
        {"IDNr", "86095742719"},       {"Laenderkuerzel", "BW"},
        {"UStIdNr", "NL123456782B+1"},
    };
    std::atomic<int> fehler{0};
    gleichzeitig([&](int t) {
        // Each thread starts at another type.
        for (std::size_t i = 0; i < std::size(faelle); ++i) {
            // The modulo wraps the start around the nine rows: thread 7 begins at
            // "Laenderkuerzel", goes on to "UStIdNr" and then continues with "BIC". Every thread
            // thus still visits each type once.
            const auto& fall = faelle[(i + static_cast<std::size_t>(t)) % std::size(faelle)];
            fehler += FeldtypVordefiniertFactory::getVerifier(fall.typ).check(fall.wert, &daten) == 0 ? 0 : 1;
        }
    });
    EXPECT_EQ(fehler.load(), 0);
}

}  // namespace
}  // namespace verifiertest
