/*
 * Tests the predefined field types, from the type name over the verifier to the result of a full
 * check. The factory maps an exact name to a shared verifier, and FeldtypVordefiniert adds the
 * error key, the optional conversion between display and stored form, and the check itself. The
 * fixture supplies converter, tax office data, loggers and a recording sink, and runs a value
 * through convertMitFehlermeldung. Results are compared as triples of error id, wert and whether a
 * verifier gave the result, which tells a skipped check from a passed one.
 */
#include "rules/formats/FeldtypVordefiniert.h"

#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

#include "rules/formats/FormatCheckContext.h"
#include "rules/verifiers/BICVerifier.h"
#include "rules/verifiers/BundesfinanzamtsnummerVerifier.h"
#include "rules/verifiers/BundessteuernummerVerifier.h"
#include "rules/verifiers/DatumMMJJVerifier.h"
#include "rules/verifiers/DatumTTMMJJVerifier.h"
#include "rules/verifiers/DeutscheUStIdNrVerifier.h"
#include "rules/verifiers/EMailVerifier.h"
#include "rules/verifiers/EWAzVerifier.h"
#include "rules/verifiers/FeldtypVordefiniertFactory.h"
#include "rules/verifiers/IBANVerifier.h"
#include "rules/verifiers/IdNrVerifier.h"
#include "rules/verifiers/LaenderkuerzelVerifier.h"
#include "rules/verifiers/SteuernummerVerifier.h"
#include "rules/verifiers/UStIdNrVerifier.h"
#include "tests/rules/FehlerText.h"
#include "tests/rules/FormatTestFakes.h"
#include "tests/rules/TestDefdatenSteuernummer.h"

namespace verifiertest {
namespace {

using formattest::FormatPruefung;

// (fehlerId, wert, verifierErgebnis) in one comparable value.
std::tuple<int, int, bool> felder(const VordefiniertPruefErgebnis& ergebnis) {
    return {ergebnis.getFehlerId(), ergebnis.getWert(), ergebnis.isVerifierErgebnis()};
}

TEST(FeldtypVordefiniertTest, DieDreizehnTypenUndIhreFehlerKeys) {
    // The keys don't follow from the names by a fixed pattern: endings and spelling vary ("EMail"
    // gives "ungueltigeEmail", "IDNr" gives "ungueltigeIDNummer"), so each pair is spelled out.
    const std::pair<const char*, const char*> typen[] = {
        {"BIC", "ungueltigeBIC"},
        {"Bundesfinanzamtsnummer", "ungueltigeBundesfinanzamtsnummer"},
        {"Bundessteuernummer", "ungueltigeBundessteuernummer"},
        {"DATUM_MMJJ", "ungueltigesDatumMMJJ"},
        {"DATUM_TTMMJJ", "ungueltigesDatumTTMMJJ"},
        {"deutscheUStIdNr", "ungueltigeDeutscheUStIDNr"},
        {"EMail", "ungueltigeEmail"},
        {"EinheitswertAktenzeichen", "ungueltigesEinheitswertAktenzeichen"},
        {"IBAN", "ungueltigeIBAN"},
        {"IDNr", "ungueltigeIDNummer"},
        {"Laenderkuerzel", "ungueltigesLaenderkuerzel"},
        {"Steuernummer", "ungueltigeSteuernummer"},
        {"UStIdNr", "ungueltigeUStIDNr"},
    };
    for (const auto& [name, key] : typen) {
        const FeldtypVordefiniert typ{std::string(name)};
        EXPECT_EQ(typ.getFehlerKey(1001), key) << name;
        // 705 is the test identification number's, whatever the type.
        EXPECT_EQ(typ.getFehlerKey(705), "testIDNummer") << name;
    }
    // A misspelt name doesn't fail on construction. Id 705 is still answered, and the error
    // appears when a key that depends on the type is asked for.
    const FeldtypVordefiniert klein{std::string("bic")};
    EXPECT_EQ(klein.getFehlerKey(705), "testIDNummer");
    EXPECT_EQ(fehlerText([&] { klein.getFehlerKey(101); }), "FeldtypName nicht unterstuetzt!");
}

TEST(FeldtypVordefiniertFactoryTest, VerifierNachExaktemNamen) {
    // Addresses are compared, so the factory must hand out the same shared object as the
    // verifier's own getter, not a second instance.
    EXPECT_EQ(&FeldtypVordefiniertFactory::getVerifier("Steuernummer"), &getSteuernummerVerifier());
    EXPECT_EQ(&FeldtypVordefiniertFactory::getVerifier("Bundessteuernummer"),
              &getBundessteuernummerVerifier());
    EXPECT_EQ(&FeldtypVordefiniertFactory::getVerifier("Bundesfinanzamtsnummer"),
              &getBundesfinanzamtsnummerVerifier());
    EXPECT_EQ(&FeldtypVordefiniertFactory::getVerifier("EinheitswertAktenzeichen"), &getEWAzVerifier());
    EXPECT_EQ(&FeldtypVordefiniertFactory::getVerifier("BIC"), &getBICVerifier());
    EXPECT_EQ(&FeldtypVordefiniertFactory::getVerifier("DATUM_MMJJ"), &getDatumMMJJVerifier());
    EXPECT_EQ(&FeldtypVordefiniertFactory::getVerifier("DATUM_TTMMJJ"), &getDatumTTMMJJVerifier());
    EXPECT_EQ(&FeldtypVordefiniertFactory::getVerifier("deutscheUStIdNr"), &getDeutscheUStIdNrVerifier());
    EXPECT_EQ(&FeldtypVordefiniertFactory::getVerifier("EMail"), &getEMailVerifier());
    EXPECT_EQ(&FeldtypVordefiniertFactory::getVerifier("IBAN"), &getIBANVerifier());
    EXPECT_EQ(&FeldtypVordefiniertFactory::getVerifier("IDNr"), &getIdNrVerifier());
    EXPECT_EQ(&FeldtypVordefiniertFactory::getVerifier("Laenderkuerzel"), &getLaenderkuerzelVerifier());
    EXPECT_EQ(&FeldtypVordefiniertFactory::getVerifier("UStIdNr"), &getUStIdNrVerifier());
    // Names are matched exactly: other case, a trailing blank and the near misses "Email" and
    // "IdNr" are all refused.
    for (const char* name : {"bic", "steuernummer", "Steuernummer ", "", "Email", "IdNr"}) {
        EXPECT_EQ(fehlerText([&] { FeldtypVordefiniertFactory::getVerifier(name); }),
                  "Ungueltiger Vordefinierter Typ")
            << name;
    }
}

// Holds the surroundings of a check, so that a test states just the type, the value and the mode.
class FeldtypPruefung : public ::testing::Test {
protected:
    FormatPruefung pruefung;
    TestDefdatenSteuernummer defdaten;

