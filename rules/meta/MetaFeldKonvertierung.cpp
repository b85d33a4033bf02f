// The field's services that take arguments: validating a value, carrying it
// into another field, its value assignments, display lengths and the
// conversion between internal and display form. Each runs a formal check of
// one value in a throw-away environment of its own.
#include <cstdlib>

#include "rules/base/DarstellungsInformation.h"
#include "rules/base/LoggerImpl.h"
#include "rules/base/Utf8Text.h"
#include "rules/base/ValidationLogger.h"
#include "rules/formats/FormatCheckContext.h"
#include "rules/formats/FormatDefinitionDatum.h"
#include "rules/formats/FormatDefinitionDatumBereich.h"
#include "rules/formats/FormatDefinitionString.h"
#include "rules/interfaces/FormalUngueltigException.h"
#include "rules/interfaces/IMetaDataValidierung.h"
#include "rules/interfaces/MetaEigenschaftsTypen.h"
#include "rules/meta/DatenImpl.h"
#include "rules/meta/ErgebnisFacade.h"
#include "rules/meta/FehlerhafteCodeerzeugung.h"
#include "rules/meta/MetaDatenartVZApp.h"
#include "rules/meta/MetaFeld.h"
#include "rules/meta/RtExternalIdentifier.h"
#include "rules/values/DarstellungsKonverter.h"
#include "rules/values/KonvertierungsArt.h"
#include "rules/values/WertTransformation.h"

namespace sarvekrules_42_0 {

namespace {

using Typen = MetaFeldTypen;

// Raised by getWertParams both when fewer than five parameters arrive and when one of them holds
// another type than expected.
const char FALSCHE_TRANSFORMATIONS_PARAMETER[] =
    "Der zweite Parameter muss drei Referencen in der Reihenfolge [String, IMetaFeld, KonvertierungsInformation] "
    "beinhalten.";

// Identifier, empty data block, sink and silent logger of one check.
class PruefUmgebung {
public:
    PruefUmgebung(std::string feldname, int art) : feld(std::move(feldname), 1, 1, art) {}

