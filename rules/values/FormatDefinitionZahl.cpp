#include "rules/values/FormatDefinitionZahl.h"

#include <stdexcept>

#include "rules/meta/IMetaDataValidierung.h"
#include "rules/meta/ZahlText.h"
#include "rules/values/DarstellungsKonverter.h"
#include "rules/values/FormaleFehlerKeys.h"
#include "rules/values/FormatCheckContext.h"
#include "rules/values/FormatFehler.h"
#include "rules/values/FormatSatzText.h"
#include "rules/values/TextHelper.h"

namespace sarvekrules_42_0 {

namespace {

// More digits than this cannot be held exactly, whatever the field allows.
const std::size_t MAX_STELLEN = 15;
const int FEHLER_STELLIGKEIT = 6;

const FormatMuster& zahlMuster(int art) {
    static const FormatMuster muster[2] = {FormatMuster(ZAHL_MUSTER_PUNKT), FormatMuster(ZAHL_MUSTER_KOMMA)};
    return muster[art];
}

const FormatMuster& plusMuster(int art) {
    static const FormatMuster muster[2] = {FormatMuster(ZAHL_MUSTER_MIT_PLUS_PUNKT),
                                           FormatMuster(ZAHL_MUSTER_MIT_PLUS_KOMMA)};
    return muster[art];
}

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
    if (geldBetrag_) {
        feldtyp = satz.nachkommastellen == 0 ? "GeldBetragOhneCent" : "GeldBetragMitCent";
    }
    const int32_t n = nachkommastellen_;
    const int32_t m = maxNachkommastellen_;
    const bool genau = n > 0 && (m == n || m == -1);
    for (int art = 0; art < 2; ++art) {
        const std::string trenner = DarstellungsKonverter::getDezimalTrennerMuster(art);
        if (genau) {
            genaueNachkommastellen_[art] = FormatMuster("[-]?[0-9]+" + trenner + "[0-9]{" + anzahl(n) + "}");
        }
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
    if (m > 0 && n == -1) {
        nachkommastellen_ = 0;
    }
    if (vorkommastellen_ > 0) {
        vorkommaMuster_ = FormatMuster("[-]?[0-9]{1," + anzahl(vorkommastellen_) + "}");
    }
    if (genau) {
        nullen_ = std::string(static_cast<std::size_t>(n), '0');
    }
    if (!minimumText_.empty()) {
        minimum_ = RationalNumber(minimumText_);
    }
    if (!maximumText_.empty()) {
        maximum_ = RationalNumber(maximumText_);
    }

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

    if (plusMuster(art).passt(wert, kontext)) {
        return sendFormatError(kontext.getErgebnis(), K::zahlMitPlus, kontext.getIdentifier(),
                               getFehlertext(ZahlFehler::MIT_PLUS, kontext), kontext.isSilent());
    }
    if (!zahlMuster(art).passt(wert, kontext)) {
        return melde(ZahlFehler::UNGUELTIGE_ZEICHEN, K::zahlHatUngueltigeZeichen, kontext);
    }
    if (replaceCharsBy(wert, std::string("-") + trenner, "").size() > MAX_STELLEN) {
        const std::string vorlage = getFormalFehlertext(FEHLER_STELLIGKEIT, kontext.isPamo());
        return reportFormatError(K::stelligkeitZuLang,
                                 replaceAll(vorlage, "<maxLength>", anzahl(MAX_STELLEN)), kontext);
    }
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
    if (n > 0 && !mitTrenner) {
        return melde(ZahlFehler::OHNE_DEZIMALTRENNER, K::zahlOhneDezimalTrenner, kontext);
    }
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
    if (vorkommastellen_ >= 0 && !vorkommaMuster_.passt(wert.substr(0, wert.find(trenner)), kontext)) {
        return melde(ZahlFehler::ZUVIELE_VORKOMMASTELLEN, K::zahlZuvieleVorkommastellen, kontext);
    }
    if (istNull && !nullErlaubt_) {
        return melde(ZahlFehler::IST_NULL, K::zahlIstNull, kontext);
    }
    if (!fuehrendeNullen_) {
        const std::size_t i = !wert.empty() && (wert[0] == '+' || wert[0] == '-') ? 1 : 0;
        if (i + 1 < wert.size() && wert[i] == '0' && wert[i + 1] != trenner) {
            return melde(ZahlFehler::FUEHRENDE_NULLEN, K::zahlHatFuehrendeNullen, kontext);
        }
    }
    const auto laenge = static_cast<int64_t>(wert.size());
    if (minimumLaenge_ != -1 && laenge < minimumLaenge_) {
        return melde(ZahlFehler::ZU_KURZ, K::zahlZuKurz, kontext);
    }
    if (maximumLaenge_ != -1 && laenge > maximumLaenge_) {
        return melde(ZahlFehler::ZU_LANG, K::zahlZuLang, kontext);
    }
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
    const auto mitVorzeichen = [this](int ohne, int mit) { return vorzeichen_ ? mit : ohne; };
    if (!geldBetrag_) {
        switch (fehler) {
            case ZahlFehler::UNGUELTIGE_ZEICHEN:
            case ZahlFehler::OHNE_DEZIMALTRENNER:
            case ZahlFehler::FALSCHE_NACHKOMMASTELLEN:
                if (n == 0 && (m == -1 || m == 0)) {
                    return 1;
                }
                if (m > 0 && m != n) {
                    return 4;
                }
                if (n > 0 && (m == n || m == -1)) {
                    return mitVorzeichen(2, 3);
                }
                return 5;
            case ZahlFehler::ZU_LANG:
                return 19;
            case ZahlFehler::MIT_VORZEICHEN:
                return 7;
            case ZahlFehler::MIT_PLUS:
                return mitVorzeichen(7, 8);
            case ZahlFehler::IST_NULL:
                return mitVorzeichen(15, 16);
            case ZahlFehler::FUEHRENDE_NULLEN:
                return 17;
            case ZahlFehler::HAT_DEZIMALTRENNER:
                return 9;
            case ZahlFehler::ZUVIELE_VORKOMMASTELLEN:
                return n == 0 && m < 1 ? mitVorzeichen(13, 14) : mitVorzeichen(11, 12);
            case ZahlFehler::NULL_MIT_VORZEICHEN:
                return 10;
            case ZahlFehler::ZU_KURZ:
                return 18;
            case ZahlFehler::ZU_KLEIN:
                return 20;
            case ZahlFehler::ZU_GROSS:
                return 21;
        }
        return 5;
    }
    if (n == 2) {
        switch (fehler) {
            case ZahlFehler::UNGUELTIGE_ZEICHEN:
            case ZahlFehler::OHNE_DEZIMALTRENNER:
            case ZahlFehler::FALSCHE_NACHKOMMASTELLEN:
                return mitVorzeichen(34, 35);
            case ZahlFehler::ZU_LANG:
                return 43;
            case ZahlFehler::MIT_VORZEICHEN:
                return 36;
            case ZahlFehler::MIT_PLUS:
                return mitVorzeichen(36, 37);
            case ZahlFehler::IST_NULL:
                return mitVorzeichen(15, 16);
            case ZahlFehler::FUEHRENDE_NULLEN:
                return 41;
            case ZahlFehler::HAT_DEZIMALTRENNER:
                return 34;
            case ZahlFehler::ZUVIELE_VORKOMMASTELLEN:
                return mitVorzeichen(39, 40);
            case ZahlFehler::NULL_MIT_VORZEICHEN:
                return 38;
            case ZahlFehler::ZU_KURZ:
                return 42;
            case ZahlFehler::ZU_KLEIN:
                return 44;
            case ZahlFehler::ZU_GROSS:
                return 45;
        }
        return 34;
    }
    switch (fehler) {
        case ZahlFehler::UNGUELTIGE_ZEICHEN:
        case ZahlFehler::OHNE_DEZIMALTRENNER:
        case ZahlFehler::FALSCHE_NACHKOMMASTELLEN:
        case ZahlFehler::HAT_DEZIMALTRENNER:
            return mitVorzeichen(22, 23);
        case ZahlFehler::ZU_LANG:
            return 31;
        case ZahlFehler::MIT_VORZEICHEN:
            return 24;
        case ZahlFehler::MIT_PLUS:
            return mitVorzeichen(24, 25);
        case ZahlFehler::IST_NULL:
            return mitVorzeichen(15, 16);
        case ZahlFehler::FUEHRENDE_NULLEN:
            return 29;
        case ZahlFehler::ZUVIELE_VORKOMMASTELLEN:
            return mitVorzeichen(27, 28);
        case ZahlFehler::NULL_MIT_VORZEICHEN:
            return 26;
        case ZahlFehler::ZU_KURZ:
            return 30;
        case ZahlFehler::ZU_KLEIN:
            return 32;
        case ZahlFehler::ZU_GROSS:
            return 33;
    }
    return mitVorzeichen(22, 23);
}

std::string FormatDefinitionZahl::getFehlertext(ZahlFehler fehler, const FormatCheckContext& kontext) const {
    const char trenner = kontext.getDarstellungsKonverter().getDezimalTrenner();
    const std::string trennerText(1, trenner);
    const auto mitTrenner = [&](const std::string& wert) {
        return trenner == '.' ? wert : replaceChar(wert, '.', trenner);
    };
    std::string text = getFormalFehlertext(fehlerId(fehler), kontext.isPamo());
    text = replaceAll(text, "<decimalSeparator>", trennerText);
    text = replaceAll(text, "<decimalSeparatorInvalid>", trenner == '.' ? "Kommata" : "Punkte");
    text = replaceAll(text, "<zeros>", nullen_);
    text = replaceAll(text, "<numberOfDecimalPlaces>", anzahl(nachkommastellen_));
    text = replaceAll(text, "<maxNumberOfDecimalPlaces>", anzahl(maxNachkommastellen_));
    text = replaceAll(text, "<numberOfDigitsBeforeDecimalPoint>", anzahl(vorkommastellen_));
    text = replaceAll(text, "<minLength>", anzahl(minimumLaenge_));
    text = replaceAll(text, "<maxLength>", anzahl(maximumLaenge_));
    text = replaceAll(text, "<minValue>", mitTrenner(minimumText_));
    text = replaceAll(text, "<maxValue>", mitTrenner(maximumText_));
    return replaceFieldName(text, kontext);
}

const boost::any& FormatDefinitionZahl::getProperty(const std::string& key) const {
    return eigenschaften_.get(key);
}

std::string FormatDefinitionZahl::getFormatText(const IMetaDataValidierung* meta,
                                                const DarstellungsInformation& info) const {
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
    if (x < y) {
        return -1;
    }
    return y < x ? 1 : 0;
}

}  // namespace sarvekrules_42_0
