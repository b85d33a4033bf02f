/*
 * Turns date texts into numeric parts and back, driven by a pattern such as dd.MM.yyyy. Reading
 * starts in zerlegeWert: leseZahlengruppen matches the value against a regex built from the
 * pattern, compares the captured separators with the pattern's own, and the numbers are then
 * paired with the part letters by position. isGueltigeDatumsTeile judges such parts, dateFromParts
 * builds a Boost time from them, and formatiereDatum writes a time using the same letter and
 * separator lists. The regex cache is the only mutable state shared between calls, and a mutex
 * guards it.
 */
#include "rules/dates/DatumsMuster.h"

#include <memory>
#include <mutex>

#include <boost/date_time/gregorian/gregorian_types.hpp>

#include "rules/base/Regex.h"
#include "rules/base/RegexMatch.h"
#include "rules/base/TextHelper.h"
#include "rules/base/ZahlText.h"

namespace sarvekrules_42_0 {

namespace {

// A literal, so that start-up code of other files may already use the parser.
constexpr const char* T_IN_QUOTES = "'T'";

bool isMusterBuchstabe(char c) {
    return c == 'y' || c == 'd' || c == 'M' || c == 'H' || c == 'm' || c == 's';
}

// Looks a part up without inserting it. The checks pass FEHLT as the default to recognise an
// absent part, while dateFromParts passes a real calendar value.
unsigned short teilOder(const DatumsTeile& teile, char buchstabe, unsigned short vorgabe) {
    const auto it = teile.find(buchstabe);
    return it == teile.end() ? vorgabe : it->second;
}

// Tells a number group from a separator group; an empty text is no number.
bool isNurZiffern(const std::string& text) {
    if (text.empty()) {
        return false;
    }
    for (const char c : text) {
        if (c < '0' || c > '9') {
            return false;
        }
    }
    return true;
}

// The long parameter turns Boost's greg_day and greg_month into plain numbers before toString sees
// them. Values of 10 and more stay as they are, so 5 gives "05" and 12 gives "12".
std::string zweistellig(long wert) {
    return (wert < 10 ? "0" : "") + toString(wert);
}

std::string dezimal(long wert) {
    return toString(wert);
}

}  // namespace

std::vector<char> findeMusterBuchstaben(const std::string& muster) {
    struct Suche {
        char buchstabe;
        const char* lang;
        const char* kurz;
    };
    static const Suche suchen[] = {
        {'d', "dd", "d"},     {'M', "MM", "M"},     {'y', "yyyy", nullptr},
        {'H', "HH", nullptr}, {'m', "mm", nullptr}, {'s', "ss", nullptr},
    };
    // Keyed by position, so that iterating gives pattern order whatever the order of the search
    // table: yyyy-MM-dd has y at 0, M at 5 and d at 8, which yields y, M, d.
    std::map<std::size_t, char> nachPosition;
    for (const Suche& suche : suchen) {
        std::size_t pos = muster.find(suche.lang);
        // The long form is tried first; the single letter counts only when the long form is
        // absent. Year, hour, minute and second have no short form, so "yy" gives no year.
        if (pos == std::string::npos && suche.kurz != nullptr) {
            pos = muster.find(suche.kurz);
        }
        if (pos != std::string::npos) {
            nachPosition[pos] = suche.buchstabe;
        }
    }
    std::vector<char> buchstaben;
    for (const auto& eintrag : nachPosition) {
        buchstaben.push_back(eintrag.second);
    }
    return buchstaben;
}

std::vector<char> findeTrennzeichen(const std::string& muster) {
    std::vector<char> trenner;
    // The quoted T shrinks to a bare T first, otherwise its two quotes would count as separators
    // as well. One entry is kept per occurrence, so dd.MM.yyyy gives two dots.
    for (const char c : replaceAll(muster, T_IN_QUOTES, "T")) {
        if (!isMusterBuchstabe(c)) {
            trenner.push_back(c);
        }
    }
    return trenner;
}

Regex datePatternToRegex(const std::string& muster) {
    const std::vector<char> trenner = findeTrennzeichen(muster);
    std::string text;
    for (const char c : replaceAll(muster, T_IN_QUOTES, "T")) {
        bool istTrenner = false;
        for (const char t : trenner) {
            istTrenner = istTrenner || t == c;
        }
        if (istTrenner) {
            // A separator matches any character here, which spares escaping a dot.
            // leseZahlengruppen compares the captured character with the pattern afterwards.
            text += "(.)";
        } else {
            text += c;
        }
    }
    // The order matters: MM must go before M and dd before d, or the short form would replace each
    // letter of the long one. The inserted expressions contain no pattern letters, so later passes
    // leave them alone. Thus d.M.yyyy becomes ([0-3]?[0-9])(.)([0-1]?[0-9])(.)([0-9]{4}).
    static const std::pair<const char*, const char*> ersetzungen[] = {
        {"MM", "([0-1][0-9])"}, {"M", "([0-1]?[0-9])"}, {"dd", "([0-3][0-9])"}, {"d", "([0-3]?[0-9])"},
        {"yyyy", "([0-9]{4})"}, {"HH", "([0-2][0-9])"}, {"mm", "([0-5][0-9])"}, {"ss", "([0-5][0-9])"},
    };
    for (const auto& ersetzung : ersetzungen) {
        text = replaceAll(text, ersetzung.first, ersetzung.second);
    }
    return Regex(text, 0);
}

// Patterns come from field formats and display settings, a bounded set, so
// the cache keeps every entry for the life of the process.
const Regex& cachedDatePatternRegex(const std::string& muster) {
    static std::mutex sperre;
    // Callers keep references to the cached objects, so entries must not be removed or replaced.
    // The unique_ptr keeps each Regex at a fixed address while the map grows.
    static std::map<std::string, std::unique_ptr<const Regex>> cache;
    {
        std::lock_guard<std::mutex> lock(sperre);
        const auto it = cache.find(muster);
        if (it != cache.end()) {
            return *it->second;
        }
    }
    // Compiled outside the lock; a concurrent first use of the same pattern
    // compiles twice and keeps the first.
    auto neu = std::make_unique<const Regex>(datePatternToRegex(muster));
    std::lock_guard<std::mutex> lock(sperre);
    const auto it = cache.find(muster);
    if (it != cache.end()) {
        return *it->second;
    }
    return *cache.emplace(muster, std::move(neu)).first->second;
}

// Appends to zahlen, so the caller passes an empty vector. A value that does not match as a whole
// adds nothing, and a wrong separator discards the numbers read so far.
void leseZahlengruppen(const std::string& wert, const std::string& muster,
                       std::vector<unsigned short>& zahlen) {
    const Regex& regex = cachedDatePatternRegex(muster);
    RegexMatch match(regex, wert);
    if (!match.matchesWhole() || match.groupCount() < 2) {
        return;
    }
    const std::vector<char> trenner = findeTrennzeichen(muster);
    std::size_t j = 0;
    // Group 0 is the whole match, so the captures start at 1.
    for (int i = 1; i < match.groupCount(); ++i) {
        const std::string gruppe = match.group(i);
        if (isNurZiffern(gruppe)) {
            unsigned int zahl = 0;
            for (const char c : gruppe) {
                zahl = zahl * 10 + static_cast<unsigned int>(c - '0');
            }
            // The pattern's number groups have at most four digits, so the largest number is 9999;
            // it fits the type and cannot be mistaken for FEHLT.
            zahlen.push_back(static_cast<unsigned short>(zahl));
            continue;
        }
        // Separators are compared in order, with j counting those already seen. For dd.MM.yyyy the
        // value 05-03-2021 matches the regex but fails here at the first "-".
        if (j >= trenner.size() || gruppe != std::string(1, trenner[j])) {
            zahlen.clear();
            return;
        }
        ++j;
    }
}

DatumsTeile zerlegeWert(const std::string& wert, const std::string& muster) {
    DatumsTeile teile;
    const std::vector<char> buchstaben = findeMusterBuchstaben(muster);
    if (buchstaben.empty()) {
        return teile;
    }
    std::vector<unsigned short> zahlen;
    leseZahlengruppen(wert, muster, zahlen);
    // The counts differ when a digit stands in a separator's place: 0110212020 read by dd.MM.yyyy
    // gives 01, 1, 02, 1, 2020, five numbers for three letters, and the result stays empty.
    if (zahlen.size() == buchstaben.size()) {
        for (std::size_t i = 0; i < buchstaben.size(); ++i) {
            teile[buchstaben[i]] = zahlen[i];
        }
    }
    return teile;
}

bool isSchaltjahr(int jahr) {
    return jahr % 400 == 0 || (jahr % 4 == 0 && jahr % 100 != 0);
}

// The month is used as an index without a check, so callers must ensure 1 to 12 first, as
// isGueltigerTag does. February 2024 gives 28 + 1 = 29, February 1900 gives 28.
int tageImMonat(int monat, int jahr) {
    static const int tage[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return tage[monat - 1] + (monat == 2 && isSchaltjahr(jahr) ? 1 : 0);
}

// Without a month, days up to 31 are accepted. The month is checked before tageImMonat indexes its
// table with it.
bool isGueltigerTag(unsigned short tag, unsigned short monat, unsigned short jahr) {
    int maximum = 31;
    if (monat != FEHLT) {
        if (monat < 1 || monat > 12) {
            return false;
        }
        // An absent year (FEHLT) is no leap year, so 29 February needs one.
        maximum = tageImMonat(monat, jahr);
    }
    return tag >= 1 && tag <= maximum;
}

// Each absent part is skipped, so a day alone or a month with a year can be valid. Years run from
// 1400 to 9999, which Boost's calendar also accepts. Hour 24 is refused, so parts that pass never
// carry over into the next day in dateFromParts.
bool isGueltigeDatumsTeile(const DatumsTeile& teile) {
    const unsigned short tag = teilOder(teile, 'd', FEHLT);
    const unsigned short monat = teilOder(teile, 'M', FEHLT);
    const unsigned short jahr = teilOder(teile, 'y', FEHLT);
    const unsigned short stunde = teilOder(teile, 'H', FEHLT);
    const unsigned short minute = teilOder(teile, 'm', FEHLT);
    const unsigned short sekunde = teilOder(teile, 's', FEHLT);
    if (monat != FEHLT && (monat < 1 || monat > 12)) {
        return false;
    }
    if (tag != FEHLT && !isGueltigerTag(tag, monat, jahr)) {
        return false;
    }
    if (jahr != FEHLT && (jahr < 1400 || jahr > 9999)) {
        return false;
    }
    if (stunde != FEHLT && stunde >= 24) {
        return false;
    }
    return (minute == FEHLT || minute < 60) && (sekunde == FEHLT || sekunde < 60);
}

boost::posix_time::ptime dateFromParts(const DatumsTeile& teile) {
    // Built one by one so that the day is checked before the month and the
    // month before the year.
    const boost::gregorian::greg_day tag(teilOder(teile, 'd', 1));
    const boost::gregorian::greg_month monat(teilOder(teile, 'M', 1));
    const boost::gregorian::greg_year jahr(teilOder(teile, 'y', 1970));
    // greg_day accepts 1 to 31 whatever the month; the combination is checked only here, so 30
    // February throws at this point.
    const boost::gregorian::date datum(jahr, monat, tag);
    return boost::posix_time::ptime(datum, boost::posix_time::hours(teilOder(teile, 'H', 0)) +
                                               boost::posix_time::minutes(teilOder(teile, 'm', 0)) +
                                               boost::posix_time::seconds(teilOder(teile, 's', 0)));
}

// Day and month get two digits even for short patterns: 5 March 2021 in d.M.yyyy is written
// 05.03.2021.
std::string formatiereDatum(const boost::posix_time::ptime& zeitpunkt, const std::string& muster) {
    const std::vector<char> buchstaben = findeMusterBuchstaben(muster);
    const std::vector<char> trenner = findeTrennzeichen(muster);
    const boost::gregorian::date datum = zeitpunkt.date();
    const boost::posix_time::time_duration zeit = zeitpunkt.time_of_day();
    std::string text;
    if (!buchstaben.empty()) {
        std::size_t naechsterTrenner = 0;
        for (std::size_t i = 0; i < buchstaben.size(); ++i) {
            switch (buchstaben[i]) {
                case 'H':
                    text += zweistellig(zeit.hours());
                    break;
                case 'M':
                    text += zweistellig(datum.month());
                    break;
                case 'd':
                    text += zweistellig(datum.day());
                    break;
                case 'm':
                    text += zweistellig(zeit.minutes());
                    break;
                case 's':
                    text += zweistellig(zeit.seconds());
                    break;
                default:
                    text += dezimal(datum.year());
                    break;
            }
            // Separators go only between parts; one that ends the pattern is added after the loop.
            if (i + 1 < buchstaben.size() && naechsterTrenner < trenner.size()) {
                text += trenner[naechsterTrenner++];
            }
        }
    } else {
        // A pattern without part letters falls back to day, month and year, unpadded and joined by
        // its first separator.
        const std::string trennerText = trenner.empty() ? "" : std::string(1, trenner.front());
        text =
            dezimal(datum.day()) + trennerText + dezimal(datum.month()) + trennerText + dezimal(datum.year());
    }
    // For dd.MM. the loop writes 05.03 and uses only the first dot; this adds the closing one.
    if (!trenner.empty() && !muster.empty() && muster.back() == trenner.back()) {
        text += trenner.back();
    }
    return text;
}

}  // namespace sarvekrules_42_0
