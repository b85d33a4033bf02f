#pragma once

#include <set>
#include <string>

#include <boost/date_time/posix_time/posix_time_types.hpp>

#include "rules/values/ZUVDate.h"
#include "rules/values/ZUVRationalNumber.h"
#include "rules/values/ZUVString.h"

namespace sarvekrules_42_0 {

class IFormatDefinition;

// Folds the values of one aggregate call into one rule value whose flags
// say how far it can be trusted. Local objects of the aggregate functions.
template <typename In, typename Out>
class Combiner {
public:
    virtual ~Combiner() = default;
    // The result when the data cannot be walked: the invalid value.
    virtual Out invalidResult() const = 0;
    // `filterBeteiligt`: a filter may have left occurrences out.
    virtual Out result(bool filterBeteiligt) const = 0;
    // One occurrence's value; `fehlendErkennen` lets a value read for an
    // empty or invalid occurrence count as missing.
    virtual void add(const In& wert, const IFormatDefinition* format, bool fehlendErkennen) = 0;
    // Some occurrence is or may be missing.
    virtual void markMissing(const IFormatDefinition* format) = 0;
};

namespace kombination {

// An element that makes a count of distinct values invalid.
inline bool istUngueltig(const ZUVRationalNumber& wert) {
    return wert.isUngueltig() || wert.isWertUngueltig();
}
inline bool istUngueltig(const ZUVValue& wert) {
    return wert.isUngueltig();
}

}  // namespace kombination

// The number of distinct values, in the order of the value type.
template <typename T>
class NumberOfDifferentValuesCombiner : public Combiner<T, ZUVRationalNumber> {
public:
    ZUVRationalNumber invalidResult() const override { return ZUVRationalNumber::UNGUELTIG; }

    ZUVRationalNumber result(bool filterBeteiligt) const override {
        bool ungueltig = false;
        bool unvollstaendig = false;
        for (const T& wert : werte) {
            ungueltig = ungueltig || kombination::istUngueltig(wert);
            unvollstaendig = unvollstaendig || wert.isUnvollstaendig();
        }
        const RationalNumber anzahl(static_cast<unsigned long>(werte.size()));
        if (filterBeteiligt) {
            return ZUVRationalNumber(anzahl, ungueltig, true, true, false);
        }
        if (!fehlt && !unvollstaendig) {
            return ZUVRationalNumber(anzahl, ungueltig, false, false, false);
        }
        return ZUVRationalNumber(anzahl, ungueltig, true, unvollstaendig, false);
    }

    void add(const T& wert, const IFormatDefinition*, bool) override {
        if (wert.hasWert()) {
            werte.insert(wert);
        } else {
            fehlt = true;
        }
    }

    void markMissing(const IFormatDefinition*) override { fehlt = true; }

private:
    std::set<T> werte;
    bool fehlt = false;
};

// The first text given, with the flags it was read with.
class FirstValueCombinerString : public Combiner<ZUVString, ZUVString> {
public:
    ZUVString invalidResult() const override { return ZUVString::UNGUELTIG; }
    ZUVString result(bool filterBeteiligt) const override;
    void add(const ZUVString& wert, const IFormatDefinition* format, bool fehlendErkennen) override;
    void markMissing(const IFormatDefinition*) override {}

private:
    ZUVString wert = ZUVString::UNVOLLSTAENDIG;
    bool suchend = true;
};

// The first date given; incomplete when an incomplete value came first or
// something is missing, invalid when an invalid value came first.
class FirstValueCombinerDate : public Combiner<ZUVDate, ZUVDate> {
public:
    ZUVDate invalidResult() const override { return ZUVDate::UNGUELTIG; }
    ZUVDate result(bool filterBeteiligt) const override;
    void add(const ZUVDate& wert, const IFormatDefinition* format, bool fehlendErkennen) override;
    void markMissing(const IFormatDefinition*) override { fehlt = true; }

private:
    boost::posix_time::ptime datum;
    bool unvollstaendigGesehen = false;
    bool ungueltigGesehen = false;
    bool fehlt = false;
};

namespace DateCombiner {

// Folds every date with combine; incomplete when something is missing.
class DateCombiner : public Combiner<ZUVDate, ZUVDate> {
public:
    ZUVDate invalidResult() const override { return ZUVDate::UNGUELTIG; }
    ZUVDate result(bool filterBeteiligt) const override;
    void add(const ZUVDate& wert, const IFormatDefinition* format, bool fehlendErkennen) override;
    void markMissing(const IFormatDefinition*) override { fehlt = true; }
    virtual ZUVDate combine(const ZUVDate& neu) const = 0;

protected:
    ZUVDate akku = ZUVDate::OHNE_WERT;
    bool fehlt = false;
};

class MaxValueCombiner : public DateCombiner {
public:
    ZUVDate combine(const ZUVDate& neu) const override { return ZUVDate::max(akku, neu); }
};

class MinValueCombiner : public DateCombiner {
public:
    ZUVDate combine(const ZUVDate& neu) const override { return ZUVDate::min(akku, neu); }
};

}  // namespace DateCombiner

namespace NumberCombiner {

// Folds numbers with combine. A missing value sets the directions in which
// it could move the result: missingMayIncrease and missingMayDecrease.
class NumberCombiner : public Combiner<ZUVRationalNumber, ZUVRationalNumber> {
public:
    ZUVRationalNumber invalidResult() const override { return ZUVRationalNumber::UNGUELTIG; }
    ZUVRationalNumber result(bool filterBeteiligt) const override;
    void add(const ZUVRationalNumber& wert, const IFormatDefinition* format, bool fehlendErkennen) override;
    void markMissing(const IFormatDefinition* format) override;
    virtual ZUVRationalNumber combine(const ZUVRationalNumber& neu) const = 0;
    virtual bool missingMayIncrease() const = 0;
    virtual bool missingMayDecrease(const IFormatDefinition* format) const = 0;

protected:
    bool fehlt = false;
    bool fehltKannVerkleinern = false;
    bool leer = true;
    ZUVRationalNumber akku{0, false, false, false, false};
};

class FirstValueCombinerNumber : public NumberCombiner {
public:
    ZUVRationalNumber combine(const ZUVRationalNumber& neu) const override { return leer ? neu : akku; }
    bool missingMayIncrease() const override { return leer && fehlt; }
    bool missingMayDecrease(const IFormatDefinition*) const override { return leer && fehlt; }
};

class MinWertCombiner : public NumberCombiner {
public:
    ZUVRationalNumber combine(const ZUVRationalNumber& neu) const override {
        return leer ? neu : ZUVRationalNumber::min(akku, neu);
    }
    bool missingMayIncrease() const override { return false; }
    bool missingMayDecrease(const IFormatDefinition*) const override { return true; }
};

class MaxWertCombiner : public NumberCombiner {
public:
    ZUVRationalNumber combine(const ZUVRationalNumber& neu) const override {
        return leer ? neu : ZUVRationalNumber::max(akku, neu);
    }
    bool missingMayIncrease() const override { return true; }
    bool missingMayDecrease(const IFormatDefinition*) const override { return false; }
};

// A missing summand may lower the sum only where the field allows a sign.
class SummeCombiner : public NumberCombiner {
public:
    ZUVRationalNumber combine(const ZUVRationalNumber& neu) const override { return akku + neu; }
    bool missingMayIncrease() const override { return true; }
    bool missingMayDecrease(const IFormatDefinition* format) const override;
};

}  // namespace NumberCombiner

}  // namespace sarvekrules_42_0
