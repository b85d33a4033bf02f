#pragma once

#include <string>

// Error keys, category and fixed texts of the formal check and the field
// formats. They are constexpr, so no start-up order between files matters.
namespace sarvekrules_42_0 {

// The category of every formal finding.
inline constexpr char KATEGORIE_FORMALE_PRUEFUNG[] = "formalePruefung";

namespace FormaleFehlerKeys {

// The formal check of all fields.
inline constexpr char feldUnbekannt[] = "feldUnbekannt";
inline constexpr char falscheAnzahlIndices[] = "falscheAnzahlIndices";
inline constexpr char feldLeer[] = "feldLeer";
inline constexpr char fuehrendesBlank[] = "fuehrendesBlank";
inline constexpr char nachfolgendesBlank[] = "nachfolgendesBlank";
inline constexpr char ZeichenNichtImZeichensatz[] = "ZeichenNichtImZeichensatz";
inline constexpr char wertZuLang[] = "wertZuLang";
inline constexpr char keinUsbAngegeben[] = "keinUsbAngegeben";
inline constexpr char usbAngegebenBeiMaxUsbNull[] = "usbAngegebenBeiMaxUsbNull";
inline constexpr char zuGrosserUsb[] = "zuGrosserUsb";
inline constexpr char zuKleinerUsb[] = "zuKleinerUsb";
inline constexpr char zuGrosseKontextnummer[] = "zuGrosseKontextnummer";
inline constexpr char zuKleineKontextnummer[] = "zuKleineKontextnummer";
inline constexpr char zuGrosseLfdNummer[] = "zuGrosseLfdNummer";
inline constexpr char zuKleineLfdNummer[] = "zuKleineLfdNummer";
inline constexpr char zuGrosseZeile[] = "zuGrosseZeile";
inline constexpr char zuKleineZeile[] = "zuKleineZeile";

// Text formats; the last two also the predefined e-mail type.
inline constexpr char stringFalschesMuster[] = "stringFalschesMuster";
inline constexpr char stringMitNewline[] = "stringMitNewline";
inline constexpr char stringZuKurz[] = "stringZuKurz";
inline constexpr char stringZuLang[] = "stringZuLang";

// Number format.
inline constexpr char zahlMitPlus[] = "zahlMitPlus";
inline constexpr char zahlMitVorzeichen[] = "zahlMitVorzeichen";
inline constexpr char zahlNullEnthaeltVorzeichen[] = "zahlNullEnthaeltVorzeichen";
inline constexpr char zahlIstNull[] = "zahlIstNull";
inline constexpr char zahlHatUngueltigeZeichen[] = "zahlHatUngueltigeZeichen";
inline constexpr char zahlHatDezimalTrenner[] = "zahlHatDezimalTrenner";
inline constexpr char zahlOhneDezimalTrenner[] = "zahlOhneDezimalTrenner";
inline constexpr char zahlHatFuehrendeNullen[] = "zahlHatFuehrendeNullen";
inline constexpr char zahlFalscheAnzahlNachkommastellen[] = "zahlFalscheAnzahlNachkommastellen";
inline constexpr char zahlZuvieleVorkommastellen[] = "zahlZuvieleVorkommastellen";
inline constexpr char zahlZuKurz[] = "zahlZuKurz";
inline constexpr char zahlZuLang[] = "zahlZuLang";
inline constexpr char zahlZuGross[] = "zahlZuGross";
inline constexpr char zahlZuKlein[] = "zahlZuKlein";
inline constexpr char stelligkeitZuLang[] = "stelligkeitZuLang";

// Date and date-range formats.
inline constexpr char datumFalsch[] = "datumFalsch";
inline constexpr char datumFormatFalsch[] = "datumFormatFalsch";
inline constexpr char datumBereichFormatFalsch[] = "datumBereichFormatFalsch";
inline constexpr char datumBereichTrennerFehlt[] = "datumBereichTrennerFehlt";
inline constexpr char datumBereichDatumFalsch[] = "datumBereichDatumFalsch";
inline constexpr char datumBereichNichtGueltig[] = "datumBereichNichtGueltig";

// Yes and yes/no formats.
inline constexpr char feldJaFalsch[] = "feldJaFalsch";
inline constexpr char feldJaNeinFalsch[] = "feldJaNeinFalsch";

// Predefined field types and their verifiers. A report under testIDNummer
// returns 2 instead of 1.
inline constexpr char testIDNummer[] = "testIDNummer";
inline constexpr char ungueltigeIDNummer[] = "ungueltigeIDNummer";
inline constexpr char ungueltigeSteuernummer[] = "ungueltigeSteuernummer";
inline constexpr char ungueltigeBundessteuernummer[] = "ungueltigeBundessteuernummer";
inline constexpr char ungueltigeBundesfinanzamtsnummer[] = "ungueltigeBundesfinanzamtsnummer";
inline constexpr char ungueltigesEinheitswertAktenzeichen[] = "ungueltigesEinheitswertAktenzeichen";
inline constexpr char ungueltigeIBAN[] = "ungueltigeIBAN";
inline constexpr char ungueltigeBIC[] = "ungueltigeBIC";
inline constexpr char ungueltigeUStIDNr[] = "ungueltigeUStIDNr";
inline constexpr char ungueltigeDeutscheUStIDNr[] = "ungueltigeDeutscheUStIDNr";
inline constexpr char ungueltigesLaenderkuerzel[] = "ungueltigesLaenderkuerzel";
inline constexpr char ungueltigeEmail[] = "ungueltigeEmail";
inline constexpr char ungueltigesDatumMMJJ[] = "ungueltigesDatumMMJJ";
inline constexpr char ungueltigesDatumTTMMJJ[] = "ungueltigesDatumTTMMJJ";

// Kept with the others; nothing reads them yet.
inline constexpr char datumBereichAnfangVor1960[] = "datumBereichAnfangVor1960";
inline constexpr char datumBereichEndeNachVZPlusEins[] = "datumBereichEndeNachVZPlusEins";
inline constexpr char datumBereichEndeVorAnfang[] = "datumBereichEndeVorAnfang";
inline constexpr char datumBereichUmfasstMehrAlsEinJahr[] = "datumBereichUmfasstMehrAlsEinJahr";
inline constexpr char uniqueIndex[] = "uniqueIndex";
inline constexpr char mandatoryField[] = "mandatoryField";
inline constexpr char solitaryIndex[] = "solitaryIndex";
inline constexpr char pflichtFeldNichtVorhanden[] = "pflichtFeldNichtVorhanden";
inline constexpr char pflichtFeldPruefung[] = "pflichtFeldPruefung";
inline constexpr char wertNurLeerzeichen[] = "wertNurLeerzeichen";

}  // namespace FormaleFehlerKeys

// Whole-match number patterns for Regex: optional minus or a plus sign,
// decimals after ',' or '.'.
inline constexpr char ZAHL_MUSTER_KOMMA[] = "[-]?[0-9]+(,[0-9]+)?";
inline constexpr char ZAHL_MUSTER_PUNKT[] = "[-]?[0-9]+(\\.[0-9]+)?";
inline constexpr char ZAHL_MUSTER_MIT_PLUS_KOMMA[] = "[+][0-9]+(,[0-9]+)?";
inline constexpr char ZAHL_MUSTER_MIT_PLUS_PUNKT[] = "[+][0-9]+(\\.[0-9]+)?";

// The year letters that the date parser and the date presentation append.
inline constexpr char JAHR_MUSTER[] = "yyyy";

// Placeholder of a field's value path in messages; nothing reads it yet.
inline constexpr char FELDNAME_VALUE_PLATZHALTER[] = "$<fieldName>.Value$";
// Path and expression pieces of the meta model.
inline constexpr char PFAD_VERWEIS[] = "->";
inline constexpr char PFAD_WERT[] = ".Wert";
inline constexpr char AUSDRUCK_INDEX[] = "index(";
// The value of an occurrence that is present without a value of its own.
inline constexpr char WERT_VORHANDEN[] = "X";

// The empty text for operations that return a text by reference.
const std::string& leererText();

}  // namespace sarvekrules_42_0
