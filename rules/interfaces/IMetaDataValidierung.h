#pragma once

#include <set>
#include <string>
#include <unordered_set>
#include <vector>

#include <boost/date_time/posix_time/ptime.hpp>

#include "rules/interfaces/SortInfo.h"

namespace sarvekrules_42_0 {

class IFormatDefinition;
class IMetaEntity;
class IMetaFeld;
class RtInternalIdentifier;

// The typed view of a Datenart's meta model that the formal check, the
// identifier and iteration code and the rule functions read. Look-ups of
// unknown fields or containers throw std::invalid_argument; properties
// without a value throw boost::bad_any_cast.
class IMetaDataValidierung {
public:
    virtual ~IMetaDataValidierung() = default;

    // The 16-bit character codes admitted in field values.
    virtual const std::unordered_set<unsigned short>& setErlaubteZeichen(
        const std::unordered_set<unsigned short>& zeichen) = 0;
    virtual const std::unordered_set<unsigned short>& getErlaubteZeichen() const = 0;
    // Field names of the top-level containers' USB index fields.
    virtual const std::vector<std::string>& getUsbIndexFelder() const = 0;
    // 1 January of the Datenart's year.
    virtual const boost::posix_time::ptime& getDatum() const = 0;
    virtual const std::string& getAnwendung() const = 0;
    virtual const std::string& getDatenart() const = 0;
    virtual bool isVZbasiert() const = 0;
    virtual const std::string& getVZ() const = 0;
    virtual const std::string& getAppVersion() const = 0;
    virtual const std::string& getVersion() const = 0;
    // The internal decimal separator.
    virtual char getDezimaltrenner() const = 0;
    // The year that completes dates written without one: the VZ when the
    // Datenart is VZ-based, else 2000.
    virtual int getVZFuerDatumsErgaenzung() const = 0;
    virtual const std::string& getPfadName(const std::string& name) const = 0;
    virtual const std::string& getUniqueName(const std::string& name) const = 0;
    virtual bool hatMetaFeld(const std::string& name) const = 0;
    virtual bool hatMetaContainer(const std::string& pfad) const = 0;
    virtual const std::vector<long>& getMaxIndices(const IMetaEntity* feld) const = 0;
    virtual const std::vector<long>& getMaxIndicesFuerFeld(const std::string& name) const = 0;
    virtual const std::vector<long>& getMaxIndicesContainer(const std::string& pfad) const = 0;
    virtual int getValidierung(const std::string& name) const = 0;
    // True for the source Datenart of a take-over; the formal check passes
    // it to the formats as the PaMo flag.
    virtual bool istQuelldatenart() const = 0;
    virtual bool hatMetaFeldEindeutig(const std::string& name) const = 0;
    virtual bool isFeldnamenEindeutig() const = 0;
    virtual const std::vector<const IMetaFeld*>* getIndexFields(const std::string& pfad) const = 0;
    virtual bool isIndexField(const std::string& name) const = 0;
    virtual bool getIndexFieldsDatenart() const = 0;
    virtual const std::set<const RtInternalIdentifier*>& getReferenzierteFeldIdentifier(
        const std::string& regel) const = 0;
    virtual bool isExplicitlyMandatory(const std::string& name) const = 0;
    // Throws a pointer to a new std::invalid_argument (the catcher deletes
    // it) when there is no such field.
    virtual const IMetaFeld* getMetaFeld(const std::string& name) const = 0;
    virtual std::set<std::string>& getFelderUndContainer(std::set<std::string>& out,
                                                         const std::string& pfad) const = 0;
    virtual std::set<std::string> getContainerListe(const std::string& pfad) const = 0;
    virtual std::set<std::string> getFelderListe(const std::string& pfad) const = 0;
    // -2 when the name has no entry.
    virtual int getMaxUsbFuerVordruck(const std::string& name) const = 0;
    // Null when the field has no format.
    virtual const IFormatDefinition* getFormatDefinition(const std::string& uniqueName) const = 0;
    // 0 when the field has no entry.
    virtual int getMaxZeile(const std::string& uniqueName) const = 0;
    virtual const SortInfo& getSortInfo() const = 0;
};

}  // namespace sarvekrules_42_0