    // Switches conversion to "j" or "n". Call it before pruefe or convert, because the converter
    // used there depends on this setting.
    void konvertiereSteuernummer(bool an) {
        pruefung.setzeDarstellung({{"KonvertiereSteuernummer", an ? "j" : "n"}});
    }
    std::tuple<int, int, bool> pruefe(const char* typ, const std::string& wert, bool pamo = false,
                                      bool silent = false) {
        // Findings of an earlier call are removed first, so after pruefe the list describes the
        // latest call alone.
        pruefung.ergebnis.befunde.clear();
        // The context gets the addresses of fixture members, which outlive the call.
        const FormatCheckContext kontext(wert, &pruefung.feld, &pruefung.ergebnis, silent,
                                         &pruefung.getKonverter(), &defdaten, &pruefung.validationLogger,
                                         &pruefung.daten, pamo);
        return felder(FeldtypVordefiniert(typ).convertMitFehlermeldung(kontext));
    }
};

TEST_F(FeldtypPruefung, PamoPrueftDieTypenMitDatenNicht) {
    konvertiereSteuernummer(true);
    // An empty value, a number with a wrong last digit and a display form that can't be converted
    // all give the same triple: (0, 0, false) means nothing was checked, not that the value is
    // valid.
    for (const char* wert : {"", "1010035061080", "010/350/6108@10"}) {
        EXPECT_EQ(pruefe("Steuernummer", wert, true), std::make_tuple(0, 0, false)) << wert;
        EXPECT_EQ(pruefe("EinheitswertAktenzeichen", wert, true), std::make_tuple(0, 0, false)) << wert;
        EXPECT_EQ(pruefe("Laenderkuerzel", wert, true), std::make_tuple(0, 0, false)) << wert;
    }
    // Conversion is switched on, yet the malformed display form leaves no finding, so PaMo mode
    // skips the conversion message too.
    EXPECT_TRUE(pruefung.ergebnis.befunde.empty());
    // Outside PaMo the same values are checked.
    EXPECT_EQ(pruefe("EinheitswertAktenzeichen", "1113012345670"), std::make_tuple(1603, 1, true));
    EXPECT_EQ(pruefe("Laenderkuerzel", "ZZ"), std::make_tuple(801, 1, true));
    // Types that need no data are checked in PaMo mode as well.
    EXPECT_EQ(pruefe("IBAN", "DE89370400440532013001", true), std::make_tuple(604, 1, true));
    // With the last digit 0 instead of 1 the id is 0 while wert and the verifier flag stay set:
    // (0, 1, true) is a check that ran and passed.
    EXPECT_EQ(pruefe("IBAN", "DE89370400440532013000", true), std::make_tuple(0, 1, true));
}

TEST_F(FeldtypPruefung, MitKonvertierungWirdDieAnzeigeGeprueft) {
    konvertiereSteuernummer(true);
    // The display form is converted to 1010035061084 first, and that number is what the verifier
    // accepts.
    EXPECT_EQ(pruefe("Steuernummer", "010/350/61084@10"), std::make_tuple(0, 1, true));
    // This form converts as well, but its last digit is wrong, so the failure comes from the
    // verifier with id 1005.
    EXPECT_EQ(pruefe("Steuernummer", "010/350/61080@10"), std::make_tuple(1005, 1, true));
    // A verifier's refusal is returned in the triple and not reported to the sink; reporting
    // happens in this class when the conversion fails.
    EXPECT_TRUE(pruefung.ergebnis.befunde.empty());
    // The federal tax number converts to itself.
    EXPECT_EQ(pruefe("Bundessteuernummer", "9116012345688"), std::make_tuple(0, 1, true));
}

TEST_F(FeldtypPruefung, FehlgeschlageneKonvertierungWirdGemeldetOhnePruefung) {
    konvertiereSteuernummer(true);
    // The last group has four digits where the valid form has five, so the conversion fails and
    // the verifier isn't run. The id is still 0, which means that the id alone doesn't show
    // success; the false flag and the finding do.
    EXPECT_EQ(pruefe("Steuernummer", "010/350/6108@10"), std::make_tuple(0, 1, false));
    // Exactly one finding must exist before the first one is read.
    ASSERT_EQ(pruefung.ergebnis.befunde.size(), 1u);
    EXPECT_EQ(pruefung.key(), "ungueltigeSteuernummer");
    EXPECT_EQ(pruefung.text(),
              formattest::mitPfad("Feld '$<fieldName>$': Sie haben eine ungültige Steuernummer angegeben."));
    // The finding carries the pointer of the field given in the context.
    EXPECT_EQ(pruefung.ergebnis.befunde.front().feld, &pruefung.feld);
    // Silent mode returns the same triple but keeps the finding back.
    EXPECT_EQ(pruefe("Steuernummer", "010/350/6108@10", false, true), std::make_tuple(0, 1, false));
    EXPECT_TRUE(pruefung.ergebnis.befunde.empty());
}

TEST_F(FeldtypPruefung, OhneKonvertierungGehtDieAnzeigeUnveraendertInDiePruefung) {
    konvertiereSteuernummer(false);
    // The same value that fails in conversion when the option is on now reaches the verifier as
    // typed and gets its format error 1001.
    EXPECT_EQ(pruefe("Steuernummer", "010/350/6108@10"), std::make_tuple(1001, 1, true));
    // The 13-digit form needs no conversion and passes directly.
    EXPECT_EQ(pruefe("Steuernummer", "1010035061084"), std::make_tuple(0, 1, true));
    EXPECT_TRUE(pruefung.ergebnis.befunde.empty());
}

// The check can be run without a context. "9999" is refused with 202 using the data, while "x" is
// refused with 1001 even though no data is given.
TEST_F(FeldtypPruefung, CheckAllein) {
    EXPECT_EQ(felder(FeldtypVordefiniert("Bundesfinanzamtsnummer").check("9999", &defdaten)),
              std::make_tuple(202, 1, true));
    EXPECT_EQ(felder(FeldtypVordefiniert("Steuernummer").check("x", nullptr)),
              std::make_tuple(1001, 1, true));
}

TEST_F(FeldtypPruefung, Konvertierung) {
    // Returns the converted value and a message; the message is empty on success. The flag chooses
    // the direction: true gives the display form, false the stored form.
    const auto convert = [&](const char* typ, const std::string& wert, bool zurOberflaeche) {
        return FeldtypVordefiniert(typ).convert(wert, pruefung.getKonverter(), zurOberflaeche, &defdaten);
    };
    using Paar = std::pair<std::string, std::string>;
    konvertiereSteuernummer(true);
    // An empty value is turned away before the type matters, so even an unknown name gets the same
    // message.
    for (const char* typ : {"Steuernummer", "IBAN", "unbekannt"}) {
        EXPECT_EQ(convert(typ, "", true), Paar("", "Wert mit der Laenge 0 wird nicht konvertiert.")) << typ;
    }
    // This conversion and the next one are inverse: 1010035061084 becomes 010/350/61084@10 and
    // back again.
    EXPECT_EQ(convert("Steuernummer", "1010035061084", true), Paar("010/350/61084@10", ""));
    EXPECT_EQ(convert("Steuernummer", "010/350/61084@10", false), Paar("1010035061084", ""));
    // With the option on, this type comes back unchanged and without a message.
    EXPECT_EQ(convert("EinheitswertAktenzeichen", "1113012345673", true), Paar("1113012345673", ""));
    // Consults neither verifier nor konverter.
    EXPECT_EQ(convert("IBAN", "DE02120300000000202051", true), Paar("DE02120300000000202051", ""));
    konvertiereSteuernummer(false);
    // With the option off, the tax number stays in its stored form even when the display form is
    // requested.
    EXPECT_EQ(convert("Steuernummer", "1010035061084", true), Paar("1010035061084", ""));
}

}  // namespace
}  // namespace verifiertest
