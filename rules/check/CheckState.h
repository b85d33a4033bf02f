#pragma once

#include <cstddef>
#include <map>
#include <set>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "rules/check/FeldAngabenCache.h"
#include "rules/check/SchluesselRegister.h"
#include "rules/check/UsbIndexInfo.h"
#include "rules/meta/IdentifierHash.h"
#include "rules/meta/IdentifierOrdnung.h"
#include "rules/meta/RtExternalIdentifier.h"
#include "rules/meta/RtInternalIdentifier.h"
#include "rules/meta/VorhandeneIndizes.h"

namespace sarvekrules_42_0 {

class DarstellungsKonverter;
class IDaten;
class IIdentifier;
class IMetaDataValidierung;
class ValidierungsModus;

// The highest last index per enclosing occurrence of a field whose names
// are unique.
struct EindeutigesFeld {
    std::map<std::vector<int>, int> hoechsterLetzterIndex;
    bool markiert = false;
};

// What the rules know about one data block after its formal check: the
// accepted values, the failed and unknown entries, index maxima, forms and
// USB numbers, present prefixes and the register of key values. Filled by
// its CheckCommand, then only read by the rule functions.
class CheckState {
public:
    using Register = std::map<std::string, std::set<RtInternalIdentifier>>;
    using FeldInfo = std::map<int, std::set<int>>;

    CheckState(const IMetaDataValidierung* meta, const ValidierungsModus* modus,
               const DarstellungsKonverter* konverter);
    CheckState(const CheckState&) = delete;
    CheckState& operator=(const CheckState&) = delete;

    // Filling, by the formal check.
    void setDaten(IDaten* neueDaten) { daten = neueDaten; }
    void merkeUngueltigeEingabe(const IIdentifier* feld);
    void merkeUnbekannt(const IIdentifier* feld);
    // An equal identifier already stored keeps its values.
    void setzeWert(RtInternalIdentifier id, std::string angegeben, std::string intern);
    // With the field's record at hand.
    void setzeWert(RtInternalIdentifier id, std::string angegeben, std::string intern,
                   const FeldAngaben& feld);
    void vervollstaendige();
    void uebernehmeUngueltigeEingaben();
    void markiereUngueltig(const RtInternalIdentifier& id);
    UsbIndexInfo& getUsbIndexInfo() { return usbIndexInfo; }
    const UsbIndexInfo& getUsbIndexInfo() const { return usbIndexInfo; }

    // Reading.
    const std::string& getWert(const RtInternalIdentifier& id) const;
    bool hatWert(const RtInternalIdentifier& id) const;
    const std::string& getAngegebenenWert(const RtInternalIdentifier& id) const;
    bool istAusgeschlossen(const RtInternalIdentifier& id, bool streng) const;
    const FeldInfo* getFeldInfo(const std::string& formular) const;
    bool hatFeldWerte(const std::string& formular) const;
    int getZaehlerFuerIndex(const std::string& formular, int usbIndex) const;
    int getMaxIndexUeberFelder(const std::vector<std::string>& formulare) const;
    int getMaxIndex(std::size_t ebene) const;
    int getMaxIndexWeitereEbene(std::size_t i) const;
    int getMaxUsb() const { return maxUsb; }
    int getUsbIndex() const;
    const VorhandeneIndizes& getVorhandeneIndizes() const { return vorhandeneIndizes; }
    bool isStopp() const { return stopp; }
    bool hatVorkommensRegister() const { return vorkommensRegisterAn; }
    const Register& getVorkommensRegister() const { return vorkommensRegister; }
    const Register& getAbsolutesVorkommensRegister() const { return absolutesVorkommensRegister; }
    bool istSchluesselVorkommen(const RtInternalIdentifier& id) const;
    RtInternalIdentifier loeseSemantischenIndexAuf(const RtInternalIdentifier& id) const;
    std::string getSchluessel(const SemanticIndexSpec& spec) const;
    int getGruppenIndex(const std::string& gruppenName, const std::string& schluessel) const;
    std::vector<std::string> getSchluesselWerte(const std::vector<std::string>& gruppenPfade,
                                                const std::vector<int>& zustand) const;
    RtInternalIdentifier getSchluesselfeldVorkommen(const RtInternalIdentifier& id) const;
    IDaten* getDaten() const { return daten; }
    const std::map<std::string, RtExternalIdentifier>& getUnbekannteFelder() const {
        return unbekannteFelder;
    }
    std::string getVorgabewert(const std::string& name) const;
    const std::set<RtInternalIdentifier>& getAusgeschlosseneFelder() const { return ausgeschlosseneFelder; }
    const std::set<RtInternalIdentifier>& getAusgeschlosseneGruppen() const { return ausgeschlosseneGruppen; }
    const std::set<RtExternalIdentifier>& getUngueltigeEingabenListe() const { return ungueltigeEingaben; }
    const std::set<RtInternalIdentifier>& getMaskenFelder() const { return maskenFelder; }
    const std::map<std::string, EindeutigesFeld>& getLetzteIndizes() const { return letzteIndizes; }
    const FeldAngabenCache& getFeldAngaben() const { return angaben; }
    const IMetaDataValidierung& getMetaDaten() const { return *meta; }

