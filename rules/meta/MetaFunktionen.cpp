/*
 * Answers single questions about a Datenart or a field as free functions, so that callers need
 * neither the property keys nor the format classes. One group reads a typed property straight from
 * the entity, the other passes the field name on to IMetaDataValidierung. No state is kept between
 * calls, and the pointers passed in are dereferenced unchecked, so they must not be null.
 */
#include "rules/meta/MetaFunktionen.h"

#include <typeinfo>

#include "rules/formats/FormatDefinitionString.h"
#include "rules/formats/FormatDefinitionZahl.h"
#include "rules/interfaces/IMetaDataValidierung.h"
#include "rules/interfaces/IMetaDatenartVZApp.h"
#include "rules/interfaces/IMetaFeld.h"
#include "rules/interfaces/MetaEigenschaftsTypen.h"
#include "rules/interfaces/SarvekRulesException.h"
#include "rules/meta/FehlerhafteCodeerzeugung.h"
#include "rules/meta/MetaDatenartVZAppSchluessel.h"
#include "rules/meta/MetaFeldSchluessel.h"

namespace sarvekrules_42_0 {

namespace {

using Datenart = MetaDatenartVZAppSchluessel;

// Shared by the text properties; the result is a copy that the caller owns.
std::string datenartText(const IMetaDatenartVZApp* datenart, const char* key) {
    return liesEigenschaft<std::string>(*datenart, key);
}

}  // namespace

std::string getAnhaengeNamespace(const IMetaDatenartVZApp* datenart) {
    return datenartText(datenart, Datenart::KEY_AnhaengeNamespace);
}

std::string getAnhaengeVersion(const IMetaDatenartVZApp* datenart) {
    return datenartText(datenart, Datenart::KEY_AnhaengeVersion);
}

std::string getDVLNamespace(const IMetaDatenartVZApp* datenart) {
    return datenartText(datenart, Datenart::KEY_DVLNamespace);
}

std::string getXMLRootElementName(const IMetaDatenartVZApp* datenart) {
    return datenartText(datenart, Datenart::KEY_eXMLRootElementName);
}

std::string getXMLSchemaSpecificationVersion(const IMetaDatenartVZApp* datenart) {
    return datenartText(datenart, Datenart::KEY_eXMLSchemaSpecificationVersion);
}

bool isXMLRootGroupLevelAsRoot(const IMetaDatenartVZApp* datenart) {
    return liesEigenschaft<MetaDatenartVZAppTypen::eXMLRootGroupLevelAsRoot>(
        *datenart, Datenart::KEY_eXMLRootGroupLevelAsRoot);
}

bool isTransientField(const IMetaFeld* feld) {
    return liesEigenschaft<MetaFeldTypen::TransientField>(*feld, MetaFeldSchluessel::KEY_TransientField);
}

// Counts the index levels; maxIndexEbene accepts 0 up to this count minus one.
int anzahlIndexEbenen(const std::string& feld, const IMetaDataValidierung* meta) {
    return static_cast<int>(meta->getMaxIndicesFuerFeld(feld).size());
}

// The level counts from 0. With two levels, 0 and 1 are valid and 2 throws std::out_of_range, as
// does -1, which the cast turns into a huge index.
long maxIndexEbene(const std::string& feld, int ebene, const IMetaDataValidierung* meta) {
    return meta->getMaxIndicesFuerFeld(feld).at(static_cast<std::size_t>(ebene));
}

// Accepts a path or a unique name. A leading '/' marks a path, which is translated first; anything
// else, the empty text included, is passed on as it is.
int maxUsb(const std::string& feld, const IMetaDataValidierung* meta) {
    const bool pfad = !feld.empty() && feld[0] == '/';
    return meta->getMaxUsbFuerVordruck(pfad ? meta->getUniqueName(feld) : feld);
}

std::string eindeutigerName(const std::string& feld, const IMetaDataValidierung* meta) {
    return meta->getUniqueName(feld);
}

// Only text formats carry the table. A null format and one of another class both fail the cast and
// end in the exception.
std::string enumerationTabellenWert(const IMetaDataValidierung* meta, const std::string& feld,
                                    const std::string& wert, const std::string& spalte) {
    const auto* format = dynamic_cast<const FormatDefinitionString*>(meta->getFormatDefinition(feld));
    if (format == nullptr) {
        throw fehlerhafteCodeerzeugung("das Feld " + feld + " hat kein Textformat");
    }
    return format->getEnumerationTabellenWert(wert, spalte);
}

bool hatUsbIndexFelder(const IMetaDataValidierung* meta) {
    return !meta->getUsbIndexFelder().empty();
}

bool hatMetaFeld(const std::string& feld, const IMetaDataValidierung* meta) {
    return meta->hatMetaFeld(feld);
}

// typeid demands exactly this class, so a format derived from it does not count. The null test
// must come first, because typeid on a null pointer's target throws std::bad_typeid.
bool istZahlFormat(const std::string& feld, const IMetaDataValidierung* meta) {
    const IFormatDefinition* format = meta->getFormatDefinition(feld);
    return format != nullptr && typeid(*format) == typeid(FormatDefinitionZahl);
}

// Never returns normally. The second argument identifies the rules by VZ where they depend on one,
// otherwise by application version.
void wirfValidatorException(const std::string& meldung, const IMetaDataValidierung* meta) {
    throw ValidatorException(meta->getAnwendung(),
                             meta->isVZbasiert() ? meta->getVZ() : meta->getAppVersion(), meta->getDatenart(),
                             meldung);
}

}  // namespace sarvekrules_42_0
