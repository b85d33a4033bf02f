#pragma once

#include "rules/check/DatenBaum.h"
#include "rules/interfaces/SortInfo.h"

namespace sarvekrules_42_0 {

class IDaten;
class IErgebnis;
class ILogger;
class IMetaDataValidierung;

class ISorter {
public:
    virtual ~ISorter() = default;
    // Takes `daten`: returns it when nothing is sorted, else deletes it and
    // returns a new block; either is the caller's. Refused input stays the
    // caller's.
    virtual const IDaten* sortiere(const IDaten* daten, IErgebnis* ergebnis, const ILogger* logger) = 0;
};

// Checks, builds the tree, orders and renumbers each group with sort
// fields, and writes the tree back.
class AbstractSorter : public ISorter {
public:
    explicit AbstractSorter(const IMetaDataValidierung* meta) : meta(meta) {}
    const IDaten* sortiere(const IDaten* daten, IErgebnis* ergebnis, const ILogger* logger) override;

protected:
    virtual const SortInfo& getSortInfo(const IDaten* daten, IErgebnis* ergebnis, const ILogger* logger) = 0;
    // Whether the data are to be sorted.
    virtual bool pruefeDaten(const SortInfo& info, const IDaten* daten, IErgebnis* ergebnis,
                             const ILogger* logger) = 0;
    virtual void bearbeiteBaum(DataGroupMap& baum) { (void)baum; }
    virtual void nummeriereNeu(DataGroupMap::value_type& eintrag) = 0;

    const IMetaDataValidierung* meta;

private:
    void ordneGruppen(const SortInfo& info, DataGroupMap& map);
};

// The Datenart's sort information; sorts only data without formal
// findings, and only while the sink holds no finding at all.
class StandardSorter : public AbstractSorter {
public:
    using AbstractSorter::AbstractSorter;

protected:
    const SortInfo& getSortInfo(const IDaten* daten, IErgebnis* ergebnis, const ILogger* logger) override;
    bool pruefeDaten(const SortInfo& info, const IDaten* daten, IErgebnis* ergebnis,
                     const ILogger* logger) override;
    // The indices 1, 2, 3 ... in list order.
    void nummeriereNeu(DataGroupMap::value_type& eintrag) override;
};

}  // namespace sarvekrules_42_0
