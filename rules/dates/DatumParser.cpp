/*
 * Holds a date text together with its pattern and reads, completes or patches the two in step.
 * Reading goes through zerlegeWert, which yields parts keyed by pattern letter, and dateFromParts;
 * the variants differ in how they treat a text that does not fit. Access to single parts has two
 * modes, decided by getErstesTrennzeichen: pieces between separators, or fixed character positions
 * when there is none. Unknown parts can be replaced by real values for a conversion and written
 * back as zeros afterwards, in that order.
 */
#include "rules/dates/DatumParser.h"

#include <stdexcept>

#include <boost/date_time/gregorian/gregorian_types.hpp>

#include "rules/base/DatumsTeil.h"
#include "rules/base/TextHelper.h"
#include "rules/base/ZahlText.h"
#include "rules/dates/DatumGrenze.h"
#include "rules/dates/DatumHelfer.h"
#include "rules/dates/DatumsMuster.h"

namespace sarvekrules_42_0 {

namespace {

bool enthaelt(const std::string& text, char c) {
    return text.find(c) != std::string::npos;
}

// An empty ending always matches, which is why ergaenzeJahr adds nothing but the year to a pattern
// without separators such as "ddMM".
bool endetMit(const std::string& text, const std::string& ende) {
    return text.size() >= ende.size() && text.compare(text.size() - ende.size(), ende.size(), ende) == 0;
}

std::vector<std::string> zerlege(const std::string& text, char trenner) {
    std::vector<std::string> teile;
    split(text, trenner, teile);
    return teile;
}

// The Boost month and year types check their ranges and throw on a value outside the calendar.
unsigned short letzterTag(unsigned short monat, unsigned short jahr) {
    const boost::gregorian::greg_month m(monat);
    const boost::gregorian::greg_year j(jahr);
    return boost::gregorian::gregorian_calendar::end_of_month_day(j, m);
}

}  // namespace

DatumParser::DatumParser(std::string wert, std::string muster)
    : wert_(std::move(wert)), muster_(std::move(muster)) {}

boost::posix_time::ptime DatumParser::parse() const {
    return dateFromParts(zerlegeWert(wert_, muster_));
}

boost::posix_time::ptime DatumParser::parseGeprueft() const {
    const DatumsTeile teile = zerlegeWert(wert_, muster_);
    // An empty part map means the text did not fit the pattern; the values are judged only after
    // that. Both failures are runtime_errors, the type isEndeVorAnfang catches.
    if (teile.empty()) {
        throw std::runtime_error("ParserFehler - es konnte keine \"datumPartsList\" aufgebaut werden.");
    }
    if (!isGueltigeDatumsTeile(teile)) {
        throw std::runtime_error(
            "ParserFehler - Die einzelnen Werte fuer Tag, Monat, Jahr, Stunde, Minute und Sekunde sind ungueltig.");
    }
    return dateFromParts(teile);
}

boost::posix_time::ptime DatumParser::parseFallsZerlegbar() const {
    const DatumsTeile teile = zerlegeWert(wert_, muster_);
    return teile.empty() ? boost::posix_time::ptime(boost::posix_time::not_a_date_time)
                         : dateFromParts(teile);
}

bool DatumParser::isZerlegbar() const {
    return !zerlegeWert(wert_, muster_).empty();
}

// Does nothing when the pattern has a year already, so a second call is harmless. "24.12" under
// "dd.MM" becomes "24.12.2024" under "dd.MM.yyyy"; if the pattern already ends with the separator,
// only the year is appended.
void DatumParser::ergaenzeJahr(int jahr) {
    if (enthaelt(muster_, 'y') || enthaelt(muster_, 'H')) {
        return;
    }
    const std::string trenner = getErstesTrennzeichen(muster_);
    if (!endetMit(muster_, trenner)) {
        wert_ += trenner;
        muster_ += trenner;
    }
    muster_ += "yyyy";
    wert_ += toString(jahr);
}

void DatumParser::ergaenzeMonatUndTag(const DatumGrenze& grenze) {
    if (enthaelt(muster_, 'H')) {
        return;
    }
    const std::string trenner = getErstesTrennzeichen(muster_);
    // The month goes in before the day, since the last day can only be found once the month is
    // there. Both are put in front, so "yyyy" grows to month and year and then to day, month and
    // year.
    if (!enthaelt(muster_, 'M')) {
        muster_ = "MM" + trenner + muster_;
        wert_ = grenze.getMonat() + trenner + wert_;
    }
    if (!enthaelt(muster_, 'd')) {
        muster_ = "dd" + trenner + muster_;
        std::string tag = "01";
        if (grenze.getWert() != DatumGrenze::ANFANG.getWert()) {
            // At this point the pattern already has its day but the text does not, so a temporary
            // parser with day 01 works out the month's end: "02.2024" is read as 01.02.2024 and
            // gives 29.
            tag = DatumParser("01" + trenner + wert_, muster_).getLetztenTagText();
        }
        wert_ = tag + trenner + wert_;
    }
}

void DatumParser::angleichenEndTrenner() {
    const std::string trenner = getErstesTrennzeichen(muster_);
    if (trenner.empty()) {
        return;
    }
    // Both endings are read before either string changes. Only the side lacking the separator is
    // extended, and nothing happens when both or neither have it.
    const bool wertEndet = endetMit(wert_, trenner);
    const bool musterEndet = endetMit(muster_, trenner);
    if (wertEndet && !musterEndet) {
        muster_ += trenner;
    } else if (musterEndet && !wertEndet) {
        wert_ += trenner;
    }
}

void DatumParser::setMonatUndErgaenzeTag(const DatumGrenze& grenze) {
    ersetzeUnbekanntenTeil(DatumsTeil::monat(), grenze.getMonat());
    if (isTeilUnbekannt(DatumsTeil::tag())) {
        // The day is set to 01 first because getLetztenTagText has to parse a real date. With
        // February 2024 and an end boundary the text goes from 01.02.2024 to 29.02.2024; a day
        // that is known stays untouched.
        setzeTeilWert(DatumsTeil::tag(), "01");
        if (grenze.getWert() != DatumGrenze::ANFANG.getWert()) {
            setzeTeilWert(DatumsTeil::tag(), getLetztenTagText());
        }
    }
}

std::string DatumParser::getTeilWert(const DatumsTeil& teil) const {
    const char buchstabe = teil.getBuchstabe();
    if (!enthaelt(muster_, buchstabe)) {
        return "";
    }
    const std::string trenner = getErstesTrennzeichen(muster_);
    if (trenner.empty()) {
        const std::size_t erste = muster_.find(buchstabe);
        const std::size_t letzte = muster_.rfind(buchstabe);
        // A text too short to reach the part's last letter yields the empty text instead of a
        // cut-off piece.
        if (letzte >= wert_.size()) {
            return "";
        }
        return wert_.substr(erste, letzte - erste + 1);
    }
    // With separators the pieces are matched by index and may differ in length from the pattern:
    // "5.12.2024" under "dd.MM.yyyy" yields "12" for the month.
    const std::size_t index = findeTeilIndex(muster_, trenner[0], teil);
    const std::vector<std::string> wertTeile = zerlege(wert_, trenner[0]);
    return index < wertTeile.size() ? wertTeile[index] : "";
}

std::size_t DatumParser::findeTeilIndex(const std::string& muster, char trenner, const DatumsTeil& teil) {
    const std::vector<std::string> musterTeile = zerlege(muster, trenner);
    for (std::size_t i = 0; i < musterTeile.size(); ++i) {
        if (enthaelt(musterTeile[i], teil.getBuchstabe())) {
            return i;
        }
    }
    throw std::runtime_error("Illegales TeilbekanntesDatum " + muster + ", " +
                             std::string(1, teil.getBuchstabe()));
}

// Returns true only if the text really changed, so writing a value that is already there gives
// false. ersetzeUnbekannteTeile relies on this to note what has to be restored.
bool DatumParser::setzeTeilWert(const DatumsTeil& teil, const std::string& text) {
    const std::string trenner = getErstesTrennzeichen(muster_);
    std::string neu = wert_;
    if (trenner.empty()) {
        const std::size_t pos = muster_.find(teil.getBuchstabe());
        if (pos == std::string::npos || pos + text.size() > wert_.size()) {
            return false;
        }
        // Overwrites as many characters as the new text has, so the total length and the positions
        // of the other parts stay the same.
        neu.replace(pos, text.size(), text);
    } else {
        const std::size_t index = findeTeilIndex(muster_, trenner[0], teil);
        std::vector<std::string> wertTeile = zerlege(wert_, trenner[0]);
        if (index >= wertTeile.size()) {
            return false;
        }
        wertTeile[index] = text;
        neu = joinWithChar(wertTeile, trenner[0]);
    }
    const bool geaendert = neu != wert_;
    wert_ = std::move(neu);
    return geaendert;
}

bool DatumParser::isTeilUnbekannt(const DatumsTeil& teil) const {
    return getTeilWert(teil) == teil.getNullText();
}

bool DatumParser::isJahrUnbekannt() const {
    return isTeilUnbekannt(DatumsTeil::jahr());
}

bool DatumParser::ersetzeUnbekanntenTeil(const DatumsTeil& teil, const std::string& text) {
    // Testing for the part first keeps findeTeilIndex from throwing on a pattern that lacks it.
    if (!teil.kommtVorIn(muster_) || !isTeilUnbekannt(teil)) {
        return false;
    }
    return setzeTeilWert(teil, text);
}

void DatumParser::ersetzeUnbekannteTeile(std::vector<DatumsTeil>& ersetzt) {
    if (ersetzeUnbekanntenTeil(DatumsTeil::tag(), "01")) {
        ersetzt.push_back(DatumsTeil::tag());
    }
    if (ersetzeUnbekanntenTeil(DatumsTeil::monat(), "01")) {
        ersetzt.push_back(DatumsTeil::monat());
    }
    if (ersetzeUnbekanntenTeil(DatumsTeil::jahr(), "2000")) {
        ersetzt.push_back(DatumsTeil::jahr());
    }
}

// Parts are located by their letter, so the list may come from a parser with another pattern, as
// in DatumsDarstellung::konvertiere.
void DatumParser::schreibeUnbekannteTeileZurueck(const std::vector<DatumsTeil>& liste) {
    for (const DatumsTeil& teil : liste) {
        setzeTeilWert(teil, teil.getNullText());
    }
}

std::string DatumParser::getLetztenTagText() const {
    const boost::gregorian::date datum = parse().date();
    return toString(datum.end_of_month().day());
}

boost::posix_time::ptime DatumParser::getVergleichsZeitpunkt() const {
    if (enthaelt(muster_, 'H')) {
        return parse();
    }
    const DatumsTeile teile = zerlegeWert(wert_, muster_);
    const auto teilOder = [&teile](char buchstabe, unsigned short vorgabe) {
        const auto it = teile.find(buchstabe);
        return it == teile.end() ? vorgabe : it->second;
    };
    unsigned short tag = teilOder('d', 1);
    unsigned short monat = teilOder('M', 1);
    unsigned short jahr = teilOder('y', 1970);
    // k is the number of milliseconds before the end of the period, and 4 means fully known, which
    // stays at midnight. Each unknown part lowers k, so a vaguer date sorts later: an unknown day
    // in December 2024 gives 31.12.2024 23:59:59.997, an unknown day and month 23:59:59.998.
    int k = 4;
    if (!enthaelt(muster_, 'y') || isJahrUnbekannt()) {
        jahr = 4000;
        k = 3;
    }
    if (!enthaelt(muster_, 'M') || isTeilUnbekannt(DatumsTeil::monat())) {
        monat = 12;
        --k;
    }
    if (!enthaelt(muster_, 'd') || isTeilUnbekannt(DatumsTeil::tag())) {
        // Needs the final month and year, so the day is handled last. The substitute year 4000 is
        // a leap year, giving February 29 days.
        tag = letzterTag(monat, jahr);
        --k;
    }
    const boost::gregorian::greg_day d(tag);
    const boost::gregorian::greg_month m(monat);
    const boost::gregorian::greg_year j(jahr);
    const boost::posix_time::ptime mitternacht(boost::gregorian::date(j, m, d));
    if (k == 4) {
        return mitternacht;
    }
    return mitternacht + boost::posix_time::hours(24) - boost::posix_time::milliseconds(k);
}

// The first matching test decides, so the order of the tests is part of the result. A single "0"
// and a padded "00" are told apart: where a part may be unknown only "00" is accepted, and "0"
// gets an id of its own.
int DatumParser::pruefeTeilbekannt(const int& teilBekanntArt) const {
    const std::string jahr = getTeilWert(DatumsTeil::jahr());
    const std::string monat = getTeilWert(DatumsTeil::monat());
    const std::string tag = getTeilWert(DatumsTeil::tag());
    const bool y0 = jahr == "0000";
    const bool m00 = monat == "00";
    const bool m0 = monat == "0";
    const bool d00 = tag == "00";
    const bool d0 = tag == "0";
    switch (teilBekanntArt) {
        case Bekannt:
            return 0;
        // Only the day may be "00": 00.05.2024 gives 0, 00.00.2024 gives 53.
        case TagOptional:
            if (d0)
                return 60;
            if (m0)
                return 54;
            if (m00)
                return 53;
            if (y0)
                return 55;
            return 0;
        case MonatOptional:
            if (d0)
                return m00 ? 61 : 60;
            if (m0)
                return d00 ? 59 : 57;
            // An unknown month requires an unknown day: 00.00.2024 gives 0, but 05.00.2024 gives
            // 56.
            if (m00 && !d00)
                return 56;
            if (y0)
                return 55;
            return 0;
        case JahrOptional:
            if (y0) {
                if (d0 && (m00 || m0) && !d00)
                    return 61;
                // An unknown year requires month and day to be unknown too: 00.00.0000 gives 0 in
                // the end, 01.00.0000 gives 58.
                if ((!m00 && !m0) || !d00)
                    return 58;
            }
            if (!d0) {
                if (m0)
                    return d00 ? (y0 ? 62 : 59) : 57;
                if (m00 && !d00)
                    return 56;
                return 0;
            }
            // Reached only with a day of "0" and a year other than "0000".
            return (m00 || m0) ? 61 : 60;
        default:
            throw std::runtime_error("Unbekannte Art der Teilbekanntheit: '" + toString(teilBekanntArt));
    }
}

}  // namespace sarvekrules_42_0
