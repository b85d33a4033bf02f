#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "rules/check/FeldAngabenCache.h"

namespace sarvekrules_42_0 {

class IMetaDataValidierung;
class RtInternalIdentifier;

// Which occurrence of a group carries which key value, so that a rule may
// name a group occurrence by its key instead of its number.
class SchluesselRegister {
public:
    using Schluessel = std::map<std::string, int>;

    explicit SchluesselRegister(const IMetaDataValidierung* meta);
    // Reads the fields through the check state's cache, which must outlive it.
    SchluesselRegister(const IMetaDataValidierung* meta, const FeldAngabenCache& angaben);

    void registriereWert(const RtInternalIdentifier& id, const std::string& intern);
    // With the field's record at hand.
    void registriereWert(const RtInternalIdentifier& id, const std::string& intern, const FeldAngaben& feld);
    void registriereSchluessel(const RtInternalIdentifier& id, const std::string& wert);
    void registriereGruppenVorkommen(const RtInternalIdentifier& id);
    // The key-field paths of the group and its enclosing groups, cached.
    const std::set<std::string>& getSchluesselfeldPfade(const std::string& gruppenPfad);
    // Number keys read alike however they are written: -007,50 is -7,5.
    std::string normalisiere(const std::string& name, const std::string& wert) const;
    void markiereUngueltig(const RtInternalIdentifier& id);
    bool istUngueltigMarkiert(const RtInternalIdentifier& id) const;
    // Null when the group or the prefix has no keys.
    const Schluessel* getSchluesselWerte(const std::string& gruppenPfad,
                                         const std::vector<int>& praefix) const;
    bool hatKeineSchluessel(const std::string& gruppenPfad, const std::vector<int>& praefix) const;
    std::string getSchluesselfeldName(const std::string& gruppenPfad) const;
    // -5 when no group occurrence carries the key.
    int getGruppenIndex(const std::string& gruppenPfad, const std::vector<int>& praefix,
                        const std::string& schluessel) const;
    bool hatVorgabewert(const std::string& name) const;
    // The key-field occurrences of groups met exactly once without a key,
    // which take the key field's default value; empties the group record.
    std::set<RtInternalIdentifier> ermittleFehlendeSchluessel();

private:
    void registriereGruppenVorkommen(const RtInternalIdentifier& id, const std::string& pfad);

    const IMetaDataValidierung* meta;
    std::map<std::string, std::map<std::vector<int>, Schluessel>> schluesselWerte;
    std::map<std::string, std::map<std::vector<int>, std::set<int>>> gruppenVorkommen;
    std::map<std::string, std::set<std::string>> schluesselfeldPfade;
    std::map<std::string, std::set<std::vector<int>>> ungueltigeSchluessel;
    std::unique_ptr<FeldAngabenCache> eigeneAngaben;
    const FeldAngabenCache& angaben;
    // The Datenart uses key fields; fixed with the meta data.
    bool mitSchluesselfeldern;
};

// The first n - 2 indices of a key field's occurrence: its group's prefix.
// Fewer than two indices is faulty generated code.
std::vector<int> gruppenPraefix(const RtInternalIdentifier& id);

}  // namespace sarvekrules_42_0
