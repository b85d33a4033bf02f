#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include <boost/date_time/gregorian/gregorian_types.hpp>
#include <boost/date_time/posix_time/posix_time_types.hpp>

namespace sarvekrules_42_0 {

class DatumGrenze;
class DatumParser;

// Dates and times from numbers, without exceptions: not_a_date_time when a
// part is out of range or the day does not exist.
boost::posix_time::ptime combineDateAndTime(const boost::posix_time::ptime& datum,
                                            const boost::posix_time::ptime& zeit);
boost::posix_time::ptime makeDatum(int tag, int monat, int jahr);
// A time of day on 1970-01-01.
boost::posix_time::ptime makeUhrzeit(int stunde, int minute, int sekunde);

// Reads a date, completing a missing year (and month and day towards the
// boundary); not_a_date_time when anything fails or the text does not fit
// its pattern (parse() alone would answer 1970-01-01 for "2024" under
// dd.MM.yyyy).
boost::posix_time::ptime tryParseDatum(DatumParser& parser, const DatumGrenze& grenze, int jahr);
boost::posix_time::ptime tryParseDatum(DatumParser& parser, int jahr);

boost::gregorian::date letzterTagDesMonats(const boost::gregorian::date& datum);
// The year of today's local date.
int aktuellesJahr();
// The latest year with the two last digits jj that is not after this year.
int ergaenzeJahrhundert(int jj);

// Pattern helpers.
std::string getErstesTrennzeichen(const std::string& muster);
bool isMusterMitTagUndMonatOhneJahr(const std::string& muster);
std::string kurzesDatumsMuster(const std::string& muster);
std::string langesDatumsMuster(const std::string& muster);
std::string tagesMuster(bool optional);
std::string monatsMuster(bool optional);
// The position of "dd", "MM", "yy" or "yyyy" in the pattern (npos when
// absent); another part text throws std::invalid_argument.
std::size_t findeMusterPosition(const std::string& muster, const std::string& teil);
// The number of laenge characters at pos; -1 when that lies outside the
// text. A piece that is no number throws boost::bad_lexical_cast.
int leseZahlAn(const std::string& text, std::size_t pos, std::size_t laenge);

// Whether the value is a valid date laid out as the simple pattern says.
bool isGueltigesDatumNachMuster(const std::string& wert, const std::string& muster);

// Date ranges: two dates joined by a separator, possibly across a year end
// (jahreswechsel 1: the end may lie in the next year, 2: the start in the
// previous year).
void bereiteVor(DatumParser& parser, const std::string& muster, bool konvertierbar, int jahr);
void splitDatumBereich(const std::string& wert, const std::string& trenner, std::vector<std::string>& teile);
bool isEndeVorAnfang(const std::string& anfang, const std::string& ende, const std::string& muster,
                     bool konvertierbar, const int& jahreswechsel);
void bestimmeBereichsJahre(const std::string& muster, const std::vector<std::string>& teile,
                           const int& jahreswechsel, int jahr, bool konvertierbar, std::vector<int>& jahre);
void parseDatumBereich(const std::string& wert, const std::string& trenner, const std::string& muster,
                       bool konvertierbar, int jahr, const int& jahreswechsel,
                       std::vector<DatumParser>& parser);

}  // namespace sarvekrules_42_0
