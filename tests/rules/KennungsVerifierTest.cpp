/*
 * Pins the error id that each predefined field type gives for chosen values, with 0 for valid.
 * pruefeAlle fetches the verifier from the factory by type name and checks a list of values,
 * passing null for the data; some tests also call static helpers of a verifier directly. Because a
 * value often breaks several rules at once, the expected ids also fix the order in which the rules
 * apply. Reordering checks inside a verifier can therefore fail these tests even if the same
 * values stay valid.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "rules/verifiers/BICVerifier.h"
#include "rules/verifiers/DatumMMJJVerifier.h"
#include "rules/verifiers/DatumTTMMJJVerifier.h"
#include "rules/verifiers/DeutscheUStIdNrVerifier.h"
#include "rules/verifiers/EMailVerifier.h"
#include "rules/verifiers/FeldtypVordefiniertFactory.h"
#include "rules/verifiers/IBANVerifier.h"
#include "rules/verifiers/IdNrVerifier.h"
#include "rules/verifiers/LaenderkuerzelVerifier.h"
#include "rules/verifiers/UStIdNrVerifier.h"
#include "tests/rules/IbanBeispiele.h"
#include "tests/rules/TestDefdatenSteuernummer.h"

namespace verifiertest {
namespace {

// The value as entered and the id expected from check.
struct Fall {
    std::string wert;
    int id;
};

// Each value through the factory's verifier of the type, without data;
// both conversions hand it back unchanged.
void pruefeAlle(const char* typ, const std::vector<Fall>& faelle) {
    const IFeldtypVordefiniert& verifier = FeldtypVordefiniertFactory::getVerifier(typ);
    for (const Fall& fall : faelle) {
        EXPECT_EQ(verifier.check(fall.wert, nullptr), fall.id) << typ << " \"" << fall.wert << "\"";
        // The second part, empty here, belongs to the expected result of both conversions. Refused
        // values are converted too and must also come back as they are.
        const std::pair<std::string, std::string> unveraendert{fall.wert, ""};
        EXPECT_EQ(verifier.convertToIntern(fall.wert, nullptr), unveraendert);
        EXPECT_EQ(verifier.convertToOberflaeche(fall.wert, nullptr), unveraendert);
    }
}

// The ids show the order of the rules. Ten or twelve digits give 703, a wrong character among
// eleven 701, a bad digit count 702, a wrong check digit 704. The test number comes last:
// "01234567891" starts with 0 but repeats no digit and gets 702, and "01234567880" fails its check
// digit and gets 704, so 705 is left for numbers that pass all else.
TEST(IdNrVerifierTest, LaengeZeichenHaeufigkeitPruefzifferUndTestnummer) {
    // The length counts bytes: the two-byte foreign digit plus nine digits makes eleven, so that
    // value gets past the length rule and fails on its characters. Its literal is split because
    // the hex escape would otherwise swallow the digits that follow.
    pruefeAlle("IDNr", {
                           {"86095742719", 0},
                           {"36574261809", 0},
                           {"11234567890", 0},
                           // One digit three times, not in a row.
                           {"12131456787", 0},
                           {"", 703},
                           {"8609574271", 703},
                           {"860957427190", 703},
                           {"8609574271a", 701},
                           {"86095 42719", 701},
                           {"\xd9\xa3"
                            "609574271",
                            701},
                           // No digit repeats; one four times; two twice each.
                           {"01234567891", 702},
                           {"11112345678", 702},
                           {"11223456785", 702},
                           // Three equal digits in a row.
                           {"27598000342", 702},
                           {"86095742710", 704},
                           // Otherwise valid with a first digit 0: a test number.
                           {"01234567888", 705},
                           {"01234567880", 704},
                       });
}

TEST(IdNrVerifierTest, HelferAufKurzenUndFremdenTexten) {
    // Nine digits are too few even though the 1 repeats correctly. The helper needs ten digits and
    // leaves out the check digit, so the ten-digit text below passes.
    EXPECT_FALSE(IdNrVerifier::pruefeZiffernHaeufigkeit("112345678"));
    EXPECT_FALSE(IdNrVerifier::pruefeZiffernHaeufigkeit("11234567x9"));
    EXPECT_TRUE(IdNrVerifier::pruefeZiffernHaeufigkeit("1123456789"));
    // This helper needs the eleventh digit as well; ten digits yield false, not an error.
    EXPECT_FALSE(IdNrVerifier::pruefePruefziffer("8609574271"));
    EXPECT_TRUE(IdNrVerifier::pruefePruefziffer("86095742719"));
}

// The rules apply in the order general pattern 601, country 602, country layout 603, check digits
// 604. "GR" is too short for the pattern and gets 601 before its country is looked at, while
// "XX0912345678" fits the pattern and fails on the country.
TEST(IBANVerifierTest, MusterLandAufbauUndPruefziffern) {
    // "DE89" with 31 zeros has 35 characters, one more than an IBAN may have. The account of zeros
    // in "DE68370400440000000000" is refused although 68 are its correct check digits, which shows
    // that the account rule is separate from the check digits.
    pruefeAlle("IBAN", {
                           {"DE89370400440532013000", 0},
                           {"GB82WEST12345698765432", 0},
                           {"AD1200012030200359100100", 0},
                           // Lower case where the layout admits letters counts as upper case.
                           {"AD320001203020035910010a", 0},
                           {"", 601},
                           {"DE8", 601},
                           {"D189370400440532013000", 601},
                           {"DE89 3704 0044 0532 0130 00", 601},
                           {"DE89" + std::string(31, '0'), 601},
                           // The country code is compared as written.
                           {"de89370400440532013000", 602},
                           {"XX0912345678", 602},
                           {"GR", 601},
                           {"DE8937040044053201300", 603},
                           {"DE893704004405320130000", 603},
                           {"GB82west12345698765432", 603},
                           {"AD1200a12030200359100100", 603},
                           // A German all-zero account is refused before the check digits.
                           {"DE68370400440000000000", 603},
                           {"DE00370400440000000000", 603},
                           {"DE89370400440532013001", 604},
                           {"DE98370400440532013000", 604},
                       });
}

TEST(IBANVerifierTest, EinBeispielJedesLandes) {
    std::vector<Fall> faelle;
    // The samples run through the complete check, so each needs correct check digits, not just the
    // layout of its country.
    for (const char* iban : IBAN_BEISPIELE) {
        faelle.push_back({iban, 0});
    }
    pruefeAlle("IBAN", faelle);
}

TEST(IBANVerifierTest, Helfer) {
    std::string muster;
    EXPECT_TRUE(IBANVerifier::getLandesMuster("DE", muster));
    // Two check digits, eight digits of bank code and ten of account number; with "DE" that makes
    // 22 characters.
    EXPECT_EQ(muster, "DE[0-9]{2}[0-9]{8}[0-9]{10}");
    // The country is looked up as written, so lower case is not found.
    EXPECT_FALSE(IBANVerifier::getLandesMuster("de", muster));
    EXPECT_FALSE(IBANVerifier::getLandesMuster("XX", muster));
    // In the IBAN method the first four characters move to the end and letters become numbers, D
    // 13 and E 14. Here 370400440532013000131489 leaves remainder 1 when divided by 97, as
    // required.
    EXPECT_TRUE(IBANVerifier::pruefeMod97("DE89370400440532013000"));
    // The helper takes lower case, unlike the full check, which already refuses "de" as a country.
    EXPECT_TRUE(IBANVerifier::pruefeMod97("de89370400440532013000"));
    EXPECT_FALSE(IBANVerifier::pruefeMod97("DE89-370400440532013000"));
    // Fewer than four characters leave nothing complete to move to the end, and the answer is
    // false.
    EXPECT_FALSE(IBANVerifier::pruefeMod97("DE8"));
}

// 101 means the shape is wrong, 102 that the shape fits but the country is not supported. Eight
// and eleven characters pass; 7, 9, 10 and 12 do not. Lower case is fine in the bank code and at
// the end, but the country at index 4 must be in upper case, so "DEUTdeFF" gets 102.
TEST(BICVerifierTest, MusterUndLand) {
    pruefeAlle("BIC", {
                          {"DEUTDEFF", 0},
                          {"DEUTDEFF500", 0},
                          {"deutDEff", 0},
                          {"DEUTXXFF", 102},
                          {"DEUTdeFF", 102},
                          {"DEUTGRFF", 0},
                          {"DEUTDEFF5", 101},
                          {"DEUTDEFF50", 101},
                          {"DEUT1EFF", 101},
                          {"DEUTDEF", 101},
                          {"DEUTDEFF500X", 101},
                          {"", 101},
                      });
    // The country list can be asked directly and is case-sensitive here too.
    EXPECT_TRUE(BICVerifier::isLandUnterstuetzt("YT"));
    EXPECT_FALSE(BICVerifier::isLandUnterstuetzt("yt"));
    EXPECT_FALSE(BICVerifier::isLandUnterstuetzt("US"));
}

TEST(EMailVerifierTest, MusterUndTopLevelDomain) {
    // The longest label DNS allows. The list uses it as it is, which passes, and with one more
    // "a", 64 characters, which fails.
    const std::string label63(63, 'a');
    // A malformed address and an unknown top-level domain share the id 501: "a@example" is well
    // formed but ends in no known domain. A domain may consist of the top-level domain alone, as
    // in "a@de", and its case does not matter, not even in the "xn--" form.
    pruefeAlle("EMail", {
                            {"a@de", 0},
                            {"max.mustermann@example.DE", 0},
                            {"x!#$%&'*+/=?^_`{|}~-@sub-1.example.com", 0},
                            {"a@" + label63 + ".org", 0},
                            {"a@b.xn--vermgensberatung-pwb", 0},
                            {"a@b.XN--VERMGENSBERATUNG-PWB", 0},
                            {"a@example.invalidtld", 501},
                            {"a@example", 501},
                            {"a@" + label63 + "a.org", 501},
                            {"a@", 501},
                            {"@de", 501},
                            {"a@@de", 501},
                            {"a@-x.de", 501},
                            {"a@x-.de", 501},
                            {"a@x..de", 501},
                            {"a@x.de.", 501},
                            {"a b@x.de", 501},
                            {"\xc3\xa4@x.de", 501},
                            {"a@x.d\xc3\xa4", 501},
                            {"", 501},
                        });
}

// "19.21" has the shape of a date and fails on the month, "1.21" fails on the shape; both give
// 401. The value with a final newline matters because "$" in Perl-style patterns also matches just
// before one.
TEST(DatumVerifierTest, MonatUndJahr) {
    pruefeAlle("DATUM_MMJJ", {
                                 {"12.00", 0},
                                 {"01.99", 0},
                                 {"13.21", 401},
                                 {"00.99", 401},
                                 {"19.21", 401},
                                 {"1.21", 401},
                                 {"01.2", 401},
                                 {"01-21", 401},
                                 {"01.21\n", 401},
                                 {"", 401},
                             });
}

// The two-digit year means 2000 to 2099. Year 00 is thus 2000, which is divisible by 400 and has a
// 29 February; read as 1900 it would have none. A year of four digits does not fit the type.
TEST(DatumVerifierTest, TagMonatUndJahr) {
    pruefeAlle("DATUM_TTMMJJ", {
                                   // Year 00 is a leap year.
                                   {"29.02.00", 0},
                                   {"29.02.04", 0},
                                   {"28.02.01", 0},
                                   {"29.02.01", 401},
                                   {"30.02.04", 401},
                                   {"30.04.21", 0},
                                   {"31.04.21", 401},
                                   {"31.05.21", 0},
                                   {"31.12.99", 0},
                                   {"32.01.21", 401},
                                   {"00.01.21", 401},
                                   {"01.00.21", 401},
                                   {"01.13.21", 401},
                                   {"1.01.21", 401},
                                   {"01.01.2021", 401},
                                   {"", 401},
                               });
}

TEST(LaenderkuerzelVerifierTest, FragtDieDatenDesAufrufers) {
    const IFeldtypVordefiniert& verifier = FeldtypVordefiniertFactory::getVerifier("Laenderkuerzel");
    // This type takes its valid codes from the data passed to check, so the answer for one text
    // depends on the caller: "" is refused with these data and accepted without.
    const TestDefdatenSteuernummer defdaten;
    EXPECT_EQ(verifier.check("BW", &defdaten), 0);
    EXPECT_EQ(verifier.check("ZZ", &defdaten), 801);
    EXPECT_EQ(verifier.check("", &defdaten), 801);
    // Without data any text is valid.
    pruefeAlle("Laenderkuerzel", {{"XX", 0}, {"", 0}});
}

// 901 is a wrong prefix or character, 902 a German number without exactly nine digits, 903 too
// short, 904 too long, 905 a refusal by the validator of the country or no such validator. The
// length limits lie between "FR1234" with 6 characters and "RO12340" with 7, and between the Dutch
// number with 14 and "AT1234567890123" with 15. German numbers have their own length rule, so "DE"
// alone gives 902 and not 903.
TEST(UStIdNrVerifierTest, PraefixLaengenUndValidator) {
    pruefeAlle("UStIdNr", {
                              {"DE123456788", 0},
                              {"ATU12345675", 0},
                              {"NL123456782B01", 0},
                              // '+' reaches the Dutch validator, and only that one.
                              {"NL123456782B+1", 0},
                              {"ATU1234567+", 905},
                              {"ATU12345674", 905},
                              {"de123456788", 901},
                              {"D1123456788", 901},
                              {"DE12345678-", 901},
                              {"", 901},
                              {"DE12345678", 902},
                              {"DE1234567890", 902},
                              {"DE", 902},
                              {"FR1234", 903},
                              {"RO12340", 0},
                              {"AT1234567890123", 904},
                              // No validator for the prefix; Greece is "EL".
                              {"XX12345", 905},
                              {"GR123456783", 905},
                              {"EL123456783", 0},
                          });
}

// The same German number without its prefix, with its own ids: 1101 for the length, 1102 for a
// leading 0 or a non-digit, 1103 for the check digit. A value with "DE" is simply too long. For
// the digits 12345678 the ISO 7064 MOD 11,10 method ends at 3, so the ninth digit must be 11 - 3 =
// 8 and "123456789" is refused.
TEST(DeutscheUStIdNrVerifierTest, OhnePraefix) {
    pruefeAlle("deutscheUStIdNr", {
                                      {"123456788", 0},
                                      {"12345678", 1101},
                                      {"DE123456788", 1101},
                                      {"023456788", 1102},
                                      {"12345678a", 1102},
                                      {"123456789", 1103},
                                  });
}

}  // namespace
}  // namespace verifiertest
