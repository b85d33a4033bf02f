/*
 * Fixes the texts under which a field's properties are asked for, and lists the admitted ones in a
 * table. A caller passes a constant to getWert or getWertParams, where it is matched by its
 * characters, so a changed text changes what is found everywhere. A new key needs its constant
 * and, to be admitted, an entry in the table as well. Whoever walks the table must stop at the
 * closing null pointer, as no count is kept beside it.
 */
#pragma once

namespace sarvekrules_42_0 {

// The keys of a field. "EnumerationFreitextBezeichnung" and "InterneNr" are
// admitted but never set, so no code names them. KEY_Validierung serves as
// the record's property and as the parameterised question: keys compare by
// text, and the operation asked tells them apart. "Vordruck" is named by no
// operation.
//
// The meta class derives from this struct, so its constants read
// MetaFeld::KEY_...; they are constexpr, so no start-up order matters.
struct MetaFeldSchluessel {
    // The constants are plain character arrays, so a comparison needs a std::string on one side;
    // comparing two of them with == would compare addresses. The match is exact, including case:
    // "name" is not this key.
    static constexpr char KEY_Name[] = "Name";
    // The value names the field in the messages of a failed validation or transformation, and
    // getWertParams uses it to look up the value assignment at the Datenart.
    static constexpr char KEY_PfadName[] = "PfadName";
    static constexpr char KEY_MaxZeile[] = "MaxZeile";
    // For this key and KEY_MinLaenge, getWertParams accepts one DarstellungsInformation and then
    // computes the length of the display form for date and yes/no fields. Without the parameter
    // the answer is that of getWert.
    static constexpr char KEY_MaxLaenge[] = "MaxLaenge";
    static constexpr char KEY_MinLaenge[] = "MinLaenge";
    static constexpr char KEY_Feldtyp[] = "Feldtyp";
    static constexpr char KEY_Muster[] = "Muster";
    static constexpr char KEY_Fehlertext[] = "Fehlertext";
    static constexpr char KEY_Zeilenumbruch[] = "Zeilenumbruch";
    static constexpr char KEY_Vorzeichen[] = "Vorzeichen";
    static constexpr char KEY_Nachkommastellen[] = "Nachkommastellen";
    static constexpr char KEY_MaxNachkommastellen[] = "MaxNachkommastellen";
    static constexpr char KEY_Vorkommastellen[] = "Vorkommastellen";
    static constexpr char KEY_NullErlaubt[] = "NullErlaubt";
    static constexpr char KEY_FuehrendeNullen[] = "FuehrendeNullen";
    static constexpr char KEY_Format[] = "Format";
    // Together with KEY_WertFalsch the fallback for the display length of a "JaNein" field: the
    // field's own text is measured when the display information gives "null" for it. Both values
    // must therefore be stored as std::string.
    static constexpr char KEY_WertWahr[] = "WertWahr";
    static constexpr char KEY_WertFalsch[] = "WertFalsch";
    static constexpr char KEY_EnumerationWerte[] = "EnumerationWerte";
    // Read for each converter that a check, conversion or length query builds. The value must be
    // present with the type MetaFeldTypen::DezimalTrenner, otherwise the cast throws.
    static constexpr char KEY_DezimalTrenner[] = "DezimalTrenner";
    static constexpr char KEY_FormatKennzeichen[] = "FormatKennzeichen";
    static constexpr char KEY_UniqueName[] = "UniqueName";
    static constexpr char KEY_Sonderdruck[] = "Sonderdruck";
    static constexpr char KEY_EingefuegtKennzeichen[] = "EingefuegtKennzeichen";
    static constexpr char KEY_ErsteSeiteFeld[] = "ErsteSeiteFeld";
    static constexpr char KEY_Pflichtfeld[] = "Pflichtfeld";
    static constexpr char KEY_VordruckPflichtfeld[] = "VordruckPflichtfeld";
    static constexpr char KEY_VordruckZeilennummer[] = "VordruckZeilennummer";
    // Filled in by MetaFeld::setzeMaxIndices, as is KEY_SbKz, and not by the constructor; that
    // call must come before the first query of either key.
    static constexpr char KEY_MaxIndices[] = "MaxIndices";
    static constexpr char KEY_EnumerationOberflaechenwerte[] = "EnumerationOberflaechenwerte";
    static constexpr char KEY_DruckText[] = "DruckText";
    static constexpr char KEY_OberflaechenText[] = "OberflaechenText";
    static constexpr char KEY_TeilBekanntArt[] = "TeilBekanntArt";
    static constexpr char KEY_SValue[] = "SValue";
    static constexpr char KEY_ExplicitlyMandatory[] = "ExplicitlyMandatory";
    static constexpr char KEY_EnumerationCategoryValues[] = "EnumerationCategoryValues";
    static constexpr char KEY_NoValueValidation[] = "NoValueValidation";
    // As a parameterised question it expects the value and optionally a pointer to the tax-number
    // data. A passed check answers true, an invalid value throws.
    static constexpr char KEY_Validierung[] = "Validierung";
    // Meant for getWertParams with the value to be assigned as first parameter; an empty parameter
    // list is an error there.
    static constexpr char KEY_WertZuordnung[] = "WertZuordnung";
    static constexpr char KEY_GlobalesFeld[] = "GlobalesFeld";
    // Read by the free function isTransientField, which needs only the IMetaFeld interface.
    static constexpr char KEY_TransientField[] = "TransientField";
    static constexpr char KEY_SbKzRepetition1[] = "SbKzRepetition1";
    static constexpr char KEY_SbKz[] = "SbKz";
    static constexpr char KEY_IndexFieldRequired4SbKzQuery[] = "IndexFieldRequired4SbKzQuery";
    static constexpr char KEY_IndexField[] = "IndexField";
    static constexpr char KEY_HierarchyLevel4UsbMapping[] = "HierarchyLevel4UsbMapping";
    // This constant and the two after it have no entry in the table below.
    static constexpr char KEY_Vordruck[] = "Vordruck";
    static constexpr char KEY_Zusatzpruefung[] = "Zusatzpruefung";
    // Answered by getWertParams before it falls back to getWert. It takes five parameters in fixed
    // order: value, target field, kind of conversion, text and flag. The target must be stored as
    // const IMetaFeld*.
    static constexpr char KEY_WertTransformation[] = "WertTransformation";

