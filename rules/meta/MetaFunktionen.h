#pragma once

#include <string>

// Small helpers over the meta interfaces that generated code calls: each
// reads one property or forwards one call.
namespace sarvekrules_42_0 {

class IMetaDataValidierung;
class IMetaDatenartVZApp;
class IMetaFeld;

std::string getAnhaengeNamespace(const IMetaDatenartVZApp* datenart);
std::string getAnhaengeVersion(const IMetaDatenartVZApp* datenart);
std::string getDVLNamespace(const IMetaDatenartVZApp* datenart);
std::string getXMLRootElementName(const IMetaDatenartVZApp* datenart);
std::string getXMLSchemaSpecificationVersion(const IMetaDatenartVZApp* datenart);
bool isXMLRootGroupLevelAsRoot(const IMetaDatenartVZApp* datenart);
bool isTransientField(const IMetaFeld* feld);

int anzahlIndexEbenen(const std::string& feld, const IMetaDataValidierung* meta);
// Throws std::out_of_range for a level the field does not have.
long maxIndexEbene(const std::string& feld, int ebene, const IMetaDataValidierung* meta);
// A path is first replaced by the field's UniqueName.
int maxUsb(const std::string& feld, const IMetaDataValidierung* meta);
std::string eindeutigerName(const std::string& feld, const IMetaDataValidierung* meta);
// The cell of the field's enumeration table; a field without text format
// throws "Fehlerhafte Codeerzeugung".
std::string enumerationTabellenWert(const IMetaDataValidierung* meta, const std::string& feld,
                                    const std::string& wert, const std::string& spalte);
bool hatUsbIndexFelder(const IMetaDataValidierung* meta);
bool hatMetaFeld(const std::string& feld, const IMetaDataValidierung* meta);
// The field's format is exactly a FormatDefinitionZahl.
bool istZahlFormat(const std::string& feld, const IMetaDataValidierung* meta);

// Throws a ValidatorException that names the Datenart of `meta`.
[[noreturn]] void wirfValidatorException(const std::string& meldung, const IMetaDataValidierung* meta);

}  // namespace sarvekrules_42_0
