#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include <boost/date_time/posix_time/posix_time_types.hpp>

namespace sarvekrules_42_0 {

class DatumGrenze;
class DatumsTeil;

// What a date field allows to be left unknown (given as zeros).
enum TeilBekanntArt : int {
    Bekannt = 0,
    TagOptional = 1,
    MonatOptional = 2,
    JahrOptional = 3,
};

// One date text with its pattern: read, completed and checked as a
// partially known date. The completing operations change text and pattern
// in place. Part operations on a text that does not fit its pattern read
// the empty text and write nothing.
class DatumParser {
public:
    DatumParser(std::string wert, std::string muster);

    const std::string& getWert() const { return wert_; }
    const std::string& getMuster() const { return muster_; }

    // Reading by the pattern: parse() takes absent parts from 1970-01-01
    // and does not range-check the time; parseGeprueft() checks every part.
    boost::posix_time::ptime parse() const;
    boost::posix_time::ptime parseGeprueft() const;
    bool isZerlegbar() const;
    // parse(), but not_a_date_time for a value that does not fit the
    // pattern instead of the default date.
    boost::posix_time::ptime parseFallsZerlegbar() const;

    // Completion: a missing year, a missing month and day towards the
    // boundary, a trailing separator, an unknown month and day.
    void ergaenzeJahr(int jahr);
    void ergaenzeMonatUndTag(const DatumGrenze& grenze);
    void angleichenEndTrenner();
    void setMonatUndErgaenzeTag(const DatumGrenze& grenze);

    std::string getTeilWert(const DatumsTeil& teil) const;
    bool setzeTeilWert(const DatumsTeil& teil, const std::string& text);
    bool isTeilUnbekannt(const DatumsTeil& teil) const;
    bool isJahrUnbekannt() const;
    // The index of the pattern piece (split at trenner) holding the part.
    static std::size_t findeTeilIndex(const std::string& muster, char trenner, const DatumsTeil& teil);

    // Unknown parts replaced by readable values around a conversion, and
    // their zeros written back afterwards.
    bool ersetzeUnbekanntenTeil(const DatumsTeil& teil, const std::string& text);
    void ersetzeUnbekannteTeile(std::vector<DatumsTeil>& ersetzt);
    void schreibeUnbekannteTeileZurueck(const std::vector<DatumsTeil>& liste);

    // The last day of the value's month, 28 to 31.
    std::string getLetztenTagText() const;
    // A point that orders a partially known date after every known date of
    // the period it stands for.
    boost::posix_time::ptime getVergleichsZeitpunkt() const;
    // The formal error id of the value under the given TeilBekanntArt, 0 for
    // no finding.
    int pruefeTeilbekannt(const int& teilBekanntArt) const;

private:
    std::string wert_;
    std::string muster_;
};

}  // namespace sarvekrules_42_0