    // Runs the format's check with this object's members as targets. The context gets only
    // pointers to them and lives just for this call. The result is the format's own code: the
    // callers here treat 1 as a failure and everything else as passed. meta is dereferenced and
    // must not be null.
    int pruefe(const IFormatDefinition& format, const std::string& wert,
               const DarstellungsKonverter& konverter, const IDefdatenSteuernummer* defdaten,
               const IMetaDataValidierung* meta) {
        const FormatCheckContext kontext(wert, &feld, &ergebnis, false, &konverter, defdaten,
                                         &validationLogger, &daten, meta->istQuelldatenart());
        return format.checkValue(kontext, meta);
    }
    // Gives the text of the first finding, as a copy because the list is local, or "" when none
    // was recorded.
    std::string ersterBefund() const {
        const std::vector<PruefErgebnis> befunde = ergebnis.getErgebnisse();
        return befunde.empty() ? std::string() : befunde.front().text;
    }

private:
    RtExternalIdentifier feld;
    DatenImpl daten;
    ErgebnisFacade ergebnis;
    // Must stay declared before validationLogger: members are built in declaration order, and
    // validationLogger receives this object's address.
    LoggerImpl logger;
    ValidationLogger validationLogger{&logger};
};

// Turns CR LF into LF by dropping the CR. A CR without a following LF is kept, so "a\r\nb" becomes
// "a\nb" and "\r\r\n" becomes "\r\n".
std::string ersetzeCrLf(const std::string& wert) {
    std::string ergebnis;
    ergebnis.reserve(wert.size());
    for (std::size_t i = 0; i < wert.size(); ++i) {
        if (wert[i] == '\r' && i + 1 < wert.size() && wert[i + 1] == '\n') {
            continue;
        }
        ergebnis += wert[i];
    }
    return ergebnis;
}

// Takes the general entity interface so that it serves this field as well as a target known only
// as IMetaFeld.
const std::string& pfadName(const IMetaEntity& feld) {
    return liesEigenschaft<Typen::PfadName>(feld, MetaFeld::KEY_PfadName);
}

// With start position 0, rfind can match only at the beginning, so the rest of the text is not
// searched.
bool beginntMit(const std::string& text, const char* anfang) {
    return text.rfind(anfang, 0) == 0;
}

}  // namespace

// Exact, case-sensitive comparison. The list has two effects: validiere skips these types when no
// data is given, and istGueltigFuerFeld accepts them without asking the target. A type added here
// changes both.
bool MetaFeld::benoetigtDefdatenSteuernummer(const std::string& typ) {
    return typ == "Steuernummer" || typ == "Laenderkuerzel" || typ == "Bundesfinanzamtsnummer" ||
           typ == "Bundessteuernummer";
}

// The year handed to each DarstellungsKonverter. A Datenart without a VZ counts as 2000; otherwise
// atoi reads the leading digits, so "2023" gives 2023 and a text without digits gives 0.
int MetaFeld::vzJahr() const {
    const boost::any& vz = datenart->getWert(MetaDatenartVZApp::KEY_VZ);
    return vz.empty() ? 2000 : std::atoi(boost::any_cast<const MetaDatenartVZAppTypen::VZ&>(vz).c_str());
}

char MetaFeld::dezimalTrenner() const {
    return boost::any_cast<Typen::DezimalTrenner>(getWert(KEY_DezimalTrenner));
}

// Answers the four kinds of key that take arguments and passes any other key to getWert, ignoring
// params. The casts need the exact stored type: a std::string must arrive as std::string, not as a
// char pointer.
boost::any MetaFeld::getWertParams(const std::string& key, const std::vector<boost::any>& params) const {
    if (key == KEY_WertZuordnung) {
        if (params.empty()) {
            throw fehlerhafteCodeerzeugung("WertZuordnung ohne Parameter");
        }
        return datenart->getWertZuordnung(pfadName(*this), boost::any_cast<const std::string&>(params[0]));
    }
    if (key == KEY_Validierung) {
        return validiere(params);
    }
    if (key == KEY_WertTransformation) {
        try {
            if (params.size() < 5) {
                // Thrown only to reach the second handler below, so that a wrong count and a wrong
                // type end in the same message.
                throw boost::bad_any_cast();
            }
            return transformiere(
                boost::any_cast<const std::string&>(params[0]), boost::any_cast<const IMetaFeld*>(params[1]),
                boost::any_cast<const std::string&>(params[2]),
                boost::any_cast<const std::string&>(params[3]), boost::any_cast<bool>(params[4]));
        } catch (const std::runtime_error&) {
            // Has to come before the std::exception handler, which would otherwise replace the
            // specific messages of transformiere with the parameter text. boost::bad_any_cast is
            // no runtime_error and so passes on to the next handler.
            throw;
        } catch (const std::exception&) {
            throw std::runtime_error(FALSCHE_TRANSFORMATIONS_PARAMETER);
        }
    }
    if (key == KEY_MaxLaenge || key == KEY_MinLaenge) {
        return laengeParams(key, params);
    }
    return getWert(key);
}

// Expects the value in params[0] and optionally the tax-number data in params[1]. The outcome is
// told by the type inside the result: bool true for a passed check, ValidType for a skipped one.
// An invalid value does not yield false but throws.
boost::any MetaFeld::validiere(const std::vector<boost::any>& params) const {
    if (params.empty()) {
        throw std::runtime_error(
            "Unerwarteter Fehler beim Aufruf des internen Schluessels MetaFeld::KEY_Validierung.");
    }
    // An absent parameter and a null pointer are treated alike. The pointer must be stored as
    // pointer to const, since any_cast does not add the const.
    const IDefdatenSteuernummer* defdaten =
        params.size() > 1 ? boost::any_cast<const IDefdatenSteuernummer*>(params[1]) : nullptr;
    const std::string& wert = boost::any_cast<const std::string&>(params[0]);
    if (defdaten == nullptr && benoetigtDefdatenSteuernummer(feldtyp())) {
        return VALID_TYPE_UEBERSPRUNGEN;
    }
    // The default DarstellungsInformation means the value is checked in its internal form.
    const DarstellungsKonverter konverter(dezimalTrenner(), DarstellungsInformation(), vzJahr());
    PruefUmgebung umgebung(pfadName(*this), 1);
    if (umgebung.pruefe(formatOderFehler(), wert, konverter, defdaten, datenart->getMetaDataValidierung()) ==
        1) {
        throw std::runtime_error("Der Wert '" + wert + "' ist fuer das Feld '" + pfadName(*this) +
                                 "' nicht gueltig.");
    }
    return true;
}

// Unlike validiere, it reports a finding as text instead of throwing, names the field by getName
// instead of its path, and does not skip the tax-number types when defdaten is null.
std::string MetaFeld::pruefeWert(const std::string& wert, const DarstellungsKonverter& konverter,
                                 const IDefdatenSteuernummer* defdaten) const {
    PruefUmgebung umgebung(getName(), -2);
    if (umgebung.pruefe(formatOderFehler(), wert, konverter, defdaten, datenart->getMetaDataValidierung()) ==
        1) {
        return umgebung.ersterBefund();
    }
    return std::string();
}

// Normalises line ends, checks the value in the form it arrives in, and only then converts it. A
// finding ends in FormalUngueltigException, so no unchecked result is returned.
std::string MetaFeld::konvertiere(const std::string& wert, const DarstellungsInformation* darstellung,
                                  bool nachAussen, const IDefdatenSteuernummer* defdaten) const {
    const IFormatDefinition& fmt = formatOderFehler();
    const auto* text = dynamic_cast<const FormatDefinitionString*>(&fmt);
    // Such text fields return the input untouched: neither the CR LF replacement nor the check
    // takes place.
    if (text != nullptr && text->isOhneKonvertierung()) {
        return wert;
    }
    const DarstellungsKonverter konverter(
        dezimalTrenner(), darstellung != nullptr ? *darstellung : DarstellungsInformation(), vzJahr());
    const std::string normalisiert = ersetzeCrLf(wert);
    std::string befund;
    std::string frueh;
    if (nachAussen) {
        // The input is in internal form, so it is checked as such.
        const DarstellungsKonverter intern(dezimalTrenner(), DarstellungsInformation(), vzJahr());
        befund = pruefeWert(normalisiert, intern, defdaten);
    } else {
        if (feldtyp() == "Steuernummer") {
            // A tax number is converted ahead of its check, so an exception from convertValue
            // surfaces before any finding. The result is held back until the check has passed.
            frueh = fmt.convertValue(normalisiert, konverter, false, defdaten);
        }
        befund = pruefeWert(normalisiert, konverter, defdaten);
    }
    if (!befund.empty()) {
        throw FormalUngueltigException(
            "Der Wert '" + normalisiert +
            "' ist mit der gegebenen Darstellungsinformation formal ungueltig: " + befund);
    }
    // Empty for the other types, for the outward direction and when the early conversion gave
    // nothing; those cases go through the conversion below.
    if (!frueh.empty()) {
        return frueh;
    }
    return fmt.convertValue(normalisiert, konverter, nachAussen, defdaten);
}

// Transforms the value by this field's type and then lets the target judge the result. The
// transformation and the kind are looked up outside the try, so their exceptions are not reported
// as a failed transformation.
std::string MetaFeld::transformiere(const std::string& wert, const IMetaFeld* ziel,
                                    const std::string& konvertierungsArt, const std::string& text,
                                    bool flag) const {
    if (ziel == nullptr) {
        throw fehlerhafteCodeerzeugung("WertTransformation ohne Zielfeld");
    }
    const WertTransformation& transformation = getWertTransformation(feldtyp());
    const KonvertierungsArt art = parseKonvertierungsArt(konvertierungsArt);
    std::string ergebnis;
    try {
        ergebnis = applyWertTransformation(transformation, wert, KonvertierungsInformation(art, text, flag),
                                           this, ziel);
    } catch (const std::exception&) {
        throw std::runtime_error("Der Wert '" + wert + "' kann nicht vom Quellfeld '" + pfadName(*this) +
                                 "' ins Zielfeld '" + pfadName(*ziel) + "' transformiert werden.");
    }
    // An empty result is refused even when the target would accept it.
    if (!istGueltigFuerFeld(ergebnis, ziel) || ergebnis.empty()) {
        throw std::runtime_error("Der Wert '" + ergebnis + "' ist fuer das Zielfeld '" + pfadName(*ziel) +
                                 "' nicht gueltig.");
    }
    return ergebnis;
}

// Asks the target through its parameterised KEY_Validierung and turns the exception into false.
// The type tested first is that of this source field, not of the target.
bool MetaFeld::istGueltigFuerFeld(const std::string& wert, const IMetaFeld* ziel) const {
    if (benoetigtDefdatenSteuernummer(feldtyp())) {
        return true;
    }
    try {
        // No tax-number data is passed, so a target of such a type answers with the skipped
        // result, which counts as valid here.
        ziel->getWertParams(KEY_Validierung, {boost::any(wert)});
        return true;
    } catch (const std::runtime_error&) {
        return false;
    }
}

// Accepts at most one parameter. Without one, the stored length is returned.
boost::any MetaFeld::laengeParams(const std::string& key, const std::vector<boost::any>& params) const {
    if (params.size() > 1) {
        throw std::runtime_error(
            "Anzahl der zusaetzlich zum Schluessel uebergebenen Parameter darf hoechstens 1 sein");
    }
    if (params.size() == 1) {
        const std::string& typ = feldtyp();
        // The prefixes cover "Datum" and "DatumBereich", "Ja" and "JaNein". For other types the
        // parameter is ignored and its type not checked.
        if (beginntMit(typ, "Datum") || beginntMit(typ, "Ja")) {
            try {
                return laengeMitDarstellung(boost::any_cast<const DarstellungsInformation&>(params[0]), key);
            } catch (const boost::bad_any_cast&) {
                throw std::runtime_error(
                    "Falscher Datentyp fuer Parameter (erwartet: DarstellungsInformation).");
            }
        }
    }
    return getWert(key);
}

// Branches on the field type. Whatever is not "Ja", "JaNein" or "DatumBereich" is taken as a date
// and needs a date format.
int MetaFeld::laengeMitDarstellung(const DarstellungsInformation& darstellung, const std::string& key) const {
    const DarstellungsKonverter konverter(dezimalTrenner(), darstellung, vzJahr());
    const bool maximum = key == KEY_MaxLaenge;
    const std::string& typ = feldtyp();
    // A display text "null" is not configured: the field's own text counts.
    const auto laenge = [this](const std::string& anzeige, const char* eigenerKey) {
        const std::string& text =
            anzeige != "null" ? anzeige : boost::any_cast<const std::string&>(getWert(eigenerKey));
        return static_cast<int>(utf8Length(text));
    };
    if (typ == "Ja") {
        if (konverter.getWertWahr() == "null") {
            return boost::any_cast<int>(getWert(key));
        }
        // Only one text can be displayed, so its length serves as both maximum and minimum.
        return static_cast<int>(utf8Length(konverter.getWertWahr()));
    }
    if (typ == "JaNein") {
        const int wahr = laenge(konverter.getWertWahr(), KEY_WertWahr);
        const int falsch = laenge(konverter.getWertFalsch(), KEY_WertFalsch);
        // With the texts "Ja" and "Nein" the lengths are 2 and 4, so the maximum is 4 and the
        // minimum 2.
        return maximum ? std::max(wahr, falsch) : std::min(wahr, falsch);
    }
    if (typ == "DatumBereich") {
        // The cast yields null for a missing format as well as for one of another class, so both
        // end in the exception.
        const auto* bereich = dynamic_cast<const FormatDefinitionDatumBereich*>(format.get());
        if (bereich == nullptr) {
            throw fehlerhafteCodeerzeugung("ein DatumBereich-Feld ohne Datumsbereichsformat");
        }
        const std::string& muster = bereich->getDateFormat();
        const std::string& trenner = bereich->getBereichParameterText();
        return maximum ? konverter.getDatumsFormatKennung(muster, trenner)
                       : konverter.getDatumBereichFormatKennung(muster, trenner);
    }
    const auto* datum = dynamic_cast<const FormatDefinitionDatum*>(format.get());
    if (datum == nullptr) {
        throw fehlerhafteCodeerzeugung("ein Datum-Feld ohne Datumsformat");
    }
    return maximum ? konverter.getDatumsFormatKennung(datum->getDateFormat())
                   : konverter.getDatumBereichFormatKennung(datum->getDateFormat());
}

}  // namespace sarvekrules_42_0