    // For generated code.
    void setStopp(bool wert) { stopp = wert; }
    void setzeVorkommensRegister() { vorkommensRegisterAn = true; }
    void registriereGruppenVorkommen(const RtInternalIdentifier& id, bool nurErsterIndex);
    void markiereEindeutigesFeld(const std::string& name) { letzteIndizes[name].markiert = true; }
    void setZusatzObjekte(const std::map<std::string, const void*>& objekte) { zusatzObjekte = objekte; }
    const void* getZusatzObjekt(const std::string& name) const;
    void setExterneFelder(const std::set<const IIdentifier*>& felder) { externeFelder = felder; }
    const std::set<const IIdentifier*>& getExterneFelder() const { return externeFelder; }
    void getUngueltigeEingaben(std::set<const IIdentifier*>& out) const;

private:
    void registriereIndizes(const RtInternalIdentifier& id, const FeldAngaben& feld);
    void schliesseAus(const RtInternalIdentifier& id);
    RtExternalIdentifier toExternalIdentifier(const RtInternalIdentifier& id) const;
    const std::string& getSpaltenWert(const RtInternalIdentifier& id, const std::string& intern) const;
    const std::pair<std::string, std::string>* findeWert(const RtInternalIdentifier& id) const;

    // First, since the register and the USB numbering read through it.
    FeldAngabenCache angaben;
    std::map<std::string, EindeutigesFeld> letzteIndizes;
    // The entries of letzteIndizes by their field's record, one per name: a
    // look-up by name compares texts.
    std::unordered_map<const FeldAngaben*, EindeutigesFeld*> eindeutigNachFeld;
    std::unordered_map<RtInternalIdentifier, std::pair<std::string, std::string>, IdentifierHash> werte;
    std::set<RtInternalIdentifier> ausgeschlosseneFelder;
    std::set<RtExternalIdentifier> ungueltigeEingaben;
    std::map<std::string, RtExternalIdentifier> unbekannteFelder;
    int32_t maxUsb = 0;
    std::map<std::string, FeldInfo> feldInfos;
    IDaten* daten = nullptr;
    std::map<std::string, const void*> zusatzObjekte;
    std::set<const IIdentifier*> externeFelder;
    const IMetaDataValidierung* meta;
    const ValidierungsModus* modus;
    const DarstellungsKonverter* konverter;
    std::set<RtInternalIdentifier> maskenFelder;
    UsbIndexInfo usbIndexInfo;
    int32_t maxArt = 0;
    bool hatUsbFelder = false;
    SchluesselRegister schluesselRegister;
    bool vorkommensRegisterAn = false;
    bool stopp = false;
    Register vorkommensRegister;
    Register absolutesVorkommensRegister;
    std::set<RtInternalIdentifier> ausgeschlosseneGruppen;
    std::vector<int> maxIndexWeitereEbenen{1};
    VorhandeneIndizes vorhandeneIndizes;
    // Reused for every stored value, to look its enclosing indices up.
    std::vector<int> elternPuffer;
};

}  // namespace sarvekrules_42_0
