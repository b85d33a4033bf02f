#include "rules/takeover/RegelUebernahme.h"

#include <map>
#include <memory>
#include <stdexcept>
#include <string>

#include "rules/check/ValidierungsModus.h"
#include "rules/interfaces/IDaten.h"
#include "rules/interfaces/IErgebnis.h"
#include "rules/interfaces/ILogger.h"
#include "rules/interfaces/IMetaDatenartVZApp.h"
#include "rules/interfaces/MetaEigenschaftsTypen.h"
#include "rules/meta/FehlerhafteCodeerzeugung.h"
#include "rules/meta/IdentifierOrdnung.h"
#include "rules/meta/PamoErgebnisImpl.h"
#include "rules/meta/PamoLoggerImpl.h"
#include "rules/meta/RtExternalIdentifier.h"
#include "rules/takeover/AuftragsAufloesung.h"
#include "rules/takeover/Eingabedaten.h"
#include "rules/takeover/IZuordnungsQuelle.h"
#include "rules/takeover/IZuordnungsValidator.h"
#include "rules/takeover/ZeigerParameter.h"
#include "rules/takeover/ZuordnungsAntwort.h"
#include "rules/takeover/ZuordnungsRegel.h"

namespace sarvekrules_42_0 {

namespace {

using Felder = std::map<RtInternalIdentifier, std::string>;
using ParameterFelder = std::map<const IIdentifier*, std::string>;

const char* const ERSTER_LEER =
    "Der erste zusaetzlich zum Schluessel uebergebene Parameter muss die Quellfelder enthalten und darf nicht "
    "empty sein.";
const char* const ZWEITER_KEIN_ERGEBNIS =
    "Der zweite zusaetzlich zum Schluessel uebergebene Parameter muss eine Instanz von IErgebnis enthalten und "
    "darf nicht null sein.";
const char* const ZWEITER_LEER =
    "Der zweite zusaetzlich zum Schluessel uebergebene Parameter muss die Zielfelder enthalten und darf nicht "
    "empty sein.";
const char* const KEINE_FELDER =
    "Die zusaetzlich zum Schluessel uebergebenen Parameter muessen vom Typ std::map<PIIdentifier, std::string> "
    "sein.";

// Nothing is ever put into it.
const std::map<std::string, const void*> leereZusatzObjekte;

// Equal name, art and indices are one occurrence.
struct NachWert {
    bool operator()(const IIdentifier* a, const IIdentifier* b) const { return NachNameArtIndizes()(*a, *b); }
};

void pruefeAnzahl(bool passt, const char* meldung) {
    if (!passt) {
        throw std::runtime_error(meldung);
    }
}

const IZuordnungsValidator& validator(const IZuordnungsQuelle& quelle) {
    const IZuordnungsValidator* v = quelle.getValidator();
    if (v == nullptr) {
        throw fehlerhafteCodeerzeugung("die Uebernahmequelle hat keinen Validator");
    }
    return *v;
}

const IMetaDatenartVZApp& quellMetaDaten(const IZuordnungsQuelle& quelle) {
    const IMetaDatenartVZApp* meta = quelle.getMetaDatenart();
    if (meta == nullptr) {
        throw fehlerhafteCodeerzeugung("die Uebernahmequelle hat kein Metamodell");
    }
    return *meta;
}

std::vector<const ZuordnungsRegel*> regeln(const IZuordnungsQuelle& quelle) {
    std::vector<const ZuordnungsRegel*> liste;
    quelle.getZuordnungsRegeln(liste);
    for (const ZuordnungsRegel* regel : liste) {
        if (regel == nullptr) {
            throw fehlerhafteCodeerzeugung("die Uebernahmequelle liefert eine leere Zuordnungsregel");
        }
    }
    return liste;
}

// The rule reads a field of one of these names.
bool wirdAngewendet(const ZuordnungsRegel& regel, const std::set<std::string>& namen) {
    for (const auto& gruppe : regel.quellReferenzen) {
        for (const IIdentifier* id : gruppe) {
            if (namen.count(id->getName()) != 0) {
                return true;
            }
        }
    }
    return false;
}

std::set<std::string> feldNamen(const IDaten& daten) {
    std::set<std::string> namen;
    const std::unique_ptr<IDatenIterator> it(daten.createIterator());
    for (; it->isValid(); it->next()) {
        namen.insert(it->getIdentifier()->getName());
    }
    return namen;
}

// The first entry of equal occurrences stays.
Felder alsFelder(const boost::any& parameter) {
    const auto* felder = boost::any_cast<ParameterFelder>(&parameter);
    if (felder == nullptr) {
        throw std::runtime_error(KEINE_FELDER);
    }
    Felder ergebnis;
    for (const auto& [id, wert] : *felder) {
        if (id == nullptr) {
            throw std::runtime_error(PARAMETER_NICHT_NULL);
        }
        ergebnis.emplace(RtInternalIdentifier(id->getName(), id->getIndexListe(), id->getArt()), wert);
    }
    return ergebnis;
}

}  // namespace

bool zuordnungBenoetigteZielFelder(const IZuordnungsQuelle* quelle, const std::vector<boost::any>& params,
                                   std::set<const IIdentifier*>& zielFelder) {
    pruefeAnzahl(params.size() == 2 || params.size() == 3,
                 "Anzahl der zusaetzlich zum Schluessel uebergebenen Parameter muss zwei oder drei sein.");
    pruefeAnzahl(!params[0].empty(), ERSTER_LEER);
    pruefeAnzahl(!params[1].empty(), ZWEITER_KEIN_ERGEBNIS);
    auto* daten = zeigerParameter<IDaten*>(
        params[0], "Der erste zusaetzlich zum Schluessel uebergebene Parameter muss vom Typ IDaten* sein.",
        ERSTER_LEER);
    auto* ergebnis = zeigerParameter<IErgebnis*>(
        params[1],
        "Der zweite zusaetzlich zum Schluessel uebergebene Parameter muss vom Typ IErgebnis* sein.",
        ZWEITER_KEIN_ERGEBNIS);
    const ILogger* logger = nullptr;
    if (params.size() == 3) {
        logger = zeigerParameter<const ILogger*>(
            params[2],
            "Der dritte zusaetzlich zum Schluessel uebergebene Parameter muss vom Typ const ILogger* sein.",
            nullptr);
    }
    PamoErgebnisImpl pamoErgebnis(ergebnis);
    PamoLoggerImpl pamoLogger(const_cast<ILogger*>(logger));
    validator(*quelle).pruefe(daten, leereZusatzObjekte, &pamoErgebnis, ValidierungsModus::getStandard(),
                              &pamoLogger);
    if (pamoErgebnis.getAnzahl(1) > 0) {
        return true;
    }
    const std::set<std::string> namen = feldNamen(*daten);
    std::set<const IIdentifier*, NachWert> vorhanden(zielFelder.begin(), zielFelder.end());
    bool angewendet = false;
    for (const ZuordnungsRegel* regel : regeln(*quelle)) {
        if (!wirdAngewendet(*regel, namen)) {
            continue;
        }
        angewendet = true;
        for (const auto* liste : {&regel->benoetigteZielFelder, &regel->weitereBenoetigteZielFelder}) {
            for (const IIdentifier* id : *liste) {
                if (vorhanden.insert(id).second) {
                    zielFelder.insert(id);
                }
            }
        }
    }
    return angewendet;
}

boost::any zuordnungEinfuelldaten(const IZuordnungsQuelle* quelle, const std::vector<boost::any>& params) {
    pruefeAnzahl(params.size() == 2,
                 "Anzahl der zusaetzlich zum Schluessel uebergebenen Parameter muss 2 sein");
    pruefeAnzahl(!params[0].empty(), ERSTER_LEER);
    pruefeAnzahl(!params[1].empty(), ZWEITER_LEER);
    const Felder quellfelder = alsFelder(params[0]);
    const Felder zielfelder = alsFelder(params[1]);
    const IMetaDatenartVZApp& quellMeta = quellMetaDaten(*quelle);
    pruefeEingabedaten(quellfelder, &quellMeta);
    const auto* zielMeta =
        liesEigenschaftFallsGesetzt<MetaDatenartVZAppTypen::ZielDatenart>(quellMeta, "ZielDatenart");
    if (zielMeta == nullptr || *zielMeta == nullptr) {
        throw fehlerhafteCodeerzeugung("die Quelldatenart hat keine Zieldatenart");
    }
    pruefeEingabedaten(zielfelder, *zielMeta);
    std::set<std::string> namen;
    for (const auto& eintrag : quellfelder) {
        namen.insert(eintrag.first.getName());
    }
    EigeneEinheiten einheiten;
    for (const ZuordnungsRegel* regel : regeln(*quelle)) {
        if (!wirdAngewendet(*regel, namen)) {
            continue;
        }
        const auto auftraege = regel->erzeugeAuftraege(quellfelder, zielfelder, quelle);
        if (auftraege == nullptr) {
            continue;
        }
        std::vector<std::unique_ptr<const IMetaZuordnung>> einheit;
        loeseAuftraegeAuf(*auftraege, quellfelder, zielfelder, einheit);
        if (!einheit.empty()) {
            einheiten.push_back(std::move(einheit));
        }
    }
    return alsAntwort(einheiten);
}

}  // namespace sarvekrules_42_0