    // The admitted keys in table order, ended by a null pointer.
    static constexpr const char* const SCHLUESSEL_TABELLE[] = {KEY_Name,
                                                               KEY_PfadName,
                                                               KEY_MaxZeile,
                                                               KEY_MaxLaenge,
                                                               KEY_MinLaenge,
                                                               KEY_Feldtyp,
                                                               KEY_Muster,
                                                               KEY_Fehlertext,
                                                               KEY_Zeilenumbruch,
                                                               KEY_Vorzeichen,
                                                               KEY_Nachkommastellen,
                                                               KEY_MaxNachkommastellen,
                                                               KEY_Vorkommastellen,
                                                               KEY_NullErlaubt,
                                                               KEY_FuehrendeNullen,
                                                               KEY_Format,
                                                               KEY_WertWahr,
                                                               KEY_WertFalsch,
                                                               KEY_EnumerationWerte,
                                                               KEY_DezimalTrenner,
                                                               KEY_FormatKennzeichen,
                                                               KEY_UniqueName,
                                                               KEY_Sonderdruck,
                                                               KEY_EingefuegtKennzeichen,
                                                               KEY_ErsteSeiteFeld,
                                                               KEY_Pflichtfeld,
                                                               KEY_VordruckPflichtfeld,
                                                               "EnumerationFreitextBezeichnung",
                                                               KEY_VordruckZeilennummer,
                                                               KEY_MaxIndices,
                                                               KEY_EnumerationOberflaechenwerte,
                                                               KEY_DruckText,
                                                               KEY_OberflaechenText,
                                                               KEY_TeilBekanntArt,
                                                               KEY_SValue,
                                                               KEY_ExplicitlyMandatory,
                                                               KEY_EnumerationCategoryValues,
                                                               KEY_NoValueValidation,
                                                               "InterneNr",
                                                               KEY_Validierung,
                                                               KEY_WertZuordnung,
                                                               KEY_GlobalesFeld,
                                                               KEY_TransientField,
                                                               KEY_SbKzRepetition1,
                                                               KEY_SbKz,
                                                               KEY_IndexFieldRequired4SbKzQuery,
                                                               KEY_IndexField,
                                                               KEY_HierarchyLevel4UsbMapping,
                                                               nullptr};
};

}  // namespace sarvekrules_42_0
