/*
 * Gives validation code one object that answers questions about a Datenart by field name,
 * container path or property. MetaDatenartVZApp creates it near the end of both constructors and
 * hands it out as IMetaDataValidierung. The USB index fields, the date and the two limit maps stay
 * in the model and are reached through pointers, while the decimal separator, the VZ and the
 * source flag arrive by value. The allowed characters and the two stores of gathered details
 * belong to this object itself.
 */
#pragma once

#include <map>
#include <set>
#include <string>
#include <unordered_set>
#include <vector>

#include <boost/date_time/posix_time/ptime.hpp>

#include "rules/interfaces/IMetaDataValidierung.h"
#include "rules/meta/AngabenNachName.h"
#include "rules/meta/FeldAngaben.h"
#include "rules/meta/FeldPruefAngaben.h"

namespace sarvekrules_42_0 {

// These two types occur below only as pointers and references, so declarations are enough.
class IMetaContainer;
class MetaDatenartVZApp;

// The typed view of one Datenart's meta model, owned by it and reading its
// maps directly. References it returns point into the model.
class MetaDataValidierungIntern : public IMetaDataValidierung {
public:
    // The pointers are the model's members; the view must not outlive it.
    MetaDataValidierungIntern(const MetaDatenartVZApp* datenart, char dezimaltrenner,
                              const std::vector<std::string>* usbIndexFelder, int vz,
                              const boost::posix_time::ptime* datum, bool istQuelldatenart,
                              const std::map<std::string, int>* maxUsbNachName,
                              const std::map<std::string, int>* maxZeileNachName);
    // A copy would carry the same pointers into the model without being owned by it, and could
    // outlive it.
    MetaDataValidierungIntern(const MetaDataValidierungIntern&) = delete;
    MetaDataValidierungIntern& operator=(const MetaDataValidierungIntern&) = delete;

    const std::unordered_set<unsigned short>& setErlaubteZeichen(
        const std::unordered_set<unsigned short>& zeichen) override;
    const std::unordered_set<unsigned short>& getErlaubteZeichen() const override;
    const std::vector<std::string>& getUsbIndexFelder() const override;
    const boost::posix_time::ptime& getDatum() const override;
    const std::string& getAnwendung() const override;
    const std::string& getDatenart() const override;
    bool isVZbasiert() const override;
    const std::string& getVZ() const override;
    const std::string& getAppVersion() const override;
    const std::string& getVersion() const override;
    char getDezimaltrenner() const override;
    int getVZFuerDatumsErgaenzung() const override;
    const std::string& getPfadName(const std::string& name) const override;
    // For a container path its stored PfadName, the same text.
    const std::string& getUniqueName(const std::string& name) const override;
    bool hatMetaFeld(const std::string& name) const override;
    bool hatMetaContainer(const std::string& pfad) const override;
    const std::vector<long>& getMaxIndices(const IMetaEntity* feld) const override;
    const std::vector<long>& getMaxIndicesFuerFeld(const std::string& name) const override;
    const std::vector<long>& getMaxIndicesContainer(const std::string& pfad) const override;
    int getValidierung(const std::string& name) const override;
    bool istQuelldatenart() const override;
    bool hatMetaFeldEindeutig(const std::string& name) const override;
    bool isFeldnamenEindeutig() const override;
    const std::vector<const IMetaFeld*>* getIndexFields(const std::string& pfad) const override;
    bool isIndexField(const std::string& name) const override;
    bool getIndexFieldsDatenart() const override;
    const std::set<const RtInternalIdentifier*>& getReferenzierteFeldIdentifier(
        const std::string& regel) const override;
    bool isExplicitlyMandatory(const std::string& name) const override;
    const IMetaFeld* getMetaFeld(const std::string& name) const override;
    std::set<std::string>& getFelderUndContainer(std::set<std::string>& out,
                                                 const std::string& pfad) const override;
    std::set<std::string> getContainerListe(const std::string& pfad) const override;
    std::set<std::string> getFelderListe(const std::string& pfad) const override;
    int getMaxUsbFuerVordruck(const std::string& name) const override;
    const IFormatDefinition* getFormatDefinition(const std::string& uniqueName) const override;
    int getMaxZeile(const std::string& uniqueName) const override;
    const SortInfo& getSortInfo() const override;

    // Gathered on first request and shared by every check of the Datenart;
    // nothing is kept for a name of no field or one the view does not know.
    const FeldPruefAngaben& getFeldPruefAngaben(const std::string& name) const;
    const FeldAngaben& getFeldAngaben(const std::string& name) const;

private:
    // Returns a reference, which cannot say "not found" the way the pointer from getMetaFeld can.
    const IMetaFeld& feldEindeutigOderFehler(const std::string& name) const;
    const IMetaContainer& containerOderFehler(const std::string& pfad) const;
    // T cannot be deduced from key, so a caller has to name it.
    template <typename T>
    const T& datenartEigenschaft(const char* key) const;

    // Handed over while the model's constructor is still running: its properties are set by then,
    // its key list is not.
    const MetaDatenartVZApp* datenart;
    char dezimaltrenner;
    std::unordered_set<unsigned short> erlaubteZeichen;
    const std::vector<std::string>* usbIndexFelder;
    // May be 0, in which case the model leaves its VZ and BaseYear properties unset.
    int vz;
    // 1 January of the descriptor's jahr, or of 2000 for a model built from a
    // QuelldatenartDeskriptor.
    const boost::posix_time::ptime* datum;
    bool quelldatenart;
    // Keyed by container path and by unique field name; -2 stands where the form has no MaxUSB.
    const std::map<std::string, int>* maxUsbNachName;
    // Keyed by unique field name; stays empty if the model was built from a
    // QuelldatenartDeskriptor.
    const std::map<std::string, int>* maxZeileNachName;
    // A member, so that a reference to it remains valid as long as the view does.
    std::set<const RtInternalIdentifier*> leereIdentifierMenge;
    AngabenNachName<FeldPruefAngaben> pruefAngaben;
    AngabenNachName<FeldAngaben> feldAngaben;
};

}  // namespace sarvekrules_42_0
