/*
 * Answers questions about fields, groups and rules by looking them up in the Datenart and reading
 * a stored property. What an unknown name leads to depends on the method: an exception, a null
 * pointer, false, an empty set or a default number. The Datenart, the date, the index field names
 * and the two tables of maxima are held by pointer and belong to others. The collected details of
 * fields go through caches, so they are not gathered anew for each request.
 */
#include "rules/meta/MetaDataValidierungIntern.h"

#include <stdexcept>
#include <utility>

#include "rules/interfaces/IMetaFeld.h"
#include "rules/interfaces/IMetaRegel.h"
#include "rules/interfaces/MetaEigenschaftsTypen.h"
#include "rules/meta/MetaContainerSchluessel.h"
#include "rules/meta/MetaDatenartVZApp.h"
#include "rules/meta/MetaFeldSchluessel.h"
#include "rules/meta/MetaRegelSchluessel.h"

namespace sarvekrules_42_0 {

namespace {

using Feld = MetaFeldSchluessel;
using Container = MetaContainerSchluessel;
using Datenart = MetaDatenartVZAppSchluessel;

// Returns the exception instead of throwing it, so that the throw stands in the caller and visibly
// ends its path.
std::invalid_argument feldFehler(const std::string& name) {
    return std::invalid_argument("Feld <" + name + "> in Regelmenge nicht definiert");
}

// The text `nameKey` of every entry of the container's list `listeKey`;
// none without container.
template <typename Liste>
std::set<std::string> namenDerListe(const IMetaContainer* container, const char* listeKey,
                                    const char* nameKey) {
    std::set<std::string> namen;
    if (container != nullptr) {
        // Reads the entries through their common base, which lets one function serve fields and
        // groups alike. The set sorts the names and merges equal ones.
        for (const IMetaEntity* eintrag : liesEigenschaft<Liste>(*container, listeKey)) {
            namen.insert(liesEigenschaft<std::string>(*eintrag, nameKey));
        }
    }
    return namen;
}

template <typename Map>
int eintragOder(const Map& map, const std::string& key, int sonst) {
    // find leaves the map as it is, whereas operator[] would insert a missing key and is not
    // available on a const map.
    const auto eintrag = map.find(key);
    return eintrag != map.end() ? eintrag->second : sonst;
}

}  // namespace

// Copies none of the objects behind the pointers. They have to outlive this one, and since the
// getters dereference them without a test, they must not be null.
MetaDataValidierungIntern::MetaDataValidierungIntern(const MetaDatenartVZApp* datenart, char dezimaltrenner,
                                                     const std::vector<std::string>* usbIndexFelder, int vz,
                                                     const boost::posix_time::ptime* datum,
                                                     bool istQuelldatenart,
                                                     const std::map<std::string, int>* maxUsbNachName,
                                                     const std::map<std::string, int>* maxZeileNachName)
    : datenart(datenart),
      dezimaltrenner(dezimaltrenner),
      usbIndexFelder(usbIndexFelder),
      vz(vz),
      datum(datum),
      quelldatenart(istQuelldatenart),
      maxUsbNachName(maxUsbNachName),
      maxZeileNachName(maxZeileNachName) {}

// Defined in this source file, so implicit instantiation works only for the callers here. The
// result refers to the value stored with the Datenart and is valid no longer than that value.
template <typename T>
const T& MetaDataValidierungIntern::datenartEigenschaft(const char* key) const {
    return liesEigenschaft<T>(*datenart, key);
}

// Uses the same lookup as hatMetaFeldEindeutig, so a name for which that returns true does not
// throw here. hatMetaFeld asks a different lookup and is no substitute as a test beforehand.
const IMetaFeld& MetaDataValidierungIntern::feldEindeutigOderFehler(const std::string& name) const {
    const IMetaFeld* feld = datenart->getMetaFeldEindeutig(name);
    if (feld == nullptr) {
        throw feldFehler(name);
    }
    return *feld;
}

const IMetaContainer& MetaDataValidierungIntern::containerOderFehler(const std::string& pfad) const {
    const IMetaContainer* container = datenart->getMetaContainer(pfad);
    if (container == nullptr) {
        throw std::invalid_argument("Container <" + pfad + "> in Regelmenge nicht definiert");
    }
    return *container;
}

const std::unordered_set<unsigned short>& MetaDataValidierungIntern::setErlaubteZeichen(
    const std::unordered_set<unsigned short>& zeichen) {
    // Keeps a copy, so the caller's set may go away. References handed out earlier lead to this
    // same member and show the new characters after another call.
    erlaubteZeichen = zeichen;
    return erlaubteZeichen;
}

const std::unordered_set<unsigned short>& MetaDataValidierungIntern::getErlaubteZeichen() const {
    return erlaubteZeichen;
}

const std::vector<std::string>& MetaDataValidierungIntern::getUsbIndexFelder() const {
    return *usbIndexFelder;
}

const boost::posix_time::ptime& MetaDataValidierungIntern::getDatum() const {
    return *datum;
}

const std::string& MetaDataValidierungIntern::getAnwendung() const {
    return datenartEigenschaft<MetaDatenartVZAppTypen::Anwendung>(Datenart::KEY_Anwendung);
}

const std::string& MetaDataValidierungIntern::getDatenart() const {
    return datenartEigenschaft<MetaDatenartVZAppTypen::Datenart>(Datenart::KEY_Datenart);
}

bool MetaDataValidierungIntern::isVZbasiert() const {
    return datenartEigenschaft<MetaDatenartVZAppTypen::VZbasiert>(Datenart::KEY_VZbasiert);
}

const std::string& MetaDataValidierungIntern::getVZ() const {
    return datenartEigenschaft<MetaDatenartVZAppTypen::VZ>(Datenart::KEY_VZ);
}

const std::string& MetaDataValidierungIntern::getAppVersion() const {
    return datenartEigenschaft<MetaDatenartVZAppTypen::AppVersion>(Datenart::KEY_AppVersion);
}

const std::string& MetaDataValidierungIntern::getVersion() const {
    return datenartEigenschaft<MetaDatenartVZAppTypen::Version>(Datenart::KEY_Version);
}

char MetaDataValidierungIntern::getDezimaltrenner() const {
    return dezimaltrenner;
}

int MetaDataValidierungIntern::getVZFuerDatumsErgaenzung() const {
    // The number is the one given to the constructor, not the text property that getVZ returns.
    // Without the VZbasiert property it is not used at all, and 2000 is the answer.
    return isVZbasiert() ? vz : 2000;
}

// Tries a field first and a container second, so a name that is neither throws the container
// message, not the field one.
const std::string& MetaDataValidierungIntern::getPfadName(const std::string& name) const {
    const IMetaFeld* feld = datenart->getMetaFeldEindeutig(name);
    // The cast gives both branches the common base type, so the result binds to the found object.
    const IMetaEntity& entity =
        feld != nullptr ? static_cast<const IMetaEntity&>(*feld) : containerOderFehler(name);
    // The field's key is used for a container as well, so PfadName must be the same text in both
    // key tables.
    return liesEigenschaft<std::string>(entity, Feld::KEY_PfadName);
}

// A field wins over a container of the same name. Containers have no UniqueName among their keys,
// so their PfadName takes its place.
const std::string& MetaDataValidierungIntern::getUniqueName(const std::string& name) const {
    if (const IMetaFeld* feld = datenart->getMetaFeld(name)) {
        return liesEigenschaft<MetaFeldTypen::UniqueName>(*feld, Feld::KEY_UniqueName);
    }
    if (const IMetaContainer* container = datenart->getMetaContainer(name)) {
        return liesEigenschaft<MetaContainerTypen::PfadName>(*container, Container::KEY_PfadName);
    }
    throw feldFehler(name);
}

bool MetaDataValidierungIntern::hatMetaFeld(const std::string& name) const {
    return datenart->getMetaFeld(name) != nullptr;
}

bool MetaDataValidierungIntern::hatMetaContainer(const std::string& pfad) const {
    return datenart->getMetaContainer(pfad) != nullptr;
}

// Expects a non-null pointer; the overload by name makes sure of that by throwing for an unknown
// field first.
const std::vector<long>& MetaDataValidierungIntern::getMaxIndices(const IMetaEntity* feld) const {
    return liesEigenschaft<MaxIndizes>(*feld, Feld::KEY_MaxIndices);
}

const std::vector<long>& MetaDataValidierungIntern::getMaxIndicesFuerFeld(const std::string& name) const {
    return getMaxIndices(&feldEindeutigOderFehler(name));
}

// One maximum for each level, the outermost first and the container's own last, as
// MetaContainer::setzeMaxIndices builds them.
const std::vector<long>& MetaDataValidierungIntern::getMaxIndicesContainer(const std::string& pfad) const {
    return liesEigenschaft<MaxIndizes>(containerOderFehler(pfad), Container::KEY_MaxIndices);
}

int MetaDataValidierungIntern::getValidierung(const std::string& name) const {
    return liesEigenschaft<MetaFeldTypen::Validierung>(feldEindeutigOderFehler(name), Feld::KEY_Validierung);
}

bool MetaDataValidierungIntern::istQuelldatenart() const {
    return quelldatenart;
}

bool MetaDataValidierungIntern::hatMetaFeldEindeutig(const std::string& name) const {
    return datenart->getMetaFeldEindeutig(name) != nullptr;
}

bool MetaDataValidierungIntern::isFeldnamenEindeutig() const {
    return datenartEigenschaft<MetaDatenartVZAppTypen::Feldnamen_Eindeutig>(
        Datenart::KEY_Feldnamen_Eindeutig);
}

// For a MetaContainer this points at its live member list, so fields added later show up, and the
// pointer must not outlast the container.
const std::vector<const IMetaFeld*>* MetaDataValidierungIntern::getIndexFields(
    const std::string& pfad) const {
    return liesEigenschaft<MetaContainerTypen::IndexFields>(containerOderFehler(pfad),
                                                            Container::KEY_IndexFields);
}

bool MetaDataValidierungIntern::isIndexField(const std::string& name) const {
    const IMetaFeld* feld = datenart->getMetaFeldEindeutig(name);
    // The null test has to come first: an unknown name gives false and no property is read.
    return feld != nullptr && liesEigenschaft<MetaFeldTypen::IndexField>(*feld, Feld::KEY_IndexField);
}

// A yes-or-no property of the whole Datenart, unlike getIndexFields, which returns the list of one
// container.
bool MetaDataValidierungIntern::getIndexFieldsDatenart() const {
    return datenartEigenschaft<MetaDatenartVZAppTypen::IndexFields>(Datenart::KEY_IndexFields);
}

const std::set<const RtInternalIdentifier*>& MetaDataValidierungIntern::getReferenzierteFeldIdentifier(
    const std::string& regel) const {
    const IMetaRegel* gefunden = datenart->getMetaRegel(regel);
    if (gefunden == nullptr) {
        // An unknown rule is no error here. The empty set is a member because a reference is
        // returned, and a local set would be gone by then.
        return leereIdentifierMenge;
    }
    return liesEigenschaft<MetaRegelTypen::ReferenzierteFeldIdentifierIntern>(
        *gefunden, MetaRegelSchluessel::KEY_ReferenzierteFeldIdentifierIntern);
}

bool MetaDataValidierungIntern::isExplicitlyMandatory(const std::string& name) const {
    // Asks getMetaFeld, whereas isIndexField asks getMetaFeldEindeutig, so the two may recognise
    // different names. Here too an unknown name gives false.
    const IMetaFeld* feld = datenart->getMetaFeld(name);
    return feld != nullptr &&
           liesEigenschaft<MetaFeldTypen::ExplicitlyMandatory>(*feld, Feld::KEY_ExplicitlyMandatory);
}

// Unlike the other lookups that throw, this one throws a pointer. A handler for const
// std::invalid_argument& does not catch it; the handler has to name the pointer type.
const IMetaFeld* MetaDataValidierungIntern::getMetaFeld(const std::string& name) const {
    const IMetaFeld* feld = datenart->getMetaFeld(name);
    if (feld == nullptr) {
        // Generated code catches the pointer and deletes it.
        throw new std::invalid_argument("The set of fields does not contain <" + name + ">.");
    }
    return feld;
}

std::set<std::string>& MetaDataValidierungIntern::getFelderUndContainer(std::set<std::string>& out,
                                                                        const std::string& pfad) const {
    // Adds to what `out` already holds and clears nothing: {X} with a field A and a sub-group B/C
    // becomes {A, B/C, X}. An unknown path adds nothing, as both lists are then empty.
    for (const std::set<std::string>& namen : {getFelderListe(pfad), getContainerListe(pfad)}) {
        out.insert(namen.begin(), namen.end());
    }
    return out;
}

// The lookup result is passed on even when null, so an unknown path gives an empty set, where
// getMaxIndicesContainer would throw.
std::set<std::string> MetaDataValidierungIntern::getContainerListe(const std::string& pfad) const {
    return namenDerListe<MetaContainerTypen::ContainerListe>(
        datenart->getMetaContainer(pfad), Container::KEY_ContainerListe, Container::KEY_PfadName);
}

std::set<std::string> MetaDataValidierungIntern::getFelderListe(const std::string& pfad) const {
    return namenDerListe<MetaContainerTypen::FelderListe>(datenart->getMetaContainer(pfad),
                                                          Container::KEY_FelderListe, Feld::KEY_UniqueName);
}

int MetaDataValidierungIntern::getMaxUsbFuerVordruck(const std::string& name) const {
    // A name without an entry gives -2, which differs from the 0 that getMaxZeile returns in that
    // case.
    return eintragOder(*maxUsbNachName, name, -2);
}

const IFormatDefinition* MetaDataValidierungIntern::getFormatDefinition(const std::string& uniqueName) const {
    return datenart->getFormatDefinition(uniqueName);
}

int MetaDataValidierungIntern::getMaxZeile(const std::string& uniqueName) const {
    return eintragOder(*maxZeileNachName, uniqueName, 0);
}

const SortInfo& MetaDataValidierungIntern::getSortInfo() const {
    return datenartEigenschaft<MetaDatenartVZAppTypen::SortInfo>(Datenart::KEY_SortInfo);
}

// Looks in the cache first and collects the details only on a miss. The result is a reference, so
// it has to lead to something that survives the call: a kept entry or the static object for names
// of no field.
const FeldPruefAngaben& MetaDataValidierungIntern::getFeldPruefAngaben(const std::string& name) const {
    if (const FeldPruefAngaben* bekannt = pruefAngaben.finde(name)) {
        return *bekannt;
    }
    FeldPruefAngaben neu = sammleFeldPruefAngaben(*this, name);
    // A null uniqueName marks a name that belongs to no field. All such names share one
    // default-constructed object.
    if (neu.uniqueName == nullptr) {
        // Not kept: blocks may bring any number of names of no field.
        static const FeldPruefAngaben keinFeld;
        return keinFeld;
    }
    // neu is moved from here and must not be read afterwards; the reference returned by the cache
    // replaces it.
    return pruefAngaben.behalte(name, std::move(neu));
}

const FeldAngaben& MetaDataValidierungIntern::getFeldAngaben(const std::string& name) const {
    // The lambda describes how to collect the details, leaving it to the cache whether to run it.
    // It captures `name` by reference and therefore must not be kept beyond this call.
    return feldAngaben.fuer(name, [&] { return sammleFeldAngaben(*this, name); });
}

}  // namespace sarvekrules_42_0
