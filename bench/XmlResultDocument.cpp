/*
 * Produces a synthetic result document and the query tree that reads it back. resultDocument lets
 * an XmlStreamWriter fill a string through writeResultDocument, which writes each record with
 * writeRecord. resultDocumentQuery repeats the element names by hand, so a name changed on one
 * side must be changed on the other or its values are no longer found.
 */
#include "XmlResultDocument.h"

namespace xarc::bench {

namespace {

// Derives the values from n, so the same counts give the same document. For n = 12 the ticket is
// T-12, the field 010012 and the id 10482; n % 10 limits the ids to ten different ones.
void writeRecord(util::xml::XmlStreamWriter& writer, const char* element, const char* idElement, int n) {
    const std::string number = std::to_string(n);
    writer.writeStartElement(element);
    writer.writeTextElement("Nutzdatenticket", "T-" + number);
    writer.writeTextElementIfNotEmpty("Feldidentifikator", "0100" + number);
    writer.writeTextElementIfNotEmpty("Mehrfachzeilenindex", "");
    writer.writeTextElementIfNotEmpty("LfdNrVordruck", "1");
    writer.writeStartElement("SemantischerIndex");
    // The attribute belongs to the start tag, so it has to come before the character data.
    writer.writeAttribute("name", "Kind");
    writer.writeCharacters(number);
    writer.writeEndElement();
    writer.writeTextElementIfNotEmpty("RegelName", "Regel_" + number);
    writer.writeTextElementIfNotEmpty(idElement, "1048" + std::to_string(n % 10));
    // The text holds a two-byte UTF-8 character as well as & and <, which XML requires to be
    // escaped in content.
    writer.writeTextElementIfNotEmpty(
        "Text", "Der Wert im Feld " + number + " ist ung\xC3\xBCltig & muss < 100 sein.");
    writer.writeEndElement();
}

}  // namespace

void writeResultDocument(util::xml::XmlStreamWriter& writer, int errors, int hints) {
    writer.setDefaultNamespace("http://www.example.org/XarcXML/1.0/XarcBearbeiteVorgang");
    writer.writeStartDocument();
    writer.writeStartElement("XarcBearbeiteVorgang");
    // Both loops count from 0, so an error and a hint can carry the same number and ticket.
    for (int i = 0; i < errors; ++i) {
        writeRecord(writer, "FehlerRegelpruefung", "FachlicheFehlerId", i);
    }
    for (int i = 0; i < hints; ++i) {
        writeRecord(writer, "Hinweis", "FachlicheHinweisId", i);
    }
    writer.writeEndElement();
    writer.writeEndDocument();
}

std::string resultDocument(int errors, int hints) {
    std::string text;
    util::xml::XmlStreamWriter writer(&text, "UTF-8", true);
    writeResultDocument(writer, errors, hints);
    return text;
}

util::xml::XmlQuery resultDocumentQuery() {
    using util::xml::XmlQuery;
    XmlQuery root = XmlQuery::root();
    for (const char* kind : {"FehlerRegelpruefung", "Hinweis"}) {
        XmlQuery record(std::string("/XarcBearbeiteVorgang[1]/") + kind, -1);
        for (const char* sub : {"Nutzdatenticket", "Feldidentifikator", "Mehrfachzeilenindex",
                                "LfdNrVordruck", "VordruckZeilennummer", "SemantischerIndex/@name",
                                "SemantischerIndex", "Untersachbereich", "PrivateKennnummer", "RegelName"}) {
            record.addSubQuery(XmlQuery(sub, -1));
        }
        // The first letter tells the two kinds apart: F selects the error id, anything else the
        // hint id. A third kind starting with F would get the error id too.
        record.addSubQuery(XmlQuery(kind[0] == 'F' ? "FachlicheFehlerId" : "FachlicheHinweisId", -1));
        record.addSubQuery(XmlQuery("Text", -1));
        root.addSubQuery(record);
    }
    return root;
}

}  // namespace xarc::bench
