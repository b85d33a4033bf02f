#pragma once

#include <string>

#include "framework/ErgebnisEintrag.h"
#include "framework/VerarbeitungsErgebnis.h"
#include "host/IControlData.h"
#include "host/IHostObject.h"

namespace xarc::util::xml {
class XmlStreamWriter;
}

namespace xarc::zuv2 {

// The default namespace of the result document XarcBearbeiteVorgang.
extern const char* const kErgebnisNamespace;

// The error and hint records of the host's current result document; an
// empty text gives an empty result. Throws XmlError "Fehler beim Einlesen
// des XML-Dokuments" for a document that cannot be read.
VerarbeitungsErgebnis readErgebnisXml(const std::string& resultXml);

// The new result document: the records within the host's limits, or the
// success element when none is written. Texts that are not valid XML
// characters in UTF-8 are written with U+FFFD in their place.
std::string writeErgebnisXml(plugin2::iface::IHostObject* hostObjekt,
                             plugin2::iface::IControlData* controlData,
                             const VerarbeitungsErgebnis& ergebnis);

void writeFehlerRegelpruefung(util::xml::XmlStreamWriter& writer, const ErgebnisEintrag& eintrag,
                              bool benannt);
void writeHinweis(util::xml::XmlStreamWriter& writer, const ErgebnisEintrag& eintrag, bool benannt);
void writeErfolg(util::xml::XmlStreamWriter& writer, const std::string& telenummer,
                 const std::string& ordnungsbegriff);

}  // namespace xarc::zuv2
