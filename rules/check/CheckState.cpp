/*
 * Holds the result of a check: the values by internal identifier, the highest indexes seen, the
 * key values of groups, and the invalid or excluded fields. setzeWert is the way in and feeds the
 * key register and the index statistics along with the value map. After the last value,
 * vervollstaendige adds missing keys, and uebernehmeUngueltigeEingaben then turns the remembered
 * input into exclusions. Lookups first replace a semantic index, marked by -4 in the index list,
 * with the group index the key register has for that key.
 */
#include "rules/check/CheckState.h"

#include <algorithm>

#include <boost/any.hpp>

#include "rules/base/FormaleFehlerKeys.h"
#include "rules/check/ValidierungsModus.h"
#include "rules/formats/FormatDefinitionString.h"
#include "rules/interfaces/IIdentifier.h"
#include "rules/interfaces/IMetaDataValidierung.h"
#include "rules/interfaces/IMetaFeld.h"
#include "rules/interfaces/MetaEigenschaftsTypen.h"
#include "rules/meta/FehlerhafteCodeerzeugung.h"
#include "rules/meta/IdentifierAbleitung.h"
#include "rules/meta/IndexListe.h"
#include "rules/meta/PfadHelfer.h"

namespace sarvekrules_42_0 {

namespace {

// The first position of -4; an identifier with a key but without one is
// faulty generated code.
std::size_t schluesselPosition(const RtInternalIdentifier& id) {
    const int k = positionVon(id.getIndexListe(), -4);
    if (k < 0) {
        throw fehlerhafteCodeerzeugung("Identifier " + id.getName() + " mit Schluessel ohne Index -4");
    }
    return static_cast<std::size_t>(k);
}

// Takes the whole list if n is larger than its size.
std::vector<int> anfang(const std::vector<int>& liste, std::size_t n) {
    return std::vector<int>(liste.begin(),
                            liste.begin() + static_cast<std::ptrdiff_t>(std::min(n, liste.size())));
}

}  // namespace

// The index info and the key register are built from the same field cache as the state. Members
// are constructed in their order of declaration, so angaben should stay declared ahead of both.
CheckState::CheckState(const IMetaDataValidierung* meta, const ValidierungsModus* modus,
                       const DarstellungsKonverter* konverter)
    : angaben(meta),
      meta(meta),
      modus(modus),
      konverter(konverter),
      usbIndexInfo(meta, angaben),
      schluesselRegister(meta, angaben) {}

void CheckState::merkeUngueltigeEingabe(const IIdentifier* feld) {
    ungueltigeEingaben.insert(RtExternalIdentifier(feld->getName(), feld->getIndexListe(), feld->getArt()));
}

// Keeps the indexes of the first occurrence only, so a name that appears many times yields one
// entry.
void CheckState::merkeUnbekannt(const IIdentifier* feld) {
    if (unbekannteFelder.count(feld->getName()) == 0) {
        unbekannteFelder.emplace(
            feld->getName(), RtExternalIdentifier(feld->getName(), feld->getIndexListe(), feld->getArt()));
    }
}

void CheckState::setzeWert(RtInternalIdentifier id, std::string angegeben, std::string intern) {
    // Fetched before the identifier is moved away, because its name is needed for the lookup.
    const FeldAngaben& feld = angaben.fuer(id.getName());
    setzeWert(std::move(id), std::move(angegeben), std::move(intern), feld);
}

void CheckState::setzeWert(RtInternalIdentifier id, std::string angegeben, std::string intern,
                           const FeldAngaben& feld) {
    // Both registrations read the identifier or the internal text, so they must run before
    // try_emplace moves them into the map. An identifier already present keeps its first texts.
    schluesselRegister.registriereWert(id, intern, feld);
    registriereIndizes(id, feld);
    werte.try_emplace(std::move(id), std::move(angegeben), std::move(intern));
}

// Updates the maxima that the index getters answer from. For a field marked eindeutig the last
// index is kept apart: [2, 5] records 5 as highest last index under its parent indexes, and only 2
// enters the general levels. For other fields both numbers enter them.
void CheckState::registriereIndizes(const RtInternalIdentifier& id, const FeldAngaben& feld) {
    const std::vector<int>& indizes = id.getIndexListe();
    std::size_t m = indizes.size();
    if (feld.eindeutig && !indizes.empty()) {
        const int letzter = indizes.back();
        elternPuffer.clear();
        id.getArtUndElternIndizes(elternPuffer);
        // Saves the lookup by name for later values of the same field. The pointer leads into
        // letzteIndizes, so an entry there must not be moved or erased while it is in use.
        EindeutigesFeld*& eindeutig = eindeutigNachFeld[&feld];
        if (eindeutig == nullptr) {
            eindeutig = &letzteIndizes[id.getName()];
        }
        std::map<std::vector<int>, int>& hoechste = eindeutig->hoechsterLetzterIndex;
        auto eintrag = hoechste.find(elternPuffer);
        if (eintrag == hoechste.end()) {
            hoechste.emplace(elternPuffer, letzter);
        } else {
            eintrag->second = std::max(eintrag->second, letzter);
        }
        maxUsb = std::max(maxUsb, letzter);
        m = indizes.size() - 1;
    }
    // A new level starts at 1, so a stored maximum is never below that, even for an index of 0.
    for (std::size_t i = 0; i < m; ++i) {
        if (maxIndexWeitereEbenen.size() <= i) {
            maxIndexWeitereEbenen.push_back(1);
        }
        maxIndexWeitereEbenen[i] = std::max(maxIndexWeitereEbenen[i], indizes[i]);
    }
    maxArt = std::max(maxArt, id.getArt());
    if (feld.maxUsb != -2) {
        hatUsbFelder = true;
    }
    if (!indizes.empty()) {
        // A set of first indexes per form and USB index: repeated values in the same occurrence
        // count once, which getZaehlerFuerIndex relies on.
        feldInfos[feld.vordruck][id.getArt()].insert(indizes[0]);
    }
    vorhandeneIndizes.fuegeHinzu(id);
}

// Deals with key fields that have no value although the register expects one. If external fields
// are present, the key is marked invalid; otherwise it receives the default value from its format.
void CheckState::vervollstaendige() {
    for (const RtInternalIdentifier& id : schluesselRegister.ermittleFehlendeSchluessel()) {
        if (!externeFelder.empty()) {
            markiereUngueltig(id);
            continue;
        }
        const IFormatDefinition* format = meta->getFormatDefinition(id.getName());
        if (format == nullptr) {
            throw fehlerhafteCodeerzeugung("Feld " + id.getName() + " ohne Format");
        }
        const std::string sv = getVorgabewert(id.getName());
        // Runs opposite to the formal check: the default is already the internal text, and the
        // given text is derived from it, hence the true where the check passes false.
        const std::string angegeben = format->convertValue(sv, *konverter, true, modus->defdaten);
        setzeWert(id, angegeben, sv);
    }
}

// Translates each remembered input into its internal identifier and excludes it. The USB index
// info must be complete by then. Unlike markiereUngueltig, it adds nothing to ungueltigeEingaben,
// the set it is looping over.
void CheckState::uebernehmeUngueltigeEingaben() {
    for (const RtExternalIdentifier& eingabe : ungueltigeEingaben) {
        RtInternalIdentifier id = toRtInternalIdentifier(eingabe, *meta);
        id.setArt(usbIndexInfo.getInternenUsbIndex(id));
        schliesseAus(id);
        if (angaben.fuer(id.getName()).indexFeld) {
            schluesselRegister.markiereUngueltig(id);
        }
    }
}

// For identifiers that are already internal: excludes the field and also records it as invalid
// input in its external form. Key fields are marked in the register as well.
void CheckState::markiereUngueltig(const RtInternalIdentifier& id) {
    schliesseAus(id);
    ungueltigeEingaben.insert(toExternalIdentifier(id));
    if (angaben.fuer(id.getName()).indexFeld) {
        schluesselRegister.markiereUngueltig(id);
    }
}

// Excludes the field itself and the groups around it, each in its own set. The climb can stop at a
// group already present, because that group was entered together with its parents.
void CheckState::schliesseAus(const RtInternalIdentifier& id) {
    ausgeschlosseneFelder.insert(id);
    std::optional<RtInternalIdentifier> eltern = getElternIdentifier(id, angaben.pfad(id.getName()));
    while (eltern && ausgeschlosseneGruppen.insert(*eltern).second) {
        eltern = getElternIdentifier(*eltern, eltern->getName());
    }
}

// A semantic index is resolved first, since the external form needs real index numbers; the USB
// index is then translated back.
RtExternalIdentifier CheckState::toExternalIdentifier(const RtInternalIdentifier& id) const {
    const RtInternalIdentifier r = loeseSemantischenIndexAuf(id);
    return RtExternalIdentifier(angaben.pfad(id.getName()), r.getIndexListe(),
                                usbIndexInfo.getExternenUsbIndex(r));
}

const std::pair<std::string, std::string>* CheckState::findeWert(const RtInternalIdentifier& id) const {
    // The pointer leads into the map and is valid only while that entry exists.
    auto gefunden = werte.find(id);
    return gefunden == werte.end() ? nullptr : &gefunden->second;
}

// Returns an empty text for a missing value, so a caller who must tell missing from empty needs
// hatWert. The first branch avoids copying the identifier when there is no semantic index to
// resolve.
const std::string& CheckState::getWert(const RtInternalIdentifier& id) const {
    if (id.getSemanticIndexSpec().istLeer()) {
        const auto* wert = findeWert(id);
        return wert == nullptr ? leererText() : getSpaltenWert(id, wert->second);
    }
    const RtInternalIdentifier r = loeseSemantischenIndexAuf(id);
    const auto* wert = findeWert(r);
    return wert == nullptr ? leererText() : getSpaltenWert(r, wert->second);
}

// Without a column the internal text itself is the answer. With one, the text serves as the key
// into the enumeration table of the field's format, so another kind of format is an error.
const std::string& CheckState::getSpaltenWert(const RtInternalIdentifier& id,
                                              const std::string& intern) const {
    if (id.getSpalte().empty()) {
        return intern;
    }
    const auto* format = dynamic_cast<const FormatDefinitionString*>(meta->getFormatDefinition(id.getName()));
    if (format == nullptr) {
        throw fehlerhafteCodeerzeugung("Spalte " + id.getSpalte() + " fuer " + id.getName() +
                                       " ohne Aufzaehlungsformat");
    }
    return format->getEnumerationTabellenWert(intern, id.getSpalte());
}

bool CheckState::hatWert(const RtInternalIdentifier& id) const {
    return findeWert(loeseSemantischenIndexAuf(id)) != nullptr;
}

const std::string& CheckState::getAngegebenenWert(const RtInternalIdentifier& id) const {
    const auto* wert = findeWert(loeseSemantischenIndexAuf(id));
    return wert == nullptr ? leererText() : wert->first;
}

// Group exclusions count only in the strict case; otherwise just fields excluded directly do.
bool CheckState::istAusgeschlossen(const RtInternalIdentifier& id, bool streng) const {
    return ausgeschlosseneFelder.count(id) != 0 || (streng && ausgeschlosseneGruppen.count(id) != 0);
}

const CheckState::FeldInfo* CheckState::getFeldInfo(const std::string& formular) const {
    auto gefunden = feldInfos.find(formular);
    return gefunden == feldInfos.end() ? nullptr : &gefunden->second;
}

bool CheckState::hatFeldWerte(const std::string& formular) const {
    const FeldInfo* info = getFeldInfo(formular);
    return info != nullptr && !info->empty();
}

// Counts different first indexes, not values: values at 1, 1 and 3 give 2. An unknown form or USB
// index gives 0.
int CheckState::getZaehlerFuerIndex(const std::string& formular, int usbIndex) const {
    const FeldInfo* info = getFeldInfo(formular);
    if (info == nullptr) {
        return 0;
    }
    auto gefunden = info->find(usbIndex);
    return gefunden == info->end() ? 0 : static_cast<int>(gefunden->second.size());
}

int CheckState::getMaxIndexUeberFelder(const std::vector<std::string>& formulare) const {
    int hoechster = 0;
    for (const std::string& formular : formulare) {
        const FeldInfo* info = getFeldInfo(formular);
        if (info != nullptr && !info->empty()) {
            // The map is sorted by USB index, so its last key is the highest.
            hoechster = std::max(hoechster, info->rbegin()->first);
        }
    }
    return hoechster;
}

// Level 0 is the USB index and the others are shifted by one: level 1 reads the first entry of
// maxIndexWeitereEbenen.
int CheckState::getMaxIndex(std::size_t ebene) const {
    return ebene == 0 ? maxArt : getMaxIndexWeitereEbene(ebene - 1);
}

int CheckState::getMaxIndexWeitereEbene(std::size_t i) const {
    // A level not seen so far answers 1, the same value a new level starts with.
    return i < maxIndexWeitereEbenen.size() ? maxIndexWeitereEbenen[i] : 1;
}

// If no field with a USB index has a value, the answer is 0. Otherwise it is the count of known
// numbers where USB index fields are defined, and the highest USB index where they are not.
int CheckState::getUsbIndex() const {
    if (!hatUsbFelder) {
        return 0;
    }
    if (usbIndexInfo.hatUsbIndexFelderDefiniert()) {
        return static_cast<int>(usbIndexInfo.getNummern().size());
    }
    return maxArt;
}

// Answers from the invalid marks in the key register, which markiereUngueltig and
// uebernehmeUngueltigeEingaben set for index fields.
bool CheckState::istSchluesselVorkommen(const RtInternalIdentifier& id) const {
    return schluesselRegister.istUngueltigMarkiert(id);
}

// Replaces the -4 with the group index belonging to the key. For [1, -4, 2] the position is 1, so
// the group is searched below the prefix [1]; if the register answers 3, the result is [1, 3, 2].
// An identifier without a key comes back unchanged.
RtInternalIdentifier CheckState::loeseSemantischenIndexAuf(const RtInternalIdentifier& id) const {
    if (id.getSemanticIndexSpec().istLeer()) {
        return id;
    }
    const std::string s = getSchluessel(id.getSemanticIndexSpec());
    const std::size_t k = schluesselPosition(id);
    const std::string gruppe = getPfadBis(angaben.pfad(id.getName()), k);
    const int gi = schluesselRegister.getGruppenIndex(gruppe, anfang(id.getIndexListe(), k), s);
    return id.mitIndex(k, gi);
}

std::string CheckState::getSchluessel(const SemanticIndexSpec& spec) const {
    if (spec.istReferenz()) {
        // The key is the value of another field, whose own semantic index getWert resolves in the
        // same way. Such references must not form a circle, or the calls would not end.
        return getWert(*spec.getIdentifier());
    }
    return spec.getWert();
}

int CheckState::getGruppenIndex(const std::string& gruppenName, const std::string& schluessel) const {
    // For groups at the top level only: the path is the name behind one slash, and no parent
    // indexes precede the key.
    return schluesselRegister.getGruppenIndex("/" + gruppenName, {}, schluessel);
}

// Merges the keys of several groups into one sorted list without duplicates. For each group it
// builds the indexes of the enclosing levels; the last level is left out, because the keys
// themselves distinguish its occurrences.
std::vector<std::string> CheckState::getSchluesselWerte(const std::vector<std::string>& gruppenPfade,
                                                        const std::vector<int>& zustand) const {
    std::set<std::string> alle;
    for (const std::string& gruppe : gruppenPfade) {
        const std::vector<long>& maxima = meta->getMaxIndicesContainer(gruppe);
        std::vector<int> praefix;
        for (std::size_t ebene = 0; ebene + 1 < maxima.size(); ++ebene) {
            // A level with maximum 1 needs no entry from zustand; the others read it one position
            // further on. With maxima 1, 50, 9 and zustand 0, 1, 7 the prefix is [1, 7].
            if (maxima[ebene] == 1) {
                praefix.push_back(1);
            } else if (ebene + 1 < zustand.size()) {
                praefix.push_back(zustand[ebene + 1]);
            } else {
                throw fehlerhafteCodeerzeugung("Zustand zu kurz fuer die Ebenen von " + gruppe);
            }
        }
        if (const SchluesselRegister::Schluessel* schluessel =
                schluesselRegister.getSchluesselWerte(gruppe, praefix)) {
            for (const auto& eintrag : *schluessel) {
                alle.insert(eintrag.first);
            }
        }
    }
    return std::vector<std::string>(alle.begin(), alle.end());
}

// Derives the key field that belongs to an identifier with a semantic index. The index list is cut
// one position after the -4 and ends in 1: [4, -4, 7, 2] becomes [4, -4, 1]. The -4 and the key
// specification stay, so a later lookup can still resolve them. If a group has several key fields,
// the first is taken.
RtInternalIdentifier CheckState::getSchluesselfeldVorkommen(const RtInternalIdentifier& id) const {
    const std::size_t k = schluesselPosition(id);
    const std::string gruppe = getPfadBis(angaben.pfad(id.getName()), k);
    const std::vector<const IMetaFeld*>* felder = meta->getIndexFields(gruppe);
    if (felder == nullptr || felder->empty()) {
        throw fehlerhafteCodeerzeugung("Gruppe " + gruppe + " ohne Schluesselfeld");
    }
    std::vector<int> indizes;
    subVector(id.getIndexListe(), 0, k + 2, indizes);
    indizes.back() = 1;
    return RtInternalIdentifier(liesEigenschaft<MetaFeldTypen::UniqueName>(*felder->front(), "UniqueName"),
                                std::move(indizes), -2, std::string(), id.getSemanticIndexSpec());
}

std::string CheckState::getVorgabewert(const std::string& name) const {
    const IFormatDefinition* format = meta->getFormatDefinition(name);
    // The pointer form of any_cast gives null instead of throwing if the property holds no string,
    // so that case and a missing format both yield an empty text.
    const std::string* wert =
        format == nullptr ? nullptr : boost::any_cast<std::string>(&format->getProperty("SValue"));
    return wert == nullptr ? std::string() : *wert;
}

// Enters each group along the field's path with the leading part of the index list. A path with
// four separators gives three groups, with one, two and three indexes, or with only the first
// index each if nurErsterIndex is set. With fewer than two separators nothing is entered.
void CheckState::registriereGruppenVorkommen(const RtInternalIdentifier& id, bool nurErsterIndex) {
    const std::string& pfad = angaben.pfad(id.getName());
    const int tiefe = anzahlPfadTrenner(pfad) - 2;
    for (int j = 0; j <= tiefe; ++j) {
        const std::size_t anzahl = nurErsterIndex ? 1 : static_cast<std::size_t>(j) + 1;
        std::vector<int> indizes;
        subVector(id.getIndexListe(), 0, std::min(anzahl, id.getIndexListe().size()), indizes);
        const std::string gruppe = getPfadBis(pfad, static_cast<std::size_t>(j));
        vorkommensRegister[gruppe].insert(RtInternalIdentifier(gruppe, std::move(indizes), id.getArt()));
    }
}

const void* CheckState::getZusatzObjekt(const std::string& name) const {
    auto gefunden = zusatzObjekte.find(name);
    // Null means that the name is not known; an object stored as null looks the same to the
    // caller.
    return gefunden == zusatzObjekte.end() ? nullptr : gefunden->second;
}

void CheckState::getUngueltigeEingaben(std::set<const IIdentifier*>& out) const {
    for (const RtExternalIdentifier& eingabe : ungueltigeEingaben) {
        // Hands out addresses of the state's own entries, so they are valid only while those
        // entries exist. What out already holds is kept.
        out.insert(&eingabe);
    }
}

}  // namespace sarvekrules_42_0
