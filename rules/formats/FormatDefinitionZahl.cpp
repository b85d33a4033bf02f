/*
 * Checks number and money texts against the digit, sign, length and range rules of one field and
 * words the finding. The constructor turns the record into patterns, bounds and properties once,
 * so that a check only selects among them. A check runs from the character set through size, sign,
 * decimals and integer digits to the bounds, and the first rule broken ends it, so the order
 * decides which finding a value with several defects gets. The finding's code then leads through
 * an id table to a text template, whose placeholders are filled from the same settings.
 */
#include "rules/formats/FormatDefinitionZahl.h"

#include <stdexcept>

#include "rules/base/FormaleFehlerKeys.h"
#include "rules/base/TextHelper.h"
#include "rules/base/ZahlText.h"
#include "rules/formats/FormatCheckContext.h"
#include "rules/formats/FormatFehler.h"
#include "rules/formats/FormatSatzText.h"
#include "rules/interfaces/IMetaDataValidierung.h"
#include "rules/values/DarstellungsKonverter.h"

namespace sarvekrules_42_0 {

namespace {

// More digits than this cannot be held exactly, whatever the field allows.
const std::size_t MAX_STELLEN = 15;
const int FEHLER_STELLIGKEIT = 6;

// Both patterns are built once, on the first call, and shared by all formats. The argument indexes
// the array unchecked and must be 0 for the point or 1 for the comma.
const FormatMuster& zahlMuster(int art) {
    static const FormatMuster muster[2] = {FormatMuster(ZAHL_MUSTER_PUNKT), FormatMuster(ZAHL_MUSTER_KOMMA)};
    return muster[art];
}

const FormatMuster& plusMuster(int art) {
    static const FormatMuster muster[2] = {FormatMuster(ZAHL_MUSTER_MIT_PLUS_PUNKT),
                                           FormatMuster(ZAHL_MUSTER_MIT_PLUS_KOMMA)};
    return muster[art];
}

// Equals the highest ZahlFehler code. The codes run from 1 without gaps and index the id table as
// code - 1, so a new finding needs a higher count and an entry in each of the three rows.
const int ZAHL_FEHLER_ANZAHL = 14;

// The formal id of each finding (by code, from 1), without and with sign.
struct IdPaar {
    // The choice between the two ids depends on whether the field allows a sign, not on whether
    // the value has one.
    int ohne;
    int mit;
};

// Columns: plain number, money with two decimals, other money. A 0 marks the
// plain number's findings whose id follows its decimal settings.
// clang-format off
const IdPaar FEHLER_IDS[3][ZAHL_FEHLER_ANZAHL] = {
    {{0, 0},   {19, 19}, {7, 7},   {7, 8},   {15, 16}, {17, 17}, {9, 9},
     {0, 0},   {0, 0},   {0, 0},   {10, 10}, {18, 18}, {20, 20}, {21, 21}},
    {{34, 35}, {43, 43}, {36, 36}, {36, 37}, {15, 16}, {41, 41}, {34, 34},
     {34, 35}, {39, 40}, {34, 35}, {38, 38}, {42, 42}, {44, 44}, {45, 45}},
    {{22, 23}, {31, 31}, {24, 24}, {24, 25}, {15, 16}, {29, 29}, {22, 23},
     {22, 23}, {27, 28}, {22, 23}, {26, 26}, {30, 30}, {32, 32}, {33, 33}},
};
// clang-format on

std::string anzahl(int32_t n) {
    return toString(static_cast<int>(n));
}

}  // namespace

FormatDefinitionZahl::FormatDefinitionZahl(const ZahlFormatSatz& satz)
    : vorzeichen_(satz.vorzeichen),
      nullErlaubt_(satz.nullErlaubt),
      fuehrendeNullen_(satz.fuehrendeNullen),
      vorkommastellen_(satz.vorkommastellen),
      nachkommastellen_(satz.nachkommastellen),
      maxNachkommastellen_(satz.maxNachkommastellen),
      minimumLaenge_(satz.minimumLaenge),
      maximumLaenge_(satz.maximumLaenge),
      geldBetrag_(satz.geldBetrag),
      minimumText_(satzText(satz.minimumWert)),
      maximumText_(satzText(satz.maximumWert)) {
    // The type name follows the record's count, before the adjustment below.
    std::string feldtyp = "Zahl";
    // Only a count of exactly 0 gives the type without cents; a money field whose count is not
    // given (-1) is named with cents.
    if (geldBetrag_) {
        feldtyp = satz.nachkommastellen == 0 ? "GeldBetragOhneCent" : "GeldBetragMitCent";
    }
    const int32_t n = nachkommastellen_;
    const int32_t m = maxNachkommastellen_;
    const bool genau = n > 0 && (m == n || m == -1);
    // The separator is known only at check time, so each pattern is built for both kinds.
    for (int art = 0; art < 2; ++art) {
        const std::string trenner = DarstellungsKonverter::getDezimalTrennerMuster(art);
        if (genau) {
            // With n = 2 and the comma, 12,50 matches, but 12,5 and 12 do not.
            genaueNachkommastellen_[art] = FormatMuster("[-]?[0-9]+" + trenner + "[0-9]{" + anzahl(n) + "}");
        }
        // The whole decimal part may be absent. With m = 2 this pattern takes 12 as well as 12,5
        // and 12,50, but not 12,505.
        if (m > 0 && (n == 0 || n == -1)) {
            optionaleNachkommastellen_[art] =
                FormatMuster("[-]?[0-9]+(" + trenner + "[0-9]{0," + anzahl(m) + "})?");
        }
        if (m > 0 && n > 0) {
            // Faulty when m < n; the failure surfaces at check time.
            nachkommastellenBereich_[art] =
                FormatMuster("[-]?[0-9]+" + trenner + "[0-9]{" + anzahl(n) + "," + anzahl(m) + "}");
        }
    }
    // Only a maximum was given, so the minimum becomes 0; checkValue picks the optional pattern by
    // that 0. The local n keeps the record's -1, so the steps above must not read the member
    // instead.
    if (m > 0 && n == -1) {
        nachkommastellen_ = 0;
    }
    if (vorkommastellen_ > 0) {
        // The sign is not counted: with three digits allowed, -123 matches and 1234 does not.
        vorkommaMuster_ = FormatMuster("[-]?[0-9]{1," + anzahl(vorkommastellen_) + "}");
    }
    // Two fixed decimals give "00". The text stays empty when the number of decimals is not fixed,
    // and getFormatText relies on that.
    if (genau) {
        nullen_ = std::string(static_cast<std::size_t>(n), '0');
    }
    // An absent bound is recognised later by its empty text, not by its number, so 0 remains
    // usable as a real bound.
    if (!minimumText_.empty()) {
        minimum_ = RationalNumber(minimumText_);
    }
    if (!maximumText_.empty()) {
        maximum_ = RationalNumber(maximumText_);
    }

    // The decimal properties answer a count even where none was given: -1 reads as 0, and a
    // missing maximum falls back to the minimum. The integer digits are left unset instead, so
    // asking for them yields the empty any.
    const int nachkomma = nachkommastellen_ == -1 ? 0 : nachkommastellen_;
    eigenschaften_.setze("Feldtyp", feldtyp);
    if (vorkommastellen_ != -1) {
        eigenschaften_.setze("Vorkommastellen", static_cast<int>(vorkommastellen_));
    }
    eigenschaften_.setze("Nachkommastellen", nachkomma);
    eigenschaften_.setze("MaxNachkommastellen", maxNachkommastellen_ == -1 ? nachkomma : static_cast<int>(m));
    eigenschaften_.setze("MinLaenge", static_cast<int>(satz.minLaenge));
    eigenschaften_.setze("MaxLaenge", static_cast<int>(satz.maxLaenge));
    eigenschaften_.setze("Vorzeichen", vorzeichen_);
    eigenschaften_.setze("NullErlaubt", nullErlaubt_);
    eigenschaften_.setze("FuehrendeNullen", fuehrendeNullen_);
}

int FormatDefinitionZahl::checkValue(const FormatCheckContext& kontext, const IMetaDataValidierung*) const {
    namespace K = FormaleFehlerKeys;
    const std::string& wert = kontext.getWert();
    const DarstellungsKonverter& konverter = kontext.getDarstellungsKonverter();
    const char trenner = konverter.getDezimalTrenner();
    const int art = konverter.getDezimalTrennerArt();
    const RationalNumber zahl(wert);
    const bool istNull = zahl == RationalNumber(0);
    const bool mitMinus = wert.find('-') != std::string::npos;
    const bool mitTrenner = wert.find(trenner) != std::string::npos;
    const int32_t n = nachkommastellen_;
    const int32_t m = maxNachkommastellen_;

    // Tested before the general pattern so that a leading plus gets its own finding. getFehlertext
    // has already filled in the field name, hence the direct call of sendFormatError.
    if (plusMuster(art).passt(wert, kontext)) {
        return sendFormatError(kontext.getErgebnis(), K::zahlMitPlus, kontext.getIdentifier(),
                               getFehlertext(ZahlFehler::MIT_PLUS, kontext), kontext.isSilent());
    }
    if (!zahlMuster(art).passt(wert, kontext)) {
        return melde(ZahlFehler::UNGUELTIGE_ZEICHEN, K::zahlHatUngueltigeZeichen, kontext);
    }
    // Sign and separator do not count, but leading zeros and decimals do: -1234567890123,45 has 15
    // digits and passes, one more digit fails.
    if (replaceCharsBy(wert, std::string("-") + trenner, "").size() > MAX_STELLEN) {
        const std::string vorlage = getFormalFehlertext(FEHLER_STELLIGKEIT, kontext.isPamo());
        return reportFormatError(K::stelligkeitZuLang,
                                 replaceAll(vorlage, "<maxLength>", anzahl(MAX_STELLEN)), kontext);
    }
    // Where a sign is allowed but zero is not, a value such as -0 passes this step and is reported
    // by the zero test further down.
    if (vorzeichen_) {
        if (istNull && nullErlaubt_ && mitMinus) {
            return melde(ZahlFehler::NULL_MIT_VORZEICHEN, K::zahlNullEnthaeltVorzeichen, kontext);
        }
    } else if (mitMinus) {
        // A negative zero of a money amount is the zero itself, where zero is barred.
        if (istNull && !nullErlaubt_ && geldBetrag_) {
            return melde(ZahlFehler::IST_NULL, K::zahlIstNull, kontext);
        }
        return melde(ZahlFehler::MIT_VORZEICHEN, K::zahlMitVorzeichen, kontext);
    }
    if (n == 0 && m <= 0 && mitTrenner) {
        return melde(ZahlFehler::HAT_DEZIMALTRENNER, K::zahlHatDezimalTrenner, kontext);
    }
    // Must come before the decimal patterns, which would report a missing separator as a wrong
    // number of decimals.
    if (n > 0 && !mitTrenner) {
        return melde(ZahlFehler::OHNE_DEZIMALTRENNER, K::zahlOhneDezimalTrenner, kontext);
    }
    // For n = 2 the exact pattern applies without a maximum, and the range pattern with one, even
    // when m is also 2. For n = 0 and m = 2 the decimals are optional. With neither count given no
    // pattern is chosen, and the decimals go unchecked.
    const FormatMuster* nachkomma = nullptr;
    if (n > 0 && m == -1) {
        nachkomma = &genaueNachkommastellen_[art];
    } else if (m > 0 && n == 0) {
        nachkomma = &optionaleNachkommastellen_[art];
    } else if (m > 0 && n > 0) {
        nachkomma = &nachkommastellenBereich_[art];
    }
    if (nachkomma != nullptr && !nachkomma->passt(wert, kontext)) {
        return melde(ZahlFehler::FALSCHE_NACHKOMMASTELLEN, K::zahlFalscheAnzahlNachkommastellen, kontext);
    }
    // Without a separator find returns npos, and substr then yields the whole value, so whole
    // numbers are tested too.
    if (vorkommastellen_ >= 0 && !vorkommaMuster_.passt(wert.substr(0, wert.find(trenner)), kontext)) {
        return melde(ZahlFehler::ZUVIELE_VORKOMMASTELLEN, K::zahlZuvieleVorkommastellen, kontext);
    }
    if (istNull && !nullErlaubt_) {
        return melde(ZahlFehler::IST_NULL, K::zahlIstNull, kontext);
    }
    if (!fuehrendeNullen_) {
        // Skips the sign. A zero is leading only if another digit follows: -05 is reported, while
        // 0 and -0,5 pass.
        const std::size_t i = !wert.empty() && (wert[0] == '+' || wert[0] == '-') ? 1 : 0;
        if (i + 1 < wert.size() && wert[i] == '0' && wert[i + 1] != trenner) {
            return melde(ZahlFehler::FUEHRENDE_NULLEN, K::zahlHatFuehrendeNullen, kontext);
        }
    }
    // The length includes sign and separator, so -1,50 counts as 5. Widening to a signed type
    // keeps the comparison with the signed limits correct.
    const auto laenge = static_cast<int64_t>(wert.size());
    if (minimumLaenge_ != -1 && laenge < minimumLaenge_) {
        return melde(ZahlFehler::ZU_KURZ, K::zahlZuKurz, kontext);
    }
    if (maximumLaenge_ != -1 && laenge > maximumLaenge_) {
        return melde(ZahlFehler::ZU_LANG, K::zahlZuLang, kontext);
    }
    // Both bounds are inclusive; a value equal to the minimum or maximum passes.
    if (!minimumText_.empty() && minimum_ > zahl) {
        return melde(ZahlFehler::ZU_KLEIN, K::zahlZuKlein, kontext);
    }
    if (!maximumText_.empty() && maximum_ < zahl) {
        return melde(ZahlFehler::ZU_GROSS, K::zahlZuGross, kontext);
    }
    return 0;
}

int FormatDefinitionZahl::melde(ZahlFehler fehler, const char* errorKey,
                                const FormatCheckContext& kontext) const {
    return reportFormatError(errorKey, getFehlertext(fehler, kontext), kontext);
}

int FormatDefinitionZahl::fehlerId(ZahlFehler fehler) const {
    const int n = nachkommastellen_;
    const int m = maxNachkommastellen_;
    const int code = static_cast<int>(fehler);
    // Money with two decimals has its own column; every other count of decimals, including none,
    // uses the third.
    const int spalte = !geldBetrag_ ? 0 : (n == 2 ? 1 : 2);
    // A code outside the table would index past its end, so it gets one general id per column.
    if (code < 1 || code > ZAHL_FEHLER_ANZAHL) {
        const int ausserhalb[3] = {5, 34, vorzeichen_ ? 23 : 22};
        return ausserhalb[spalte];
    }
    const IdPaar& ids = FEHLER_IDS[spalte][code - 1];
    if (ids.ohne != 0) {
        return vorzeichen_ ? ids.mit : ids.ohne;
    }
    // The plain number words these findings after its decimal settings.
    if (fehler == ZahlFehler::ZUVIELE_VORKOMMASTELLEN) {
        const bool ganzzahlig = n == 0 && m < 1;
        return vorzeichen_ ? (ganzzahlig ? 14 : 12) : (ganzzahlig ? 13 : 11);
    }
    // Only the plain number gets this far. For n = 0, m = 2 the id is 4; for n = 2 without a
    // maximum it is 3 with a sign allowed and 2 without; with neither count given it is 5.
    if (n == 0 && (m == -1 || m == 0)) {
        return 1;
    }
    if (m > 0 && m != n) {
        return 4;
    }
    if (n > 0 && (m == n || m == -1)) {
        return vorzeichen_ ? 3 : 2;
    }
    return 5;
}

std::string FormatDefinitionZahl::getFehlertext(ZahlFehler fehler, const FormatCheckContext& kontext) const {
    const char trenner = kontext.getDarstellungsKonverter().getDezimalTrenner();
    const std::string trennerText(1, trenner);
    // The bounds are kept as the record writes them, with a point, and are shown with the
    // separator the user sees.
    const auto mitTrenner = [&](const std::string& wert) {
        return trenner == '.' ? wert : replaceChar(wert, '.', trenner);
    };
    std::string text = getFormalFehlertext(fehlerId(fehler), kontext.isPamo());
    text = replaceAll(text, "<decimalSeparator>", trennerText);
    // Names the separator that is wrong for this display: commas where the point is in use, points
    // otherwise.
    text = replaceAll(text, "<decimalSeparatorInvalid>", trenner == '.' ? "Kommata" : "Punkte");
    text = replaceAll(text, "<zeros>", nullen_);
    text = replaceAll(text, "<numberOfDecimalPlaces>", anzahl(nachkommastellen_));
    text = replaceAll(text, "<maxNumberOfDecimalPlaces>", anzahl(maxNachkommastellen_));
    text = replaceAll(text, "<numberOfDigitsBeforeDecimalPoint>", anzahl(vorkommastellen_));
    text = replaceAll(text, "<minLength>", anzahl(minimumLaenge_));
    text = replaceAll(text, "<maxLength>", anzahl(maximumLaenge_));
    text = replaceAll(text, "<minValue>", mitTrenner(minimumText_));
    text = replaceAll(text, "<maxValue>", mitTrenner(maximumText_));
    // The field path goes in last, so that no earlier replacement can alter text inside it.
    return replaceFieldName(text, kontext);
}

const boost::any& FormatDefinitionZahl::getProperty(const std::string& key) const {
    return eigenschaften_.get(key);
}

std::string FormatDefinitionZahl::getFormatText(const IMetaDataValidierung* meta,
                                                const DarstellungsInformation& info) const {
    // Metadata are needed only for the separator, so a format without fixed decimals answers
    // before the null check and accepts a null pointer.
    if (nullen_.empty()) {
        return "0";
    }
    if (meta == nullptr) {
        throw std::invalid_argument("FormatDefinitionZahl::getFormatText ohne Metadaten");
    }
    const DarstellungsKonverter konverter(meta->getDezimaltrenner(), info, meta->getVZFuerDatumsErgaenzung());
    return "0" + std::string(1, konverter.getDezimalTrenner()) + nullen_;
}

std::string FormatDefinitionZahl::convertValue(const std::string& value,
                                               const DarstellungsKonverter& konverter, bool toDisplay,
                                               const IDefdatenSteuernummer*) const {
    // Without a display separator the value stays in its internal form in both directions.
    if (value.empty() || !konverter.isDezimalTrennerGesetzt()) {
        return value;
    }
    if (toDisplay) {
        return replaceChar(value, konverter.getInternerDezimalTrenner(), konverter.getDezimalTrenner());
    }
    return replaceChar(value, konverter.getDezimalTrenner(), konverter.getInternerDezimalTrenner());
}

int FormatDefinitionZahl::compareValues(const std::string& a, const std::string& b) const {
    const RationalNumber x(a);
    const RationalNumber y(b);
    // Equality follows from neither side being smaller, so 1.5 and 1.50 tie although their texts
    // differ.
    if (x < y) {
        return -1;
    }
    return y < x ? 1 : 0;
}

}  // namespace sarvekrules_42_0
