/*
 * Turns error numbers into German message templates, from two constant tables with separate number
 * ranges. Formal errors are found by position in an array; errors of the special verifiers are
 * found by scanning rows for a matching key and number. Both lookups return the template as it
 * stands, with placeholders such as <fieldName> still in it, so filling them in is left to the
 * caller. A number or combination that the tables do not know ends in an exception instead of a
 * substitute text. The lookups are reached through one shared instance.
 */
#include "rules/base/DefaultFehlerLookup.h"

#include <iterator>
#include <stdexcept>

#include "rules/base/FormaleFehlerKeys.h"
#include "rules/base/ZahlText.h"

namespace sarvekrules_42_0 {

namespace {

// Formal templates by id; several ids share one text.
constexpr char TEXT_1[] = "Das Feld '$<fieldName>$' darf nur einen ganzzahligen Wert enthalten.";
// Serves ids 8 and 10. It forbids a sign on 0 as well as on positive values, so by this wording
// both "+5" and "-0" are wrong while "-5" is not.
constexpr char TEXT_8[] =
    "Feld '$<fieldName>$': Unzulässiges Vorzeichen. Der Wert 0 sowie positive Werte müssen ohne Vorzeichen eingetragen werden.";
// Serves ids 11 and 39. The placeholder counts only the digits before the decimal separator.
constexpr char TEXT_11[] =
    "Das Feld '$<fieldName>$' darf maximal <numberOfDigitsBeforeDecimalPoint> Vorkommastellen enthalten.";
// Serves ids 12 and 40. The sign is named apart from the limit, so a limit of 5 still admits
// "-12345" by this wording.
constexpr char TEXT_12[] =
    "Das Feld '$<fieldName>$' darf maximal <numberOfDigitsBeforeDecimalPoint> Vorkommastellen und ein negatives Vorzeichen enthalten.";
// Serves ids 13 and 27. It speaks of digits in general but keeps the placeholder name of TEXT_11,
// so the caller supplies the limit under the same name for both.
constexpr char TEXT_13[] =
    "Das Feld '$<fieldName>$' darf maximal <numberOfDigitsBeforeDecimalPoint> Stellen enthalten.";
// Serves ids 14 and 28, and like TEXT_12 leaves the minus sign out of the digit count.
constexpr char TEXT_14[] =
    "Das Feld '$<fieldName>$' darf maximal <numberOfDigitsBeforeDecimalPoint> Stellen und ein negatives Vorzeichen enthalten.";
// Serves ids 17, 29 and 41, and needs no value besides the field name.
constexpr char TEXT_17[] = "Im Feld '$<fieldName>$' sind führende Nullen nicht zulässig.";
// Serves ids 18, 30, 42 and 46, so a change of wording here shows up under four numbers.
constexpr char TEXT_18[] = "Das Feld '$<fieldName>$' muss mindestens <minLength> Zeichen enthalten.";
// Serves ids 19, 31, 43 and 47. Id 6 also takes <maxLength> but has its own wording, so it does
// not follow a change made here.
constexpr char TEXT_19[] = "Das Feld '$<fieldName>$' darf maximal <maxLength> Zeichen enthalten.";
// Serves ids 20, 32 and 44. The limit itself is allowed, unlike id 15, which demands a value
// strictly greater than 0.
constexpr char TEXT_20[] =
    "Der im Feld '$<fieldName>$' eingegebene Wert muss größer oder gleich <minValue> sein.";
// Serves ids 21, 33 and 45; here too the limit itself is an allowed value.
constexpr char TEXT_21[] =
    "Der im Feld '$<fieldName>$' eingegebene Wert muss kleiner oder gleich <maxValue> sein.";
// Serves ids 24 and 36, for amounts of money. Id 7 states the same rule for other values in a text
// of its own.
constexpr char TEXT_24[] =
    "Feld '$<fieldName>$': Unzulässiges Vorzeichen. Geldbeträge müssen ohne Vorzeichen eingetragen werden.";

// The position in the array is the id, and the numbers in the comments are only labels. A row
// inserted or removed in the middle would shift every later id to a wrong text, so new rows belong
// at the end. Id 0 is a valid entry with an empty text. Not every template uses <fieldName>: 80
// names a <fieldPathName>, and 81 and 82 name a <groupName> instead.
constexpr const char* FORMALE_TEXTE[] = {
    /* 0 */ "",
    /* 1 */ TEXT_1,
    /* 2 */
    "Das Feld '$<fieldName>$' muss vom Format '0<decimalSeparator><zeros>' mit genau <numberOfDecimalPlaces> Nachkommastellen sein. Leerzeichen oder <decimalSeparatorInvalid> sind nicht zulässig.",
    /* 3 */
    "Das Feld '$<fieldName>$' muss vom Format '0<decimalSeparator><zeros>' oder '-0<decimalSeparator><zeros>' mit genau <numberOfDecimalPlaces> Nachkommastellen sein. Leerzeichen oder <decimalSeparatorInvalid> sind nicht zulässig.",
    /* 4 */
    "Das Feld '$<fieldName>$' muss eine Zahl mit <numberOfDecimalPlaces> bis <maxNumberOfDecimalPlaces> Nachkommastellen sein. Leerzeichen oder <decimalSeparatorInvalid> sind nicht zulässig.",
    /* 5 */
    "Das Feld '$<fieldName>$' muss eine Zahl sein. Leerzeichen oder <decimalSeparatorInvalid> sind nicht zulässig.",
    /* 6 */ "Das Feld '$<fieldName>$' darf nur maximal <maxLength> Stellen umfassen.",
    /* 7 */ "Feld '$<fieldName>$': Unzulässiges Vorzeichen. Werte müssen ohne Vorzeichen eingetragen werden.",
    /* 8 */ TEXT_8,
    /* 9 */ TEXT_1,
    /* 10 */ TEXT_8,
    /* 11 */ TEXT_11,
    /* 12 */ TEXT_12,
    /* 13 */ TEXT_13,
    /* 14 */ TEXT_14,
    /* 15 */ "Der im Feld '$<fieldName>$' eingegebene Wert muss größer als 0 sein.",
    /* 16 */ "Der im Feld '$<fieldName>$' eingegebene Wert muss ungleich 0 sein.",
    /* 17 */ TEXT_17,
    /* 18 */ TEXT_18,
    /* 19 */ TEXT_19,
    /* 20 */ TEXT_20,
    /* 21 */ TEXT_21,
    /* 22 */
    "Feld '$<fieldName>$': Volle Geldbeträge müssen als Ziffernfolge ohne Punkt, Leerzeichen oder Komma eingetragen werden. Negative Geldbeträge sind nicht zulässig.",
    /* 23 */
    "Feld '$<fieldName>$': Volle Geldbeträge müssen als Ziffernfolge ohne Punkt, Leerzeichen oder Komma eingetragen werden. Negativen Geldbeträgen ist ein negatives Vorzeichen voranzustellen.",
    /* 24 */ TEXT_24,
    /* 25 */
    "Feld '$<fieldName>$': Unzulässiges Vorzeichen. Der Betrag 0 sowie positive Beträge müssen ohne Vorzeichen eingetragen werden.",
    /* 26 */
    "Feld '$<fieldName>$': Unzulässiges Vorzeichen. Der Betrag 0 sowie positive Beträge müssen ohne Vorzeichen eingegeben werden.",
    /* 27 */ TEXT_13,
    /* 28 */ TEXT_14,
    /* 29 */ TEXT_17,
    /* 30 */ TEXT_18,
    /* 31 */ TEXT_19,
    /* 32 */ TEXT_20,
    /* 33 */ TEXT_21,
    /* 34 */
    "Feld '$<fieldName>$': Geldbeträge müssen vom Format '0<decimalSeparator>00' mit genau 2 Nachkommastellen sein. Leerzeichen oder <decimalSeparatorInvalid> sind nicht zulässig.",
    /* 35 */
    "Feld '$<fieldName>$': Geldbeträge müssen vom Format '0<decimalSeparator>00' oder '-0<decimalSeparator>00' mit genau 2 Nachkommastellen sein. Leerzeichen oder <decimalSeparatorInvalid> sind nicht zulässig.",
    /* 36 */ TEXT_24,
    /* 37 */
    "Feld '$<fieldName>$': Unzulässiges Vorzeichen. Der Betrag 0<decimalSeparator>00 sowie positive Beträge müssen ohne Vorzeichen eingetragen werden.",
    /* 38 */
    "Feld '$<fieldName>$': Unzulässiges Vorzeichen. Der Betrag 0<decimalSeparator>00 sowie positive Beträge müssen ohne Vorzeichen eingegeben werden.",
    /* 39 */ TEXT_11,
    /* 40 */ TEXT_12,
    /* 41 */ TEXT_17,
    /* 42 */ TEXT_18,
    /* 43 */ TEXT_19,
    /* 44 */ TEXT_20,
    /* 45 */ TEXT_21,
    /* 46 */ TEXT_18,
    /* 47 */ TEXT_19,
    /* 48 */ "Das Feld '$<fieldName>$' darf keine Zeilenumbrüche enthalten.",
    /* 49 */
    "'$<fieldName>$': Unzulässiges Zeichen: Es darf nur '<trueValue>' (für Ja) oder '<falseValue>' (für Nein) eingetragen werden.",
    /* 50 */ "'$<fieldName>$': Unzulässiges Zeichen: Es darf nur '<trueValue>' (für Ja) eingetragen werden.",
    /* 51 */ "Das Datum im Feld '$<fieldName>$' ist nicht gültig. (Erforderliches Format: <dateFormat>).",
    /* 52 */
    "Das Datum im Feld '$<fieldName>$' darf nicht vor dem Jahr 1900 liegen. (Erforderliches Format: <dateFormat>).",
    /* 53 */
    "'$<fieldName>$': Es wurde '00' für den Monat spezifiziert, obwohl eine Monatsangabe erfolgen muss.",
    /* 54 */
    "'$<fieldName>$': Es wurde '0' für den Monat spezifiziert, obwohl eine Monatsangabe erfolgen muss.",
    /* 55 */
    "'$<fieldName>$': Es wurde '0000' für das Jahr spezifiziert, obwohl eine Jahresangabe erfolgen muss.",
    /* 56 */
    "'$<fieldName>$': Es wurde '00' für den Monat spezifiziert, daher muss '00' für den Tag spezifiziert werden.",
    /* 57 */ "'$<fieldName>$': Es wurde '0' für den Monat spezifiziert. Dies ist nicht zulässig.",
    /* 58 */
    "'$<fieldName>$': Es wurde '0000' für das Jahr spezifiziert, daher muss '00' für den Tag und '00' für den Monat spezifiziert werden.",
    /* 59 */
    "'$<fieldName>$': Es wurde '0' für den Monat spezifiziert, obwohl eine genaue Monatsangabe oder die Angabe '00' erfolgen muss.",
    /* 60 */
    "'$<fieldName>$': Es wurde '0' für den Tag spezifiziert, obwohl eine genaue Tagesangabe oder die Angabe '00' erfolgen muss.",
    /* 61 */ "'$<fieldName>$': Es wurde '0' für den Tag spezifiziert, obwohl die Angabe '00' erfolgen muss.",
    /* 62 */
    "'$<fieldName>$': Es wurde '0' für den Monat spezifiziert, obwohl die Angabe '00' erfolgen muss.",
    /* 63 */
    "Der Datumsbereich im Feld '$<fieldName>$' ist nicht gültig. (Erforderliches Format: <timeIntervalFormat>).",
    /* 64 */
    "Der Datumsbereich im Feld '$<fieldName>$' beschreibt kein gültiges Datumsintervall, da das Ende des Datumsbereiches vor dem Anfang des Datumsbereiches liegt. (Erforderliches Format: <timeIntervalFormat>).",
    /* 65 */
    "Datumsangaben für das Feld '$<fieldName>$' dürfen nicht vor dem Jahr 1900 liegen. (Erforderliches Format: <timeIntervalFormat>).",
    /* 66 */ "Das Feld '$<fieldName>$' befindet sich auf einem Vordruck mit ungültiger Nummer.",
    /* 67 */
    "Laufende Nummer für das Feld '$<fieldName>$' ist größer als die maximal erlaubte laufende Nummer.",
    /* 68 */ "Das Feld '$<fieldName>$' hat eine ungültige Zeilennummer.",
    /* 69 */ "Zeilenangabe für das Feld '$<fieldName>$' ist größer als die maximal erlaubte Zeilenangabe.",
    /* 70 */ "Das Feld '$<fieldName>$' hat einen ungültigen USB.",
    /* 71 */ "Der angegebene USB für das Feld '$<fieldName>$' ist größer als der maximal erlaubte USB.",
    /* 72 */ "Für das Feld '$<fieldName>$' wurde kein oder ein ungültiger USB angegeben.",
    /* 73 */
    "Für das Feld '$<fieldName>$' wurde ein USB angegeben, obwohl es auf einem Vordruck ohne USB liegt.",
    /* 74 */ "Der Wert des Feldes '$<fieldName>$' darf kein Leerstring sein.",
    /* 75 */ "Der Wert des Feldes '$<fieldName>$' überschreitet die maximal erlaubte Anzahl an Zeichen.",
    /* 76 */ "Der Wert des Feldes '$<fieldName>$' darf nicht mit einem Leerzeichen beginnen.",
    /* 77 */ "Der Wert des Feldes '$<fieldName>$' darf nicht mit einem Leerzeichen enden.",
    /* 78 */
    "Das Feld '$<fieldName>$' wird im angegebenen Veranlagungszeitraum bzw. bei der angegebenen Veranlagungsart nicht unterstützt.",
    /* 79 */ "Das Feld '$<fieldName>$' enthält ein oder mehrere ungültige Zeichen.",
    /* 80 */
    "Für das Feld '<fieldPathName>' wurden <numberOfIndicesSpecified> Indices spezifiziert, aber <numberOfIndicesExpected> Indices erwartet.",
    /* 81 */
    "Die Instanznummer für Kontext '<groupName>' wurde mit <groupIndexSpecified> spezifiziert, es sind aber nur Zahlen größer 0 erlaubt.",
    /* 82 */
    "Die Instanznummer für Kontext '<groupName>' wurde mit <groupIndexSpecified> spezifiziert, es sind aber maximal <maxGroupIndex> erlaubt.",
    /* 83 */ "'$<fieldName>$': Das Feld muss angegeben werden.",
    /* 84 */ "'$<fieldName>$': Die Werte des Feldes müssen eindeutig sein.",
    /* 85 */
    "Sie haben angegeben, dass Sie Angaben für '$<fieldName>.Value$' machen möchten, haben aber außer der Angabe im Feld '$<fieldName>$' keine weiteren Angaben getätigt.",
    /* 86 */ "Das Feld '$Feld$' enthält einen ungültigen Wert.",
};

// Catches a row that was added or lost, since the highest id is the row count less one, 87 - 1 =
// 86. It cannot notice two rows that changed places. A new row needs both numbers raised here.
static_assert(std::size(FORMALE_TEXTE) == 87, "formal ids are 0 to 86");

// Used by two keys, under id 905 for ungueltigeUStIDNr and id 1103 for ungueltigeDeutscheUStIDNr.
// The two literals are joined into one, so the space at the end of the first is needed between the
// words.
constexpr char USTIDNR_UNGUELTIG[] =
    "Feld '$<fieldName>$': Ungültige UStIDNr: Die angegebene Umsatzsteuer-Identifikationsnummer "
    "ist ungültig.";

// A verifier text row; fehlerId 0 stands for any id but 0.
struct VerifierText {
    // A key may fill several rows, one for each id that has its own text, as ungueltigeIBAN does
    // with 601 to 604.
    const char* errorKey;
    // Because 0 is taken as the wildcard, a row cannot be written for the id 0 itself; the lookup
    // deals with that id before it reads the table.
    int fehlerId;
    // A template like those of the formal table, returned with its placeholders unfilled.
    const char* text;
};

// In the order in which the keys are compared.
constexpr VerifierText VERIFIER_TEXTE[] = {
    {FormaleFehlerKeys::ungueltigeEmail, 0, "Feld '$<fieldName>$': ungültige E-Mail-Adresse."},
    {FormaleFehlerKeys::ungueltigeIBAN, 601,
     "Feld '$<fieldName>$': Ungültige IBAN: IBAN muss aus zweistelligem Ländercode gefolgt von zweistelliger Prüfziffer gefolgt von der Basic Bank Account Number bestehen. Achten Sie auch darauf, keine Leerzeichen einzugeben."},
    {FormaleFehlerKeys::ungueltigeIBAN, 602,
     "Feld '$<fieldName>$': Ungültige IBAN: Der angegebene Ländercode ist ungültig oder wird aktuell im SARVEK-Verfahren nicht unterstützt."},
    {FormaleFehlerKeys::ungueltigeIBAN, 603,
     "Feld '$<fieldName>$': Ungültige IBAN: Die angegebene IBAN entspricht nicht dem für das angegebene Land definierten formalen Aufbau der IBAN."},
    {FormaleFehlerKeys::ungueltigeIBAN, 604,
     "Feld '$<fieldName>$': Ungültige IBAN: Die Prüfziffernberechnung zur angegebenen IBAN führt zu einer abweichenden Prüfziffer."},
    {FormaleFehlerKeys::ungueltigeBIC, 101,
     "Feld '$<fieldName>$': Ungültiger BIC: Der formale Aufbau des angegebenen BIC ist ungültig."},
    {FormaleFehlerKeys::ungueltigeBIC, 102,
     "Feld '$<fieldName>$': Ungültiger BIC: Der angegebene Ländercode ist ungültig oder wird aktuell im SARVEK-Verfahren nicht unterstützt."},
    {FormaleFehlerKeys::ungueltigesDatumMMJJ, 0,
     "Das Datum im Feld '$<fieldName>$' ist nicht gültig. (Erforderliches Format: MM.JJ)."},
    {FormaleFehlerKeys::ungueltigesDatumTTMMJJ, 0,
     "Das Datum im Feld '$<fieldName>$' ist nicht gültig. (Erforderliches Format: TT.MM.JJ)."},
    {FormaleFehlerKeys::testIDNummer, 705,
     "Feld '$<fieldName>$' ist eine Test-Identifikationsnummer und nur für den Testbetrieb zugelassen."},
    {FormaleFehlerKeys::ungueltigeIDNummer, 0, "Feld '$<fieldName>$': Ungültige Identifikationsnummer."},
    {FormaleFehlerKeys::ungueltigeUStIDNr, 901,
     "Feld '$<fieldName>$': Ungültige UStIDNr: Der formale Aufbau der angegebenen UStIDNr ist ungültig. Die UStIDNr muss mit zwei Großbuchstaben beginnen, dem Länderkürzel. Die folgenden Zeichen können Kleinbuchstaben, Großbuchstaben, Ziffern oder die Sonderzeichen '+' und '*', jedoch keine anderen Sonderzeichen, keine Leerzeichen und keine Umlaute sein."},
    {FormaleFehlerKeys::ungueltigeUStIDNr, 902,
     "Feld '$<fieldName>$': Ungültige UStIDNr: Der formale Aufbau der angegebenen UStIDNr ist ungültig. In Deutschland muss die UStIDNr nach dem zweistelligen Länderkürzel genau 9 Zeichen enthalten."},
    {FormaleFehlerKeys::ungueltigeUStIDNr, 903,
     "Feld '$<fieldName>$': Ungültige UStIDNr: Der formale Aufbau der angegebenen UStIDNr ist ungültig. Die UStIDNr muss nach dem zweistelligen Länderkürzel mindestens 5 Zeichen enthalten."},
    {FormaleFehlerKeys::ungueltigeUStIDNr, 904,
     "Feld '$<fieldName>$': Ungültige UStIDNr: Der formale Aufbau der angegebenen UStIDNr ist ungültig. Die UStIDNr darf nach dem zweistelligen Länderkürzel maximal 12 Zeichen enthalten."},
    {FormaleFehlerKeys::ungueltigeUStIDNr, 905, USTIDNR_UNGUELTIG},
    {FormaleFehlerKeys::ungueltigeDeutscheUStIDNr, 1101,
     "Feld '$<fieldName>$': Ungültige UStIDNr: Der formale Aufbau der angegebenen UStIDNr ist ungültig. In Deutschland muss die UStIDNr genau 9 Ziffern enthalten."},
    {FormaleFehlerKeys::ungueltigeDeutscheUStIDNr, 1102,
     "Feld '$<fieldName>$': Ungültige UStIDNr: Der formale Aufbau der angegebenen UStIDNr ist ungültig. In Deutschland besteht die UStIDNr aus 9 Ziffern, wobei die erste Ziffer von 0 verschieden ist."},
    {FormaleFehlerKeys::ungueltigeDeutscheUStIDNr, 1103, USTIDNR_UNGUELTIG},
    {FormaleFehlerKeys::ungueltigeSteuernummer, 0,
     "Feld '$<fieldName>$': Sie haben eine ungültige Steuernummer angegeben."},
    {FormaleFehlerKeys::ungueltigesEinheitswertAktenzeichen, 0,
     "Feld '$<fieldName>$': Sie haben ein ungültiges Einheitswert-Aktenzeichen angegeben."},
    {FormaleFehlerKeys::ungueltigeBundesfinanzamtsnummer, 201,
     "Feld '$<fieldName>$': Ungültige Bundesfinanzamtsnummer: Der formale Aufbau der angegebenen Bundesfinanzamtsnummer ist ungültig. Die Bundesfinanzamtsnummer ist als vierstellige Zahl anzugeben."},
    {FormaleFehlerKeys::ungueltigeBundesfinanzamtsnummer, 202,
     "Feld '$<fieldName>$': Ungültige Bundesfinanzamtsnummer: Die Bundesfinanzamtsnummer ist ungültig oder wird aktuell im SARVEK-Verfahren nicht unterstützt."},
    {FormaleFehlerKeys::ungueltigesLaenderkuerzel, 0,
     "Feld '$<fieldName>$': Ungültiges Länderkürzel: Das Länderkürzel ist ungültig oder wird aktuell im SARVEK-Verfahren nicht unterstützt."},
    {FormaleFehlerKeys::ungueltigeBundessteuernummer, 0,
     "Feld '$<fieldName>$': Sie haben eine ungültige Bundessteuernummer angegeben."},
};

}  // namespace

// Finds the text by key and id together. For ungueltigeIBAN with 603 the scan passes the e-mail
// row by its key and the rows 601 and 602 by their id, then returns the text of the fourth row.
std::string DefaultFehlerLookup::getFehlertext(const std::string& errorKey, int fehlerId) const {
    // Decided before the key is looked at, so id 0 gives an empty text even with an unknown key.
    // Without this step 0 would match the wildcard rows and return, for instance, the e-mail
    // error, while ungueltigeIBAN with 0 would throw.
    if (fehlerId == 0) {
        return std::string();
    }
    // The first matching row wins. A wildcard row placed ahead of numbered rows with the same key
    // would hide them, so it would have to come last; no key constant in the table mixes the two
    // kinds.
    for (const VerifierText& zeile : VERIFIER_TEXTE) {
        // The key is compared by content, not by address, and case counts. A wildcard row accepts
        // any id that gets this far, so ungueltigeSteuernummer matches with 7 as well as with -1.
        // A numbered row needs the exact id: ungueltigeBIC with 103 matches neither 101 nor 102
        // and runs on to the exception.
        if (errorKey == zeile.errorKey && (zeile.fehlerId == 0 || zeile.fehlerId == fehlerId)) {
            // The conversion to std::string makes a copy, so a caller can replace placeholders in
            // the result without touching the table.
            return zeile.text;
        }
    }
    // Reached both for an unknown key and for a known key with an id it does not list, which is
    // why the message names the two values. It ends with a line break, which code comparing or
    // printing the message has to expect.
    throw std::runtime_error("Unbekannte Kombination aus errorKey '" + errorKey + "' und fehlerId '" +
                             toString(fehlerId) + "'\n");
}

// Works on a number range of its own, without a key: an id such as 601 belongs to the other lookup
// and throws here. Id 0 needs no special case, as its table entry is already the empty text.
// Negative ids throw in this method, whereas the lookup by key accepts them for wildcard rows.
std::string DefaultFehlerLookup::getFormalenFehlertext(int fehlerId) const {
    // The upper bound comes from the array, so it follows the table when rows are added: 86 is the
    // last id accepted and 87 the first refused. The cast keeps the comparison between signed
    // numbers, since std::size gives an unsigned one.
    if (fehlerId < 0 || fehlerId >= static_cast<int>(std::size(FORMALE_TEXTE))) {
        // Thrown before the array is read, with the refused id and a closing line break in the
        // message.
        throw std::runtime_error("Unbekannte fehlerId '" + toString(fehlerId) + "'\n");
    }
    // Array access checks nothing by itself and relies on the range test above.
    return FORMALE_TEXTE[fehlerId];
}

// Gives all callers the same object. It is handed out as const, and both lookups read only
// constant tables, so one caller cannot change what another gets.
const DefaultFehlerLookup& getDefaultFehlerLookup() {
    // Created on the first call, which lets other static objects use the lookup during start-up
    // whatever their order. The language guarantees a single construction even when several
    // threads make that first call together.
    static const DefaultFehlerLookup lookup;
    return lookup;
}

}  // namespace sarvekrules_42_0
