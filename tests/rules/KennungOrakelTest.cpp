/*
 * Runs the values of a table through our verifiers and compares the results with the answers
 * recorded beside them. beantworte turns a row into a Fall with our id, abweichungen names the
 * columns that disagree, and erklaerung looks for a catalogue row covering that type and column.
 * One test demands an explanation for each disagreement; the next demands the reverse, that each
 * catalogue row still has a real case. A change to a verifier or to the table may therefore need a
 * change to the catalogue. The date test compares directly, without the catalogue.
 */
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "rules/verifiers/FeldtypVordefiniertFactory.h"
#include "tests/rules/TabellenDatei.h"

// Replays the committed answers of python-stdnum and validate-steuerid on
// identification numbers, IBANs and BICs. Where they differ from ours, a
// row of the divergence catalogue must say why; each row names a witness
// whose answer of ours it pins.
namespace {

using sarvekrules_42_0::FeldtypVordefiniertFactory;

// The strings follow the column order of the table, and id is our answer, 0 for valid. An accepted
// value is marked "1", except that stdnum holds "ok" or an exception name for an IDNr.
struct Fall {
    std::string typ;
    std::string wert;
    std::string stdnum;
    std::string zweite;
    int id;
};

// python-stdnum's exception class for each of our identification-number ids.
std::string stdnumKlasse(int id) {
    // 701 and 702 share one class, so a mix-up between these two does not show in the stdnum
    // column. 705 maps to "-", which is no exception name and thus differs from "ok" too. An id
    // not listed here makes at() throw.
    static const std::map<int, std::string> klassen{{0, "ok"},
                                                    {701, "InvalidFormat"},
                                                    {702, "InvalidFormat"},
                                                    {703, "InvalidLength"},
                                                    {704, "InvalidChecksum"},
                                                    {705, "-"}};
    return klassen.at(id);
}

// The oracle columns whose answer differs from ours.
std::set<std::string> abweichungen(const Fall& f) {
    // An IDNr is compared by error class with stdnum and by valid or invalid with zweite; the
    // other types only by valid or invalid. Example: id 702 with "InvalidFormat" and "1" yields
    // just "steuerid".
    std::set<std::string> spalten;
    if (f.typ == "IDNr") {
        if (stdnumKlasse(f.id) != f.stdnum) {
            spalten.insert("stdnum");
        }
        if ((f.id == 0) != (f.zweite == "1")) {
            spalten.insert("steuerid");
        }
    } else if ((f.id == 0) != (f.stdnum == "1")) {
        spalten.insert("stdnum");
    }
    return spalten;
}

Fall beantworte(const std::vector<std::string>& zeile) {
    Fall fall{zeile.at(0), zeile.at(1), zeile.at(2), zeile.at(3), 0};
    fall.id = FeldtypVordefiniertFactory::getVerifier(fall.typ).check(fall.wert, nullptr);
    return fall;
}

bool dreiGleicheInFolge(const std::string& w) {
    // The eleventh character, the check digit, stays out: the last triple starts at index 7. In
    // "27598000342" the zeros at 5 to 7 are found. The second bound covers texts shorter than ten.
    for (std::size_t i = 0; i + 2 < 10 && i + 2 < w.size(); ++i) {
        if (w[i] == w[i + 1] && w[i] == w[i + 2]) {
            return true;
        }
    }
    return false;
}

struct Abweichung {
    const char* id;
    const char* typ;
    const char* spalte;
    const char* unsereRegel;
    const char* orakelRegel;
    std::function<bool(const Fall&)> trifft;
    const char* zeuge;
    int unsereId;  // our answer on the witness
};

const std::vector<Abweichung>& katalog() {
    // Static storage keeps the pointers returned by erklaerung valid.
    static const std::vector<Abweichung> zeilen{
        {"idnr-erste-null", "IDNr", "stdnum",
         "a first digit 0 marks a test number: 705 when otherwise valid, the other rules still apply",
         "a first digit 0 is InvalidFormat before the frequency and check-digit rules",
         [](const Fall& f) { return f.wert.size() == 11 && f.wert[0] == '0' && f.stdnum == "InvalidFormat"; },
         "01234567888", 705},
        {"idnr-drei-in-folge", "IDNr", "stdnum", "no three equal digits in a row among the first ten (702)",
         "a digit three times is valid wherever it stands",
         [](const Fall& f) {
             return f.id == 702 && (f.stdnum == "ok" || f.stdnum == "InvalidChecksum") &&
                    dreiGleicheInFolge(f.wert);
         },
         "27598000342", 702},
        {"steuerid-haeufigkeit", "IDNr", "steuerid",
         "exactly one digit repeats among the first ten, two or three times, never three in a row (702)",
         "validate-steuerid takes other digit counts as well: none repeated, several repeated, one four times or more",
         [](const Fall& f) { return f.id == 702 && f.zweite == "1"; }, "35273910879", 702},
        {"iban-land-ausserhalb", "IBAN", "stdnum", "only the 37 countries of the IBAN table (602)",
         "every country of its IBAN registry", [](const Fall& f) { return f.id == 602 && f.stdnum == "1"; },
         "AE149559336352048241973", 602},
        {"iban-de-nullkonto", "IBAN", "stdnum",
         "a German IBAN with the account number 0000000000 is refused (603)", "no rule on the account number",
         [](const Fall& f) {
             // Country, two check digits and eight digits of bank code take 12 characters, so the
             // ten-digit account starts at index 12.
             return f.id == 603 && f.wert.compare(0, 2, "DE") == 0 &&
                    f.wert.compare(12, 10, "0000000000") == 0;
         },
         "DE35837953290000000000", 603},
        {"bic-land", "BIC", "stdnum", "the country must be one of the 45 supported (102)", "no country list",
         [](const Fall& f) { return f.id == 102 && f.stdnum == "1"; }, "EHDZCNJA", 102},
    };
    return zeilen;
}

// Returns the first fitting row, or nullptr if the difference is unexplained. A row explains one
// column, so a value differing in both columns needs two rows.
const Abweichung* erklaerung(const Fall& fall, const std::string& spalte) {
    for (const Abweichung& a : katalog()) {
        if (fall.typ == a.typ && spalte == a.spalte && a.trifft(fall)) {
            return &a;
        }
    }
    return nullptr;
}

TEST(KennungOrakelTest, JedeAntwortStimmtOderIstEineAbweichungDesKatalogs) {
    const auto tabelle = leseTabelle("kennung_orakel.tsv");
    // Without a lower bound, an empty or truncated table would pass the loop unnoticed.
    ASSERT_GT(tabelle.size(), 5000u);
    std::map<std::string, int> zeilenJeTyp;
    for (const auto& zeile : tabelle) {
        // Has to precede beantworte, which reads four columns with at().
        ASSERT_EQ(zeile.size(), 4u);
        const Fall fall = beantworte(zeile);
        ++zeilenJeTyp[fall.typ];
        for (const std::string& spalte : abweichungen(fall)) {
            EXPECT_NE(erklaerung(fall, spalte), nullptr)
                << fall.typ << " " << fall.wert << ": ours " << fall.id << ", " << spalte << " "
                << (spalte == "steuerid" ? fall.zweite : fall.stdnum);
        }
    }
    EXPECT_EQ(zeilenJeTyp.size(), 3u);
}

TEST(KennungOrakelTest, JedeAbweichungHatEinenZeugenInDerTabelle) {
    std::map<std::pair<std::string, std::string>, Fall> faelle;
    for (const auto& zeile : leseTabelle("kennung_orakel.tsv")) {
        const Fall fall = beantworte(zeile);
        // For a repeated type and value, emplace keeps the first row.
        faelle.emplace(std::make_pair(fall.typ, fall.wert), fall);
    }
    for (const Abweichung& a : katalog()) {
        SCOPED_TRACE(std::string(a.id) + ": " + a.zeuge);
        const auto eintrag = faelle.find({a.typ, a.zeuge});
        ASSERT_NE(eintrag, faelle.end()) << "the witness is not in the table";
        const Fall& fall = eintrag->second;
        EXPECT_EQ(fall.id, a.unsereId);
        EXPECT_TRUE(a.trifft(fall));
        // The witness must still differ in this very column; once ours and the oracle agree, the
        // catalogue row is stale and fails here.
        EXPECT_EQ(abweichungen(fall).count(a.spalte), 1u);
    }
}

// Every dd.mm.yy of the pattern against Python's datetime in 2000 to 2099.
TEST(KennungOrakelTest, DatumTTMMJJWieDatetime) {
    const sarvekrules_42_0::IFeldtypVordefiniert& verifier =
        FeldtypVordefiniertFactory::getVerifier("DATUM_TTMMJJ");
    const auto tabelle = leseTabelle("datum_ttmmjj.tsv");
    // One row for each day 00 to 39 with each month 00 to 19, so impossible dates are covered as
    // well.
    ASSERT_EQ(tabelle.size(), 40u * 20u);
    for (const auto& zeile : tabelle) {
        // One character per year, "1" at index 4 meaning that the date is valid in 2004.
        ASSERT_EQ(zeile.at(1).size(), 100u);
        for (int jahr = 0; jahr < 100; ++jahr) {
            const std::string wert = zeile[0] + (jahr < 10 ? ".0" : ".") + std::to_string(jahr);
            const bool gueltig = zeile[1][static_cast<std::size_t>(jahr)] == '1';
            ASSERT_EQ(verifier.check(wert, nullptr) == 0, gueltig) << wert;
        }
    }
}

}  // namespace
