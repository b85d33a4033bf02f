#include "framework/ResultDocument.h"

#include <algorithm>
#include <vector>

#include "framework/HostLogger.h"
#include "framework/SettingsKey.h"
#include "framework/XmlCharacterText.h"
#include "framework/XmlError.h"
#include "host/FactoryFunctions.h"
#include "utility/xml/XercesGuard.h"
#include "utility/xml/XmlQuery.h"
#include "utility/xml/XmlReadPass.h"
#include "utility/xml/XmlResultSet.h"
#include "utility/xml/XmlStreamWriter.h"

namespace xarc::zuv2 {

const char* const kErgebnisNamespace = "http://www.example.org/XarcXML/1.0/XarcBearbeiteVorgang";

namespace {

using util::xml::XmlQuery;
using util::xml::XmlResultSet;
using util::xml::XmlStreamWriter;

const char* const kReadFailedLog = "Fehler beim Einlesen des Ergebnis-XML-Dokuments";
const char* const kReadFailed = "Fehler beim Einlesen des XML-Dokuments";
constexpr int kDefaultLimit = 20;

// Sub-query positions of one record.
enum Feld : std::size_t {
    Nutzdatenticket,
    Feldidentifikator,
    Mehrfachzeilenindex,
    LfdNrVordruck,
    VordruckZeilennummer,
    SemantischerIndexName,
    SemantischerIndex,
    Untersachbereich,
    PrivateKennnummer,
    RegelName,
    FachlicheId,
    Text,
};

XmlQuery recordQuery(const char* element, const char* idElement) {
    XmlQuery record(std::string("/XarcBearbeiteVorgang[1]/") + element, XmlQuery::kUnlimited);
    for (const char* sub : {"Nutzdatenticket", "Feldidentifikator", "Mehrfachzeilenindex", "LfdNrVordruck",
                            "VordruckZeilennummer", "SemantischerIndex/@name", "SemantischerIndex",
                            "Untersachbereich", "PrivateKennnummer", "RegelName", idElement, "Text"}) {
        record.addSubQuery(XmlQuery(sub, XmlQuery::kUnlimited));
    }
    return record;
}

const XmlQuery& ergebnisQuery() {
    static const XmlQuery query = [] {
        XmlQuery root = XmlQuery::root();
        root.addSubQuery(recordQuery("FehlerRegelpruefung", "FachlicheFehlerId"));
        root.addSubQuery(recordQuery("Hinweis", "FachlicheHinweisId"));
        return root;
    }();
    return query;
}

ErgebnisEintrag toEintrag(const XmlResultSet& record) {
    ErgebnisEintrag e;
    e.nutzdatenticket = record.getValue(Nutzdatenticket);
    e.feldidentifikator = record.getValue(Feldidentifikator);
    e.mehrfachzeilenindex = record.getValue(Mehrfachzeilenindex);
    e.lfdNrVordruck = record.getValue(LfdNrVordruck);
    e.vordruckZeilennummer = record.getValue(VordruckZeilennummer);
    e.untersachbereich = record.getValue(Untersachbereich);
    e.privateKennnummer = record.getValue(PrivateKennnummer);
    e.regelName = record.getValue(RegelName);
    e.fachlicheId = record.getValue(FachlicheId);
    e.text = record.getValue(Text);
    std::vector<std::string> namen = record.getValues(SemantischerIndexName);
    std::vector<std::string> werte = record.getValues(SemantischerIndex);
    if (!namen.empty() && namen.size() == werte.size()) {
        for (std::size_t i = 0; i < namen.size(); ++i) {
            e.semantischeIndizes.emplace_back(std::move(namen[i]), std::move(werte[i]));
        }
    } else if (namen.empty() && werte.size() == 1) {
        e.semantischerIndex = std::move(werte.front());
    }
    return e;
}

struct Ausgabegrenzen {
    int maxFehler = kDefaultLimit;
    int maxHinweise = kDefaultLimit;
    bool benannt = false;
};

Ausgabegrenzen readAusgabegrenzen(plugin2::iface::IHostObject* hostObjekt) {
    Ausgabegrenzen grenzen;
    auto factory = plugin2::iface::factoryAs<plugin2::iface::SettingsFactory>(
        plugin2::iface::getFactoryFuncById(plugin2::iface::SettingsFactoryId));
    plugin2::iface::ISettingsObject* settings = factory != nullptr ? factory(hostObjekt) : nullptr;
    if (settings == nullptr) {
        return grenzen;
    }
    // The settings object stays the host's.
    int wert = 0;
    if (settings->getInt(SettingsKey::MaxFehlerAusgabe, wert) == 0 && wert >= 0) {
        grenzen.maxFehler = wert;
    }
    if (settings->getInt(SettingsKey::MaxHinweisAusgabe, wert) == 0 && wert >= 0) {
        grenzen.maxHinweise = wert;
    }
    bool benannt = false;
    if (settings->getBool(SettingsKey::BenannteSemantischeIndizes, benannt) == 0) {
        grenzen.benannt = benannt;
    }
    return grenzen;
}

std::size_t limited(std::size_t anzahl, int grenze) {
    return std::min(anzahl, static_cast<std::size_t>(grenze));
}

// A text that the next reader of the document would reject is written
// with replacement characters, and the log says where.
class XmlText {
public:
    const std::string& operator()(const char* element, const std::string& text) {
        if (isXmlCharacterText(text)) {
            return text;
        }
        logHost(LogLevel::Warning, "Ergebnis-XML-Dokument: Der Text des Elements ", element,
                " enthaelt ungueltige Zeichen; sie werden durch U+FFFD ersetzt");
        replaced_ = toXmlCharacterText(text);
        return replaced_;
    }

private:
    std::string replaced_;
};

void writeIfNotEmpty(XmlStreamWriter& writer, const char* element, const std::string& text) {
    if (!text.empty()) {
        XmlText xmlText;
        writer.writeTextElement(element, xmlText(element, text));
    }
}

void writeRecord(XmlStreamWriter& writer, const ErgebnisEintrag& e, bool benannt, bool fehler) {
    XmlText xmlText;
    writer.writeStartElement(fehler ? "FehlerRegelpruefung" : "Hinweis");
    if (fehler) {
        writer.writeTextElement("Nutzdatenticket", e.nutzdatenticket.empty()
                                                       ? std::string("-")
                                                       : xmlText("Nutzdatenticket", e.nutzdatenticket));
    } else {
        writeIfNotEmpty(writer, "Nutzdatenticket", e.nutzdatenticket);
    }
    writeIfNotEmpty(writer, "Feldidentifikator", e.feldidentifikator);
    writeIfNotEmpty(writer, "Mehrfachzeilenindex", e.mehrfachzeilenindex);
    writeIfNotEmpty(writer, "LfdNrVordruck", e.lfdNrVordruck);
    writeIfNotEmpty(writer, "VordruckZeilennummer", e.vordruckZeilennummer);
    if (benannt) {
        for (const auto& [name, wert] : e.semantischeIndizes) {
            writer.writeStartElement("SemantischerIndex");
            writer.writeAttribute("name", xmlText("SemantischerIndex", name));
            writer.writeCharacters(xmlText("SemantischerIndex", wert));
            writer.writeEndElement();
        }
    } else {
        writeIfNotEmpty(writer, "SemantischerIndex", e.semantischerIndex);
    }
    writeIfNotEmpty(writer, "Untersachbereich", e.untersachbereich);
    writeIfNotEmpty(writer, "PrivateKennnummer", e.privateKennnummer);
    writeIfNotEmpty(writer, "RegelName", e.regelName);
    writeIfNotEmpty(writer, fehler ? "FachlicheFehlerId" : "FachlicheHinweisId", e.fachlicheId);
    writeIfNotEmpty(writer, "Text", e.text);
    writer.writeEndElement();
}

}  // namespace

VerarbeitungsErgebnis readErgebnisXml(const std::string& resultXml) {
    VerarbeitungsErgebnis ergebnis;
    if (resultXml.empty()) {
        return ergebnis;
    }
    const util::xml::XercesGuard xerces;
    XmlResultSet result;
    util::xml::readXmlValues(result, resultXml.data(), resultXml.size(), ergebnisQuery(), std::string(),
                             nullptr, "UTF-8");
    if (result.hasError()) {
        logHost(LogLevel::Error, kReadFailedLog);
        throw XmlError(kReadFailed);
    }
    try {
        for (const XmlResultSet& record : result.getResultSets(0)) {
            ergebnis.addFehler(toEintrag(record));
        }
        for (const XmlResultSet& record : result.getResultSets(1)) {
            ergebnis.addHinweis(toEintrag(record));
        }
    } catch (const XmlResultSet::ParseException& e) {
        logHost(LogLevel::Error, kReadFailedLog, e.what(), e.getQueryPath());
        throw XmlError(kReadFailed);
    }
    return ergebnis;
}

std::string writeErgebnisXml(plugin2::iface::IHostObject* hostObjekt,
                             plugin2::iface::IControlData* controlData,
                             const VerarbeitungsErgebnis& ergebnis) {
    const Ausgabegrenzen grenzen = readAusgabegrenzen(hostObjekt);
    std::string text;
    XmlStreamWriter writer(&text, "UTF-8", true);
    writer.setDefaultNamespace(kErgebnisNamespace);
    writer.writeStartDocument();
    writer.writeStartElement("XarcBearbeiteVorgang");

    std::size_t fehler = 0;
    if (controlData->isFehlerAusgabe()) {
        fehler = limited(ergebnis.getAnzahlFehler(), grenzen.maxFehler);
        for (std::size_t i = 0; i < fehler; ++i) {
            writeFehlerRegelpruefung(writer, ergebnis.getFehler(i), grenzen.benannt);
        }
    }
    std::size_t hinweise = 0;
    if (controlData->isHinweisAusgabe()) {
        hinweise = limited(ergebnis.getAnzahlHinweise(), grenzen.maxHinweise);
        for (std::size_t i = 0; i < hinweise; ++i) {
            writeHinweis(writer, ergebnis.getHinweis(i), grenzen.benannt);
        }
    }
    if (fehler == 0 && hinweise == 0) {
        if (controlData->isErfolgMitDatenA() || controlData->isErfolgMitDatenB()) {
            writeErfolg(writer, ergebnis.getTelenummer(), ergebnis.getOrdnungsbegriff());
        } else {
            writeErfolg(writer, std::string(), std::string());
        }
    }
    writer.writeEndElement();
    writer.writeEndDocument();
    return text;
}

void writeFehlerRegelpruefung(XmlStreamWriter& writer, const ErgebnisEintrag& eintrag, bool benannt) {
    writeRecord(writer, eintrag, benannt, true);
}

void writeHinweis(XmlStreamWriter& writer, const ErgebnisEintrag& eintrag, bool benannt) {
    writeRecord(writer, eintrag, benannt, false);
}

void writeErfolg(XmlStreamWriter& writer, const std::string& telenummer, const std::string& ordnungsbegriff) {
    if (telenummer.empty() && ordnungsbegriff.empty()) {
        writer.writeEmptyElement("Erfolg");
        return;
    }
    writer.writeStartElement("Erfolg");
    writeIfNotEmpty(writer, "Telenummer", telenummer);
    writeIfNotEmpty(writer, "Ordnungsbegriff", ordnungsbegriff);
    writer.writeEndElement();
}

}  // namespace xarc::zuv2
