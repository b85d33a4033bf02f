#include "rules/formats/FormatDefinitionString.h"

#include <algorithm>
#include <locale>
#include <stdexcept>

#include "rules/base/FormaleFehlerKeys.h"
#include "rules/base/TextHelper.h"
#include "rules/base/Utf8Text.h"
#include "rules/base/ZahlText.h"
#include "rules/formats/FormatCheckContext.h"
#include "rules/formats/FormatFehler.h"
#include "rules/formats/FormatSatzText.h"
#include "rules/formats/TextVergleich.h"
#include "rules/values/DarstellungsKonverter.h"

namespace sarvekrules_42_0 {

namespace {

const char STRING[] = "String";
const char ENUMERATION[] = "Enumeration";
const char OFFENE_ENUMERATION[] = "NichtAbgeschlosseneEnumeration";

const int FEHLER_ZU_KURZ = 46;
const int FEHLER_ZU_LANG = 47;
const int FEHLER_ZEILENUMBRUCH = 48;
const int FEHLER_UNGUELTIGER_WERT = 86;

const std::vector<std::string>& spalte(const Tabelle& tabelle, const std::string& name) {
    const auto it = tabelle.find(name);
    if (it == tabelle.end()) {
        throw std::out_of_range("invalid map<K, T> key");
    }
    return it->second;
}

}  // namespace

FormatDefinitionString::FormatDefinitionString(const StringFormatSatz& satz) : feldtyp_(STRING) {
    setzeLaengen(satz.minimumLaenge, satz.maximumLaenge, satz.minLaenge, satz.maxLaenge);
    const std::string muster = satzText(satz.muster);
    if (!muster.empty()) {
        muster_.emplace(muster);
        eigenschaften_.setze("Muster", muster);
    }
    fehlertext_ = satzText(satz.fehlertext);
    if (!fehlertext_.empty()) {
        eigenschaften_.setze("Fehlertext", fehlertext_);
    }
    zeilenumbruch_ = satz.zeilenumbruch;
    eigenschaften_.setze("Zeilenumbruch", zeilenumbruch_);
    ohneKonvertierung_ = satz.noValueValidation;
    eigenschaften_.setze("NoValueValidation", ohneKonvertierung_);
}

FormatDefinitionString::FormatDefinitionString(const EnumerationFormatSatz& satz) : feldtyp_(ENUMERATION) {
    setzeLaengen(-1, -1, -1, -1);
    fehlertext_ = satzText(satz.fehlertext);
    if (!fehlertext_.empty()) {
        eigenschaften_.setze("Fehlertext", fehlertext_);
    }
    werte_ = satzListe(satz.werte);
    erlaubteWerte_.insert(werte_.begin(), werte_.end());
    eigenschaften_.setze("EnumerationWerte", werte_);
    if (satz.oberflaechenwerte != nullptr) {
        oberflaechenwerte_ = satzListe(satz.oberflaechenwerte);
        eigenschaften_.setze("EnumerationOberflaechenwerte", oberflaechenwerte_);
        paareWerte(werte_, oberflaechenwerte_);
    }
    if (satz.kategorien != nullptr) {
        const std::vector<std::string> kategorien = satzListe(satz.kategorien);
        const std::vector<std::string> zellen = satzListe(satz.kategorieWerte);
        for (std::size_t i = 0; i < werte_.size(); ++i) {
            for (std::size_t j = 0; j < kategorien.size(); ++j) {
                kategorieZellen_[werte_[i]].emplace(kategorien[j], zellen.at(i * kategorien.size() + j));
            }
        }
        eigenschaften_.setze("EnumerationCategoryValues", kategorieZellen_);
    }
    const std::string sValue = satzText(satz.sValue);
    if (!sValue.empty()) {
        eigenschaften_.setze("SValue", sValue);
    }
    eigenschaften_.setze("NoValueValidation", false);
}

FormatDefinitionString::FormatDefinitionString(const OffeneEnumerationFormatSatz& satz)
    : feldtyp_(OFFENE_ENUMERATION) {
    setzeLaengen(-1, satz.maximumLaenge, -1, satz.maximumLaenge);
    werte_ = satzListe(satz.werte);
    eigenschaften_.setze("EnumerationWerte", werte_);
    eigenschaften_.setze("NoValueValidation", false);
}

FormatDefinitionString::FormatDefinitionString(const TabellenEnumerationFormatSatz& satz,
                                               const ITableCache& cache)
    : feldtyp_(ENUMERATION) {
    setzeLaengen(1, -1, -1, -1);
    fehlertext_ = satzText(satz.fehlertext);
    eigenschaften_.setze("Fehlertext", fehlertext_);
    eigenschaften_.setze("Muster", std::string());
    eigenschaften_.setze("Zeilenumbruch", false);
    eigenschaften_.setze("NoValueValidation", false);

    tabelle_ = &cache.getTabelle(satzText(satz.tabelle));
    schluesselSpalte_ = satzText(satz.schluesselSpalte);
    kategorieSpalten_ = satzListe(satz.kategorieSpalten);
    const std::string anzeige = schluesselSpalte_ + "_Display";
    anzeigeSpalte_ = tabelle_->count(anzeige) != 0 ? anzeige : schluesselSpalte_;

    const std::vector<std::string>& codes = spalte(*tabelle_, schluesselSpalte_);
    for (std::size_t i = 0; i < codes.size(); ++i) {
        Zeile zeile;
        for (const auto& [name, zellen] : *tabelle_) {
            if (startsWith(name, schluesselSpalte_)) {
                zeile[name] = zellen.at(i);
            }
        }
        std::vector<std::string> kategorieWerte;
        for (const std::string& name : kategorieSpalten_) {
            kategorieWerte.push_back(spalte(*tabelle_, name).at(i));
        }
        kategorieZeilen_[kategorieWerte].push_back(std::move(zeile));
    }
    for (const std::string& code : codes) {
        if (erlaubteWerte_.insert(code).second) {
            werte_.push_back(code);
        }
    }
    eigenschaften_.setze("EnumerationWerte", werte_);

    if (anzeigeSpalte_ != schluesselSpalte_) {
        const std::vector<std::string>& texte = spalte(*tabelle_, anzeigeSpalte_);
        if (texte.size() != codes.size()) {
            throw std::invalid_argument("Inconsistent table for columns " + schluesselSpalte_ + " and " +
                                        anzeigeSpalte_);
        }
        paareWerte(codes, texte);
        std::set<std::string> gesehen;
        for (const std::string& text : texte) {
            if (gesehen.insert(text).second) {
                oberflaechenwerte_.push_back(text);
            }
        }
        eigenschaften_.setze("EnumerationOberflaechenwerte", oberflaechenwerte_);
    }
}

void FormatDefinitionString::setzeLaengen(int32_t minimum, int32_t maximum, int32_t minLaenge,
                                          int32_t maxLaenge) {
    minimumLaenge_ = minimum;
    maximumLaenge_ = maximum;
    minLaenge_ = minLaenge;
    maxLaenge_ = maxLaenge;
    // Callers read both lengths as int; "none" reads as the least length 1.
    eigenschaften_.setze("MinLaenge", static_cast<int>(minimum == -1 ? 1 : minimum));
    eigenschaften_.setze("MaxLaenge", static_cast<int>(maximum));
    eigenschaften_.setze("Feldtyp", feldtyp_);
}

// The first pair of a repeated code or display text stays.
void FormatDefinitionString::paareWerte(const std::vector<std::string>& codes,
                                        const std::vector<std::string>& texte) {
    const std::size_t n = std::min(codes.size(), texte.size());
    for (std::size_t i = 0; i < n; ++i) {
        internZuDarstellung_.emplace(codes[i], texte[i]);
        darstellungZuIntern_.emplace(texte[i], codes[i]);
    }
}

bool FormatDefinitionString::isOffen() const {
    return feldtyp_ == OFFENE_ENUMERATION;
}

int FormatDefinitionString::checkValue(const FormatCheckContext& kontext, const IMetaDataValidierung*) const {
    const std::string& wert = kontext.getWert();
    if (muster_) {
        if (!muster_->passt(wert, kontext)) {
            return reportFormatError(FormaleFehlerKeys::stringFalschesMuster,
                                     fillFieldErrorText(fehlertext_, kontext), kontext);
        }
    } else if (!erlaubteWerte_.empty() && !isOffen()) {
        const int ergebnis = pruefeListe(kontext);
        if (ergebnis != 0) {
            return ergebnis;
        }
    }
    const bool pamo = kontext.isPamo();
    if (!zeilenumbruch_ && wert.find_first_of("\r\n") != std::string::npos) {
        return reportFormatError(FormaleFehlerKeys::stringMitNewline,
                                 getFormalFehlertext(FEHLER_ZEILENUMBRUCH, pamo), kontext);
    }
    const std::size_t laenge = utf8Length(wert);
    if (minimumLaenge_ > 0 && laenge < static_cast<std::size_t>(minimumLaenge_)) {
        return reportFormatError(
            FormaleFehlerKeys::stringZuKurz,
            replaceAll(getFormalFehlertext(FEHLER_ZU_KURZ, pamo), "<minLength>", toString(minimumLaenge_)),
            kontext);
    }
    if (maximumLaenge_ > 0 && laenge > static_cast<std::size_t>(maximumLaenge_)) {
        return reportFormatError(
            FormaleFehlerKeys::stringZuLang,
            replaceAll(getFormalFehlertext(FEHLER_ZU_LANG, pamo), "<maxLength>", toString(maximumLaenge_)),
            kontext);
    }
    return 0;
}

// With converted enumerations the user writes display texts, else codes.
int FormatDefinitionString::pruefeListe(const FormatCheckContext& kontext) const {
    const std::string& wert = kontext.getWert();
    const bool anzeige =
        kontext.getDarstellungsKonverter().isKonvertiereEnumerationen() && !internZuDarstellung_.empty();
    const bool erlaubt = anzeige ? enthaeltWert(oberflaechenwerte_, wert) : erlaubteWerte_.count(wert) != 0;
    if (erlaubt) {
        return 0;
    }
    return reportFormatError(FormaleFehlerKeys::stringFalschesMuster,
                             fillFieldErrorText(getFehlertext(kontext.isPamo()), kontext), kontext);
}

const boost::any& FormatDefinitionString::getProperty(const std::string& key) const {
    return eigenschaften_.get(key);
}

std::string FormatDefinitionString::convertValue(const std::string& value,
                                                 const DarstellungsKonverter& konverter, bool toDisplay,
                                                 const IDefdatenSteuernummer*) const {
    if (internZuDarstellung_.empty() || !konverter.isKonvertiereEnumerationen()) {
        return value;
    }
    const auto& abbildung = toDisplay ? internZuDarstellung_ : darstellungZuIntern_;
    const auto it = abbildung.find(value);
    return it != abbildung.end() ? it->second : value;
}

int FormatDefinitionString::compareValues(const std::string& a, const std::string& b) const {
    if (getProperty("EnumerationWerte").empty() || isOffen() || werte_.empty()) {
        return vergleicheOhneGross(a, b);
    }
    const auto position = [this](const std::string& wert) {
        const int index = indexOf(werte_, wert);
        return index < 0 ? static_cast<long>(werte_.size()) : static_cast<long>(index);
    };
    const long differenz = position(a) - position(b);
    return differenz < 0 ? -1 : (differenz > 0 ? 1 : 0);
}

std::string FormatDefinitionString::getFehlertext(bool pamo) const {
    return fehlertext_.empty() ? getFormalFehlertext(FEHLER_UNGUELTIGER_WERT, pamo) : fehlertext_;
}

bool FormatDefinitionString::enthaeltWert(const std::vector<std::string>& liste, const std::string& wert) {
    return std::find(liste.begin(), liste.end(), wert) != liste.end();
}

const std::string& FormatDefinitionString::getEnumerationTabellenWert(const std::string& wert,
                                                                      const std::string& spaltenName) const {
    if (tabelle_ == nullptr) {
        const auto code = kategorieZellen_.find(wert);
        if (code == kategorieZellen_.end()) {
            return leererText();
        }
        const auto zelle = code->second.find(spaltenName);
        return zelle != code->second.end() ? zelle->second : leererText();
    }
    const std::vector<std::string>& codes = tabelle_->at(schluesselSpalte_);
    const auto zeile = std::find(codes.begin(), codes.end(), wert);
    const auto attribut = tabelle_->find(schluesselSpalte_ + "." + spaltenName);
    if (zeile == codes.end() || attribut == tabelle_->end()) {
        return leererText();
    }
    const auto index = static_cast<std::size_t>(zeile - codes.begin());
    return index < attribut->second.size() ? attribut->second[index] : leererText();
}

const std::vector<FormatDefinitionString::Zeile>& FormatDefinitionString::getZeilenFuerKategorien(
    const std::vector<std::string>& kategorieWerte) const {
    static const std::vector<Zeile> keine;
    const auto it = kategorieZeilen_.find(kategorieWerte);
    return it != kategorieZeilen_.end() ? it->second : keine;
}

void FormatDefinitionString::getWerteFuerKategorien(std::set<std::string>& werte,
                                                    const std::vector<std::string>& kategorieWerte) const {
    for (const Zeile& zeile : getZeilenFuerKategorien(kategorieWerte)) {
        werte.insert(zeile.at(schluesselSpalte_));
    }
}

}  // namespace sarvekrules_42_0
