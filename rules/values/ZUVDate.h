#pragma once

#include <boost/date_time/posix_time/posix_time_types.hpp>

#include "rules/values/ZUVValue.h"

namespace sarvekrules_42_0 {

// A rule value holding a date and time; not_a_date_time when it holds none.
class ZUVDate : public ZUVValue {
public:
    static const ZUVDate UNGUELTIG;
    static const ZUVDate UNVOLLSTAENDIG;
    static const ZUVDate OHNE_WERT;

    ZUVDate(const boost::posix_time::ptime& datum, bool unvollstaendig, bool ungueltig);

    bool isUngueltig() const override { return ungueltig_; }
    bool isUnvollstaendig() const override { return unvollstaendig_; }
    bool hasWert() const override { return !datum_.is_not_a_date_time(); }

    const boost::posix_time::ptime& getDatum() const { return datum_; }

    // A strict weak order by time point, then the two flags. Special values
    // (not_a_date_time, the infinities) have fixed places, so a
    // std::set<ZUVDate> stays well defined.
    bool operator<(const ZUVDate& other) const;
    bool operator==(const ZUVDate& other) const;
    bool operator!=(const ZUVDate& other) const { return !(*this == other); }

    // Invalid when either is; else the later (earlier) date, incomplete when
    // either is.
    static ZUVDate max(const ZUVDate& a, const ZUVDate& b);
    static ZUVDate min(const ZUVDate& a, const ZUVDate& b);

    ZUVDate alsUnvollstaendig() const;

private:
    boost::posix_time::ptime datum_;
    bool unvollstaendig_;
    bool ungueltig_;
};

}  // namespace sarvekrules_42_0
