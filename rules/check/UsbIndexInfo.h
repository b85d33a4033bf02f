#pragma once

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>

#include "rules/check/FeldAngabenCache.h"

namespace sarvekrules_42_0 {

class IMetaDataValidierung;
class RtInternalIdentifier;

// Numbers the USB values of a data block 1, 2, 3, ... in the order first
// met, and maps each occurrence's art to such a number, so that rules see
// the repeated sub-forms densely numbered.
class UsbIndexInfo {
public:
    explicit UsbIndexInfo(const IMetaDataValidierung* meta);
    // Reads the fields through the check state's cache, which must outlive it.
    UsbIndexInfo(const IMetaDataValidierung* meta, const FeldAngabenCache& angaben);

    // Once per newly stored value of a field with a MaxUSB. A USB index
    // field's value that is no decimal int throws boost::bad_lexical_cast.
    void registriereWert(const RtInternalIdentifier& id, const std::string& intern);
    int getInternenUsbIndex(const RtInternalIdentifier& id);
    // With the field's record at hand.
    void registriereWert(const RtInternalIdentifier& id, const std::string& intern, const FeldAngaben& feld);
    int getInternenUsbIndex(const RtInternalIdentifier& id, const FeldAngaben& feld);
    int getExternenUsbIndex(const RtInternalIdentifier& id) const;
    // The USB value in decimal, "0" when unknown.
    std::string getUsbWertText(int nummer) const;
    // Each identifier with its art replaced by getInternenUsbIndex.
    void uebersetze(const std::set<RtInternalIdentifier>& in, std::set<RtInternalIdentifier>& out);

    const std::map<int, int>& getEintraege() const { return eintraege; }
    const std::map<int, int>& getNummern() const { return nummern; }
    bool hatFehlerhafteUsbIndexFelder() const { return fehlerhaft; }
    bool hatUsbIndexFelderDefiniert() const { return hatUsbIndexFelder; }

private:
    std::string usbSchluessel(const RtInternalIdentifier& id, bool nullAlsEins) const;
    std::string usbSchluessel(const RtInternalIdentifier& id, bool nullAlsEins,
                              const FeldAngaben& feld) const;
    bool istUsbIndexFeld(const std::string& name) const;
    bool istBelegt(const std::string& s, int w) const;
    // The number of USB value w, given a new one when w is new.
    int nummerFuer(int w);
    void zuordnen(const std::string& s, int art, int w);
    bool istZuletztZugeordnet(const std::string& s, int art) const;

    std::map<std::string, std::map<int, int>> vonSchluessel;
    std::map<std::string, std::map<int, int>> nachSchluessel;
    std::map<int, int> eintraege;
    std::map<int, int> nummern;
    int zaehler = 0;
    // Without USB index fields: the form key and art whose entries were
    // made or read last; the art is its own value, so they stay as made.
    std::optional<std::pair<std::string, int>> zuletztZugeordnet;
    bool hatUsbIndexFelder;
    bool fehlerhaft = false;
    const IMetaDataValidierung* meta;
    std::unique_ptr<FeldAngabenCache> eigeneAngaben;
    const FeldAngabenCache& angaben;
};

}  // namespace sarvekrules_42_0
