#pragma once

namespace sarvekrules_42_0 {

// The keys of a Datenart. KEY_MetaFeldUnique ("MetaFeldEindeutig") is known
// only to the parameterised access, so it is not in the table.
//
// The meta class derives from this struct, so its constants read
// MetaDatenartVZApp::KEY_...; they are constexpr, so no start-up order matters.
struct MetaDatenartVZAppSchluessel {
    static constexpr char KEY_Datenart[] = "Datenart";
    static constexpr char KEY_LangName[] = "LangName";
    static constexpr char KEY_VZ[] = "VZ";
    static constexpr char KEY_AppVersion[] = "AppVersion";
    static constexpr char KEY_VZFuerDatumsErgaenzung[] = "VZFuerDatumsErgaenzung";
    static constexpr char KEY_Anwendung[] = "Anwendung";
    static constexpr char KEY_Version[] = "Version";
    static constexpr char KEY_WZVersion[] = "WZVersion";
    static constexpr char KEY_BranchUrsprung[] = "BranchUrsprung";
    static constexpr char KEY_Dezimaltrenner[] = "Dezimaltrenner";
    static constexpr char KEY_VZbasiert[] = "VZbasiert";
    static constexpr char KEY_MetaContainer[] = "MetaContainer";
    static constexpr char KEY_ContainerListe[] = "ContainerListe";
    static constexpr char KEY_ApplikationsBedingungen[] = "ApplikationsBedingungen";
    static constexpr char KEY_MetaFeld[] = "MetaFeld";
    static constexpr char KEY_MetaRegel[] = "MetaRegel";
    static constexpr char KEY_MaxAnzahlUSB[] = "MaxAnzahlUSB";
    static constexpr char KEY_WZServletname[] = "WZServletname";
    static constexpr char KEY_WZHostname[] = "WZHostname";
    static constexpr char KEY_Feldnamen_Eindeutig[] = "Feldnamen_Eindeutig";
    static constexpr char KEY_MitOberflaeche[] = "MitOberflaeche";
    static constexpr char KEY_Teilgenerierung[] = "Teilgenerierung";
    static constexpr char KEY_AdditivPflichtfeld[] = "AdditivPflichtfeld";
    static constexpr char KEY_PflichtFelder[] = "PflichtFelder";
    static constexpr char KEY_Jahressteuer[] = "Jahressteuer";
    static constexpr char KEY_isWithFkCheck[] = "isWithFkCheck";
    static constexpr char KEY_ZuordnungReferenzierteQuellfelder[] = "ZuordnungReferenzierteQuellfelder";
    static constexpr char KEY_QuellDatenarten[] = "QuellDatenarten";
    static constexpr char KEY_ZielDatenart[] = "ZielDatenart";
    static constexpr char KEY_ZuordnungEinfuelldaten[] = "ZuordnungEinfuelldaten";
    static constexpr char KEY_ZuordnungBenoetigteZielFelder[] = "ZuordnungBenoetigteZielFelder";
    static constexpr char KEY_EinfuelldatenAusVorjahr[] = "EinfuelldatenAusVorjahr";
    static constexpr char KEY_DatenuebernahmeInnerhalbVonVZ[] = "DatenuebernahmeInnerhalbVonVZ";
    static constexpr char KEY_XMLReader[] = "XMLReader";
    static constexpr char KEY_XMLWriter[] = "XMLWriter";
    static constexpr char KEY_SortedData[] = "SortedData";
    static constexpr char KEY_SortInfo[] = "SortInfo";
    static constexpr char KEY_IndexFields[] = "IndexFields";
    static constexpr char KEY_eXMLRootGroupLevelAsRoot[] = "eXMLRootGroupLevelAsRoot";
    static constexpr char KEY_eXMLRootElementName[] = "eXMLRootElementName";
    static constexpr char KEY_eXMLSchemaSpecificationVersion[] = "eXMLSchemaSpecificationVersion";
    static constexpr char KEY_DVLNamespace[] = "DVLNamespace";
    static constexpr char KEY_AnhaengeVersion[] = "AnhaengeVersion";
    static constexpr char KEY_AnhaengeNamespace[] = "AnhaengeNamespace";
    static constexpr char KEY_A12DV[] = "A12DV";
    static constexpr char KEY_BaseYear[] = "BaseYear";
    static constexpr char KEY_MetaFeldUnique[] = "MetaFeldEindeutig";

    // The admitted keys in table order, ended by a null pointer.
    static constexpr const char* const SCHLUESSEL_TABELLE[] = {KEY_Datenart,
                                                               KEY_LangName,
                                                               KEY_VZ,
                                                               KEY_AppVersion,
                                                               KEY_VZFuerDatumsErgaenzung,
                                                               KEY_Anwendung,
                                                               KEY_Version,
                                                               KEY_WZVersion,
                                                               KEY_BranchUrsprung,
                                                               KEY_Dezimaltrenner,
                                                               KEY_VZbasiert,
                                                               KEY_MetaContainer,
                                                               KEY_ContainerListe,
                                                               KEY_ApplikationsBedingungen,
                                                               KEY_MetaFeld,
                                                               KEY_MetaRegel,
                                                               KEY_MaxAnzahlUSB,
                                                               KEY_WZServletname,
                                                               KEY_WZHostname,
                                                               KEY_Feldnamen_Eindeutig,
                                                               KEY_MitOberflaeche,
                                                               KEY_Teilgenerierung,
                                                               KEY_AdditivPflichtfeld,
                                                               KEY_PflichtFelder,
                                                               KEY_Jahressteuer,
                                                               KEY_isWithFkCheck,
                                                               KEY_ZuordnungReferenzierteQuellfelder,
                                                               KEY_QuellDatenarten,
                                                               KEY_ZielDatenart,
                                                               KEY_ZuordnungEinfuelldaten,
                                                               KEY_ZuordnungBenoetigteZielFelder,
                                                               KEY_EinfuelldatenAusVorjahr,
                                                               KEY_DatenuebernahmeInnerhalbVonVZ,
                                                               KEY_XMLReader,
                                                               KEY_XMLWriter,
                                                               KEY_SortedData,
                                                               KEY_SortInfo,
                                                               KEY_IndexFields,
                                                               KEY_eXMLRootGroupLevelAsRoot,
                                                               KEY_eXMLRootElementName,
                                                               KEY_eXMLSchemaSpecificationVersion,
                                                               KEY_DVLNamespace,
                                                               KEY_AnhaengeVersion,
                                                               KEY_AnhaengeNamespace,
                                                               KEY_A12DV,
                                                               KEY_BaseYear,
                                                               nullptr};
};

}  // namespace sarvekrules_42_0
