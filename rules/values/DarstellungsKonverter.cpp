#include "rules/values/DarstellungsKonverter.h"

#include "rules/base/UngueltigeDarstellungsInformationException.h"

namespace sarvekrules_42_0 {

namespace {

const std::string& dezimalTrennerKey() {
    static const std::string key = "DezimalTrenner";
    return key;
}

// Whether a value read from the store is an entry of its own. An absent key
// reads as the store's one shared "null" text, so an explicitly stored
// "null" is still told apart from a missing key.
bool istEingetragen(const DarstellungsInformation& info, const std::string& gelesen) {
    return &gelesen != &info.get(std::string());
}

// Whether any setting that this system reads is stored, a stored "null"
// included. The store offers no count of its entries, and keys that nobody
// reads change nothing.
bool hatBekanntenEintrag(const DarstellungsInformation& info) {
    static const char* const KEYS[] = {
        "DezimalTrenner",           "WertWahr",     "WertFalsch",          "KonvertiereSteuernummer",
        "KonvertiereEnumerationen", "DatumTrenner", "DatumBereichTrenner", "DatumReihenfolge",
        "DatumNullenOptional",
    };
    for (const char* key : KEYS) {
        if (istEingetragen(info, info.get(key))) {
            return true;
        }
    }
    return false;
}

}  // namespace

DarstellungsKonverter::DarstellungsKonverter(char internerDezimalTrenner, const DarstellungsInformation& info,
                                             int veranlagungsjahr)
    : store_(info),
      datum_(veranlagungsjahr, info),
      ohneEintraege_(!hatBekanntenEintrag(info)),
      internerDezimalTrenner_(internerDezimalTrenner),
      dezimalTrenner_(internerDezimalTrenner) {
    const std::string& trenner = info.get(dezimalTrennerKey());
    if (istEingetragen(info, trenner)) {
        if (trenner != "." && trenner != ",") {
            throw UngueltigeDarstellungsInformationException("Ungueltiger Dezimaltrenner '" + trenner +
                                                             "' in Darstellungsinformation.");
        }
        dezimalTrenner_ = trenner[0];
        dezimalTrennerGesetzt_ = true;
    }
    wertWahr_ = info.get("WertWahr");
    wertFalsch_ = info.get("WertFalsch");
    konvertiereSteuernummer_ = info.get("KonvertiereSteuernummer") == "j";
    konvertiereEnumerationen_ = info.get("KonvertiereEnumerationen") == "j";
}

const std::string& DarstellungsKonverter::getDarstellungsWert(const std::string& key) const {
    return store_.get(key);
}

std::string DarstellungsKonverter::getDezimalTrennerMuster(int art) {
    return art == 0 ? "\\." : ",";
}

std::string DarstellungsKonverter::datumNachIntern(const std::string& wert, const std::string& internesMuster,
                                                   bool teilbekanntErlaubt) const {
    return ohneEintraege_ ? wert : datum_.datumNachIntern(wert, internesMuster, teilbekanntErlaubt);
}

std::string DarstellungsKonverter::datumNachDarstellung(const std::string& wert,
                                                        const std::string& internesMuster,
                                                        bool teilbekanntErlaubt) const {
    return ohneEintraege_ ? wert : datum_.datumNachDarstellung(wert, internesMuster, teilbekanntErlaubt);
}

std::string DarstellungsKonverter::datumBereichNachIntern(const std::string& wert,
                                                          const std::string& internesMuster,
                                                          const std::string& internerBereichTrenner,
                                                          const int& jahreswechsel) const {
    return ohneEintraege_
               ? wert
               : datum_.datumBereichNachIntern(wert, internesMuster, internerBereichTrenner, jahreswechsel);
}

std::string DarstellungsKonverter::datumBereichNachDarstellung(const std::string& wert,
                                                               const std::string& internesMuster,
                                                               const std::string& internerBereichTrenner,
                                                               const int& jahreswechsel) const {
    return ohneEintraege_ ? wert
                          : datum_.datumBereichNachDarstellung(wert, internesMuster, internerBereichTrenner,
                                                               jahreswechsel);
}

std::string DarstellungsKonverter::getDarstellungsMuster(const std::string& internesMuster) const {
    return ohneEintraege_ ? internesMuster : datum_.getDarstellungsMuster(internesMuster);
}

std::string DarstellungsKonverter::getDatumBereichTrenner(const std::string& internerBereichTrenner) const {
    return datum_.getDatumBereichTrenner(internerBereichTrenner);
}

bool DarstellungsKonverter::isDatumKonvertierbar(const std::string& internesMuster) const {
    return datum_.isDatumKonvertierbar(internesMuster);
}

int DarstellungsKonverter::getDatumsFormatKennung(const std::string& internesMuster) const {
    return datum_.getDatumsFormatKennung(internesMuster);
}

int DarstellungsKonverter::getDatumsFormatKennung(const std::string& internesMuster,
                                                  const std::string& internerBereichTrenner) const {
    return datum_.getDatumsFormatKennung(internesMuster, internerBereichTrenner);
}

int DarstellungsKonverter::getDatumBereichFormatKennung(const std::string& internesMuster) const {
    return datum_.getDatumBereichFormatKennung(internesMuster);
}

int DarstellungsKonverter::getDatumBereichFormatKennung(const std::string& internesMuster,
                                                        const std::string& internerBereichTrenner) const {
    return datum_.getDatumBereichFormatKennung(internesMuster, internerBereichTrenner);
}

}  // namespace sarvekrules_42_0
