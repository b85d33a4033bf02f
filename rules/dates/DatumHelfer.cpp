/*
 * Builds Boost time points from numbers or incomplete date text, inspects pattern strings, and
 * cuts date ranges into two prepared parsers. The number builders and tryParseDatum report failure
 * as not_a_date_time. For a range, parseDatumBereich splits the text, lets bestimmeBereichsJahre
 * choose a year for each end, and completes both parsers through bereiteVor. The functions share
 * no state; the current year from the clock matters only where a two-digit year is expanded.
 */
#include "rules/dates/DatumHelfer.h"

#include <stdexcept>
#include <string_view>
#include <typeinfo>

#include <boost/lexical_cast.hpp>

#include "rules/base/GanzzahlText.h"
#include "rules/base/TextHelper.h"
#include "rules/dates/DatumGrenze.h"
#include "rules/dates/DatumParser.h"
#include "rules/dates/DatumsMuster.h"
#include "utility/Clock.h"

namespace sarvekrules_42_0 {

namespace {

bool enthaelt(const std::string& text, const std::string& teil) {
    return text.find(teil) != std::string::npos;
}

}  // namespace

boost::posix_time::ptime combineDateAndTime(const boost::posix_time::ptime& datum,
                                            const boost::posix_time::ptime& zeit) {
    // Infinite values count as special too, so they also end as not_a_date_time.
    if (datum.is_special() || zeit.is_special()) {
        return boost::posix_time::not_a_date_time;
    }
    return boost::posix_time::ptime(datum.date(), zeit.time_of_day());
}

// The day is compared with tageImMonat last, when month and year are already known to be in range.
// 31.04.2024 passes the plain limits and fails only there.
boost::posix_time::ptime makeDatum(int tag, int monat, int jahr) {
    // Range-checked as int, before anything narrows to the calendar's
    // 16-bit parts.
    if (tag < 1 || tag > 31 || monat < 1 || monat > 12 || jahr < 1400 || jahr > 9999 ||
        tag > tageImMonat(monat, jahr)) {
        return boost::posix_time::not_a_date_time;
    }
    return boost::posix_time::ptime(boost::gregorian::date(static_cast<unsigned short>(jahr),
                                                           static_cast<unsigned short>(monat),
                                                           static_cast<unsigned short>(tag)));
}

boost::posix_time::ptime makeUhrzeit(int stunde, int minute, int sekunde) {
    if (stunde < 0 || stunde >= 24 || minute < 0 || minute >= 60 || sekunde < 0 || sekunde >= 60) {
        return boost::posix_time::not_a_date_time;
    }
    return boost::posix_time::ptime(boost::gregorian::date(1970, 1, 1),
                                    boost::posix_time::time_duration(stunde, minute, sekunde));
}

// The year has to be completed before month and day, because the last day of a month depends on
// it: "02." under "MM." becomes "02.2024", and an end boundary then adds 29 as the day. The parser
// is changed in place and keeps those additions even when the read fails.
boost::posix_time::ptime tryParseDatum(DatumParser& parser, const DatumGrenze& grenze, int jahr) {
    try {
        parser.ergaenzeJahr(jahr);
        parser.ergaenzeMonatUndTag(grenze);
        return parser.parseFallsZerlegbar();
    } catch (...) {
        return boost::posix_time::not_a_date_time;
    }
}

boost::posix_time::ptime tryParseDatum(DatumParser& parser, int jahr) {
    try {
        parser.ergaenzeJahr(jahr);
        return parser.parseFallsZerlegbar();
    } catch (...) {
        return boost::posix_time::not_a_date_time;
    }
}

boost::gregorian::date letzterTagDesMonats(const boost::gregorian::date& datum) {
    return datum.end_of_month();
}

int aktuellesJahr() {
    return xarc::util::currentLocalTime().year;
}

// Expects jj from 0 to 99. If this year is 2024, 24 gives 2024, while 25 would give 2025 and so
// falls back to 1925.
int ergaenzeJahrhundert(int jj) {
    const int aktuell = aktuellesJahr();
    const int jahr = (aktuell / 100) * 100 + jj;
    return jahr > aktuell ? jahr - 100 : jahr;
}

// Anything but M, d and y counts as a separator, even the H of a time pattern, so DatumParser
// tests for H before completing parts. An empty result means the parts lie at fixed positions.
std::string getErstesTrennzeichen(const std::string& muster) {
    for (const char c : muster) {
        if (c != 'M' && c != 'd' && c != 'y') {
            return std::string(1, c);
        }
    }
    return "";
}

bool isMusterMitTagUndMonatOhneJahr(const std::string& muster) {
    return !enthaelt(muster, "y") && enthaelt(muster, "d") && enthaelt(muster, "M");
}

std::string kurzesDatumsMuster(const std::string& muster) {
    return replaceAll(replaceAll(muster, "dd", "d"), "MM", "M");
}

std::string langesDatumsMuster(const std::string& muster) {
    std::string lang = muster;
    // Testing for the double letter first keeps "dd" from growing to "dddd"; "d.M.yyyy" becomes
    // "dd.MM.yyyy".
    if (!enthaelt(lang, "dd")) {
        lang = replaceAll(lang, "d", "dd");
    }
    if (!enthaelt(lang, "MM")) {
        lang = replaceAll(lang, "M", "MM");
    }
    return lang;
}

std::string tagesMuster(bool optional) {
    return optional ? "d" : "dd";
}

std::string monatsMuster(bool optional) {
    return optional ? "M" : "MM";
}

std::size_t findeMusterPosition(const std::string& muster, const std::string& teil) {
    if (teil != "dd" && teil != "MM" && teil != "yy" && teil != "yyyy") {
        throw std::invalid_argument("Unbekannter Musterteil '" + teil + "'");
    }
    return muster.find(teil);
}

int leseZahlAn(const std::string& text, std::size_t pos, std::size_t laenge) {
    // An absent part arrives here as npos and yields -1. Comparing pos with the size first keeps
    // the subtraction from wrapping around.
    if (pos == std::string::npos || pos > text.size() || laenge > text.size() - pos) {
        return -1;
    }
    const auto zahl = leseInt(std::string_view(text).substr(pos, laenge));
    if (!zahl) {
        throw boost::bad_lexical_cast(typeid(std::string), typeid(int));
    }
    return *zahl;
}

bool isGueltigesDatumNachMuster(const std::string& wert, const std::string& muster) {
    try {
        if (wert.size() != muster.size()) {
            return false;
        }
        const std::size_t pd = muster.find("dd");
        const std::size_t pm = muster.find("MM");
        const std::size_t p4 = muster.find("yyyy");
        // "yy" is also found inside "yyyy", so it is searched only when the long form is absent.
        const std::size_t p2 = p4 == std::string::npos ? muster.find("yy") : std::string::npos;
        if (pd == std::string::npos && pm == std::string::npos && p4 == std::string::npos &&
            p2 == std::string::npos) {
            return false;
        }
        const int tag = leseZahlAn(wert, pd, 2);
        const int monat = leseZahlAn(wert, pm, 2);
        int jahr = leseZahlAn(wert, p4, 4);
        if (p2 != std::string::npos) {
            jahr = ergaenzeJahrhundert(leseZahlAn(wert, p2, 2));
        }
        if (pm != std::string::npos && (monat < 1 || monat > 12)) {
            return false;
        }
        // Without a day the month check above is enough, but a day without a month cannot be
        // judged and is refused.
        if (pd == std::string::npos) {
            return true;
        }
        if (pm == std::string::npos) {
            return false;
        }
        return tag >= 1 && tag <= tageImMonat(monat, jahr);
    } catch (...) {
        return false;
    }
}

// Separators are aligned before the year is added. With "24.12." under "dd.MM" the pattern first
// becomes "dd.MM."; otherwise ergaenzeJahr would add a second dot and produce "24.12..2024".
void bereiteVor(DatumParser& parser, const std::string& muster, bool konvertierbar, int jahr) {
    if (konvertierbar) {
        parser.angleichenEndTrenner();
    }
    if (isMusterMitTagUndMonatOhneJahr(muster)) {
        parser.ergaenzeJahr(jahr);
    }
}

void splitDatumBereich(const std::string& wert, const std::string& trenner, std::vector<std::string>& teile) {
    // Without a separator both dates are taken to be equally long: "01010203" becomes "0101" and
    // "0203".
    if (trenner.empty()) {
        const std::size_t mitte = wert.size() / 2;
        teile.push_back(wert.substr(0, mitte));
        teile.push_back(wert.substr(mitte));
        return;
    }
    const std::size_t p = wert.find(trenner);
    // A single date stands for both ends of the range, so callers find two pieces in every case.
    if (p == std::string::npos) {
        teile.push_back(wert);
        teile.push_back(wert);
        return;
    }
    teile.push_back(wert.substr(0, p));
    teile.push_back(wert.substr(p + trenner.size()));
}

bool isEndeVorAnfang(const std::string& anfang, const std::string& ende, const std::string& muster,
                     bool konvertierbar, const int& jahreswechsel) {
    if (jahreswechsel == 0) {
        return false;
    }
    DatumParser anfangParser(anfang, muster);
    DatumParser endeParser(ende, muster);
    // 2000 is a leap year, so 29.02. can be compared as well. It only fills in for a missing year
    // and does not reach the caller.
    bereiteVor(anfangParser, muster, konvertierbar, 2000);
    bereiteVor(endeParser, muster, konvertierbar, 2000);
    try {
        // A piece that fails the checked read with a runtime_error counts as not reversed, leaving
        // both years unchanged.
        return endeParser.parseGeprueft() < anfangParser.parseGeprueft();
    } catch (const std::runtime_error&) {
        return false;
    }
}

void bestimmeBereichsJahre(const std::string& muster, const std::vector<std::string>& teile,
                           const int& jahreswechsel, int jahr, bool konvertierbar, std::vector<int>& jahre) {
    jahre.assign({jahr, jahr});
    // For "28.12.-03.01." and 2024 the end sorts before the start: jahreswechsel 1 gives 2024 and
    // 2025, 2 gives 2023 and 2024.
    if (isEndeVorAnfang(teile.at(0), teile.at(1), muster, konvertierbar, jahreswechsel)) {
        if (jahreswechsel == 2) {
            jahre[0] = jahr - 1;
        } else if (jahreswechsel == 1) {
            jahre[1] = jahr + 1;
        }
    }
}

void parseDatumBereich(const std::string& wert, const std::string& trenner, const std::string& muster,
                       bool konvertierbar, int jahr, const int& jahreswechsel,
                       std::vector<DatumParser>& parser) {
    std::vector<std::string> teile;
    splitDatumBereich(wert, trenner, teile);
    std::vector<int> jahre;
    bestimmeBereichsJahre(muster, teile, jahreswechsel, jahr, konvertierbar, jahre);
    // Cleared only after the years are settled, so an exception up to here leaves the caller's
    // list as it was. Afterwards it holds the start, then the end.
    parser.clear();
    parser.emplace_back(teile[0], muster);
    parser.emplace_back(teile[1], muster);
    bereiteVor(parser[0], muster, konvertierbar, jahre[0]);
    bereiteVor(parser[1], muster, konvertierbar, jahre[1]);
}

}  // namespace sarvekrules_42_0
