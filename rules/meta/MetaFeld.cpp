#include "rules/meta/MetaFeld.h"

#include <algorithm>

#include "rules/base/Utf8Text.h"
#include "rules/formats/FormatDefinitionFactory.h"
#include "rules/formats/FormatDefinitionString.h"
#include "rules/interfaces/IMetaDatenartVZApp.h"
#include "rules/interfaces/MetaEigenschaftsTypen.h"
#include "rules/meta/FehlerhafteCodeerzeugung.h"
#include "rules/meta/MetaDatenartVZApp.h"
#include "rules/meta/PfadHelfer.h"

namespace sarvekrules_42_0 {

namespace {

using Typen = MetaFeldTypen;

// The keys that the field's format answers; "Zusatzpruefung" is answered
// although the key table does not admit it.
const std::set<std::string>& formatSchluessel() {
    using K = MetaFeldSchluessel;
    static const std::set<std::string> schluessel = {K::KEY_MinLaenge,
                                                     K::KEY_MaxLaenge,
                                                     K::KEY_Feldtyp,
                                                     K::KEY_Muster,
                                                     K::KEY_Fehlertext,
                                                     K::KEY_Zeilenumbruch,
                                                     K::KEY_Nachkommastellen,
                                                     K::KEY_MaxNachkommastellen,
                                                     K::KEY_Vorzeichen,
                                                     K::KEY_Vorkommastellen,
                                                     K::KEY_NullErlaubt,
                                                     K::KEY_FuehrendeNullen,
                                                     K::KEY_Format,
                                                     K::KEY_Zusatzpruefung,
                                                     K::KEY_WertWahr,
                                                     K::KEY_WertFalsch,
                                                     K::KEY_EnumerationWerte,
                                                     K::KEY_EnumerationOberflaechenwerte,
                                                     K::KEY_TeilBekanntArt,
                                                     K::KEY_EnumerationCategoryValues,
                                                     K::KEY_NoValueValidation,
                                                     K::KEY_SValue};
    return schluessel;
}

Typen::Pflichtfeld indexListe(const uint32_t* werte, uint64_t anzahl, const char* was) {
    pflichtFeld(werte, anzahl, was);
    return Typen::Pflichtfeld(werte, werte + anzahl);
}

bool enthaeltNull(const std::vector<unsigned long>& liste) {
    return std::find(liste.begin(), liste.end(), 0UL) != liste.end();
}

const std::pair<std::string, std::string>& leererEintrag() {
    static const std::pair<std::string, std::string> leer;
    return leer;
}

const FormatDefinitionString* alsString(const IFormatDefinition& format) {
    return dynamic_cast<const FormatDefinitionString*>(&format);
}

}  // namespace

MetaFeld::MetaFeld(MetaDatenartVZApp* datenart, const FeldDeskriptor& rec)
    : MetaFeld(datenart, rec, erzeugeFormatDefinition(rec.formatArt, rec.formatSatz, datenart)) {}

MetaFeld::MetaFeld(MetaDatenartVZApp* datenart, const FeldDeskriptor& rec,
                   std::unique_ptr<IFormatDefinition> format)
    : datenart(datenart),
      format(std::move(format)),
      eigenschaften(SCHLUESSEL_TABELLE),
      anzahlSbKz(rec.anzahlSbKz),
      sbKzEintraege(pflichtFeld(rec.sbKz, rec.anzahlSbKz, "SbKz-Tabelle eines Feldes")) {
    const std::string pfad = pflichtText(rec.pfadName, "PfadName eines Feldes");
    const auto text = [](const char* wert) { return std::string(pflichtText(wert, "Text eines Feldes")); };
    eigenschaften.setWert(KEY_Name, Typen::Name(lastPathSegment(pfad)));
    eigenschaften.setWert(KEY_UniqueName, Typen::UniqueName(text(rec.uniqueName)));
    eigenschaften.setWert(KEY_PfadName, Typen::PfadName(pfad));
    eigenschaften.setWert(KEY_MaxZeile, Typen::MaxZeile(rec.maxZeile));
    eigenschaften.setWert(KEY_Pflichtfeld,
                          indexListe(rec.pflichtfeld, rec.anzahlPflichtfeld, "Pflichtfeldliste"));
    eigenschaften.setWert(
        KEY_VordruckPflichtfeld,
        indexListe(rec.vordruckPflichtfeld, rec.anzahlVordruckPflichtfeld, "VordruckPflichtfeldliste"));
    eigenschaften.setWert(KEY_Validierung, Typen::Validierung(rec.validierung));
    eigenschaften.setWert(KEY_FormatKennzeichen, Typen::FormatKennzeichen(text(rec.formatKennzeichen)));
    eigenschaften.setWert(KEY_EingefuegtKennzeichen,
                          Typen::EingefuegtKennzeichen(text(rec.eingefuegtKennzeichen)));
    eigenschaften.setWert(KEY_Sonderdruck, Typen::Sonderdruck(text(rec.sonderdruck)));
    eigenschaften.setWert(KEY_ErsteSeiteFeld, Typen::ErsteSeiteFeld(rec.ersteSeiteFeld));
    eigenschaften.setWert(KEY_VordruckZeilennummer,
                          Typen::VordruckZeilennummer(text(rec.vordruckZeilennummer)));
    eigenschaften.setWert(KEY_DruckText, Typen::DruckText(text(rec.druckText)));
    eigenschaften.setWert(KEY_OberflaechenText, Typen::OberflaechenText(text(rec.oberflaechenText)));
    eigenschaften.setWert(KEY_GlobalesFeld, Typen::GlobalesFeld(rec.globalesFeld));
    eigenschaften.setWert(KEY_TransientField, Typen::TransientField(rec.transientField));
    eigenschaften.setWert(KEY_ExplicitlyMandatory, Typen::ExplicitlyMandatory(rec.explicitlyMandatory));
    eigenschaften.setWert(KEY_IndexFieldRequired4SbKzQuery,
                          Typen::IndexFieldRequired4SbKzQuery(rec.indexFieldRequired4SbKzQuery != nullptr
                                                                  ? rec.indexFieldRequired4SbKzQuery
                                                                  : ""));
    eigenschaften.setWert(KEY_IndexField, Typen::IndexField(rec.indexField));
    eigenschaften.setWert(KEY_HierarchyLevel4UsbMapping,
                          Typen::HierarchyLevel4UsbMapping(rec.hierarchyLevel4UsbMapping));
    if (rec.sbKzRepetition1 != nullptr) {
        eigenschaften.setWert(
            KEY_SbKzRepetition1,
            Typen::SbKzRepetition1(rec.sbKzRepetition1, rec.sbKzRepetition1 + rec.anzahlSbKzRepetition1));
    }
}

MetaFeld::~MetaFeld() = default;

const std::set<std::string>& MetaFeld::getSchluessel() const {
    return eigenschaften.getSchluessel();
}

const std::string& MetaFeld::getName() const {
    return liesEigenschaft<Typen::Name>(eigenschaften, KEY_Name);
}

const boost::any& MetaFeld::getWert(const std::string& key) const {
    if (key == KEY_DezimalTrenner) {
        return datenart->getWert(MetaDatenartVZApp::KEY_Dezimaltrenner);
    }
    if (key == KEY_Name) {
        return name.get([this] { return boost::any(getName()); });
    }
    if (key == KEY_Pflichtfeld || key == KEY_VordruckPflichtfeld) {
        const LazyWert<boost::any>& flag = key == KEY_Pflichtfeld ? pflichtfeld : vordruckPflichtfeld;
        return flag.get([this, &key] {
            return boost::any(Typen::PflichtfeldAntwort(
                enthaeltNull(liesEigenschaft<Typen::Pflichtfeld>(eigenschaften, key))));
        });
    }
    if (key == KEY_IndexFieldRequired4SbKzQuery) {
        return sbKzIndexFeld.get([this] {
            const auto& indexName = liesEigenschaft<Typen::IndexFieldRequired4SbKzQuery>(
                eigenschaften, KEY_IndexFieldRequired4SbKzQuery);
            return boost::any(Typen::IndexFieldRequired4SbKzQueryAntwort(
                indexName.empty() ? nullptr : datenart->getMetaFeld(indexName)));
        });
    }
    if (formatSchluessel().count(key) != 0) {
        return formatWert(key);
    }
    return eigenschaften.getWert(key);
}

const IFormatDefinition& MetaFeld::formatOderFehler() const {
    if (format == nullptr) {
        throw fehlerhafteCodeerzeugung(
            "das Feld " + liesEigenschaft<Typen::PfadName>(eigenschaften, KEY_PfadName) + " hat kein Format");
    }
    return *format;
}

const std::string& MetaFeld::feldtyp() const {
    return boost::any_cast<const Typen::Feldtyp&>(formatOderFehler().getProperty(KEY_Feldtyp));
}

const boost::any& MetaFeld::formatWert(const std::string& key) const {
    const IFormatDefinition& fmt = formatOderFehler();
    const std::string& typ = feldtyp();
    const bool enumeration = typ == "Enumeration";
    if (key == KEY_EnumerationCategoryValues) {
        return enumerationKategorien.get([&] {
            return enumeration ? fmt.getProperty(key) : boost::any(Typen::EnumerationCategoryValues());
        });
    }
    if (key == KEY_Fehlertext && enumeration) {
        return enumerationFehlertext.get([&] {
            const FormatDefinitionString* text = alsString(fmt);
            if (text == nullptr) {
                throw fehlerhafteCodeerzeugung("eine Enumeration ohne Textformat");
            }
            return boost::any(Typen::Fehlertext(text->getFehlertext(false)));
        });
    }
    const bool laenge = key == KEY_MinLaenge || key == KEY_MaxLaenge;
    if (laenge && enumeration) {
        const auto& laengen = enumerationLaengen.get([&] {
            const auto& werte =
                boost::any_cast<const Typen::EnumerationWerte&>(fmt.getProperty(KEY_EnumerationWerte));
            if (werte.empty()) {
                throw fehlerhafteCodeerzeugung("eine Enumeration ohne Werte");
            }
            std::vector<int> laengen;
            for (const std::string& wert : werte) {
                laengen.push_back(static_cast<int>(utf8Length(wert)));
            }
            const auto [kleinste, groesste] = std::minmax_element(laengen.begin(), laengen.end());
            return std::make_pair(boost::any(Typen::MaxLaenge(*groesste)),
                                  boost::any(Typen::MinLaenge(*kleinste)));
        });
        return key == KEY_MaxLaenge ? laengen.first : laengen.second;
    }
    const FormatDefinitionString* text = alsString(fmt);
    if (laenge && typ == "String" && text != nullptr) {
        if (key == KEY_MinLaenge) {
            return stringMinLaenge.get([text] { return boost::any(Typen::MinLaenge(text->getMinLaenge())); });
        }
        return stringMaxLaenge.get([text] { return boost::any(Typen::MaxLaenge(text->getMaxLaenge())); });
    }
    return fmt.getProperty(key);
}

void MetaFeld::setzeMaxIndices(const IMetaDatenartVZApp* owner) {
    const std::string& pfad = liesEigenschaft<Typen::PfadName>(eigenschaften, KEY_PfadName);
    Typen::MaxIndices maxIndizes;
    for (std::size_t trenner = pfad.find('/', 1); trenner != std::string::npos;
         trenner = pfad.find('/', trenner + 1)) {
        const std::string praefix = pfad.substr(0, trenner);
        const auto* container = boost::any_cast<const IMetaContainer*>(
            owner->getWertParams(MetaDatenartVZApp::KEY_MetaContainer, {boost::any(praefix)}));
        if (container == nullptr) {
            throw fehlerhafteCodeerzeugung("der Pfad " + praefix + " des Feldes " + pfad +
                                           " ist kein Container");
        }
        if (const auto* maxIndex =
                liesEigenschaftFallsGesetzt<MetaContainerTypen::MaxIndex>(*container, "MaxIndex")) {
            maxIndizes.push_back(*maxIndex);
        }
    }
    maxIndizes.push_back(liesEigenschaft<Typen::MaxZeile>(eigenschaften, KEY_MaxZeile));
    eigenschaften.setWert(KEY_MaxIndices, maxIndizes);
    baueSbKzTabelle(maxIndizes);
}

void MetaFeld::baueSbKzTabelle(const Typen::MaxIndices& maxIndizes) {
    Typen::SbKz tabelle;
    for (uint64_t i = 0; i < anzahlSbKz; ++i) {
        const SbKzEintrag& eintrag = sbKzEintraege[i];
        std::vector<long> schluessel;
        std::size_t genommen = 0;
        for (long maximum : maxIndizes) {
            if (maximum <= 1) {
                schluessel.push_back(1);
                continue;
            }
            if (genommen == 5) {
                throw fehlerhafteCodeerzeugung("mehr als fuenf wiederholte Ebenen in der SbKz-Tabelle von " +
                                               getName());
            }
            schluessel.push_back(eintrag.indizes[genommen++]);
        }
        tabelle[schluessel] = {pflichtText(eintrag.text1, "SbKz-Text"),
                               pflichtText(eintrag.text2, "SbKz-Text")};
    }
    eigenschaften.setWert(KEY_SbKz, tabelle);
}

const IMetaContainer* MetaFeld::getHauptContainer() const {
    const std::string& pfad = liesEigenschaft<Typen::PfadName>(eigenschaften, KEY_PfadName);
    const std::string vordruck = pfad.substr(0, pfad.find('/', 1));
    if (vordruck.empty()) {
        return nullptr;
    }
    return boost::any_cast<const IMetaContainer*>(
        datenart->getWertParams(MetaDatenartVZApp::KEY_MetaContainer, {boost::any(vordruck)}));
}

const std::pair<std::string, std::string>& MetaFeld::getSbKzEintrag(const std::vector<int>& indizes,
                                                                    const std::string& indexWert) const {
    const auto* indexFeld = boost::any_cast<const IMetaFeld*>(getWert(KEY_IndexFieldRequired4SbKzQuery));
    const auto& maxIndizes = boost::any_cast<const Typen::MaxIndices&>(eigenschaften.getWert(KEY_MaxIndices));
    if (indizes.size() != maxIndizes.size()) {
        return leererEintrag();
    }
    for (std::size_t i = 0; i < indizes.size(); ++i) {
        if (indizes[i] < 1 || indizes[i] > maxIndizes[i]) {
            return leererEintrag();
        }
    }
    if (indexFeld == nullptr ? !indexWert.empty() : indexWert.empty()) {
        return leererEintrag();
    }
    if (indexFeld != nullptr) {
        const auto& werte = liesEigenschaft<Typen::EnumerationWerte>(*indexFeld, KEY_EnumerationWerte);
        if (std::find(werte.begin(), werte.end(), indexWert) == werte.end()) {
            return leererEintrag();
        }
    }
    const auto& tabelle = liesEigenschaft<Typen::SbKz>(eigenschaften, KEY_SbKz);
    if (tabelle.empty()) {
        return leererEintrag();
    }
    const auto eintrag = tabelle.find(sbKzSchluessel(indizes, indexWert, indexFeld));
    return eintrag != tabelle.end() ? eintrag->second : leererEintrag();
}

std::vector<long> MetaFeld::sbKzSchluessel(const std::vector<int>& indizes, const std::string& indexWert,
                                           const IMetaFeld* indexFeld) const {
    std::vector<long> schluessel(indizes.begin(), indizes.end());
    const auto setze = [&schluessel, this](long position, long wert) {
        if (position < 0 || position >= static_cast<long>(schluessel.size())) {
            throw fehlerhafteCodeerzeugung("die SbKz-Position " + std::to_string(position) + " von " +
                                           getName() + " liegt ausserhalb des Schluessels");
        }
        schluessel[static_cast<std::size_t>(position)] = wert;
    };
    if (indexFeld != nullptr) {
        const auto& werte = liesEigenschaft<Typen::EnumerationWerte>(*indexFeld, KEY_EnumerationWerte);
        const long position = std::find(werte.begin(), werte.end(), indexWert) - werte.begin();
        setze(anzahlPfadTrenner(liesEigenschaft<Typen::PfadName>(*indexFeld, KEY_PfadName)) - 2,
              position + 1);
    }
    if (const auto* wiederholung =
            liesEigenschaftFallsGesetzt<Typen::SbKzRepetition1>(eigenschaften, KEY_SbKzRepetition1)) {
        for (long position : *wiederholung) {
            setze(position, 1);
        }
    }
    return schluessel;
}

const std::string& MetaFeld::getSbKzText(const std::vector<int>& indizes,
                                         const std::string& indexWert) const {
    return getSbKzEintrag(indizes, indexWert).second;
}

}  // namespace sarvekrules_42_0
