/*
 * Puts the key into the message and also keeps it with the entity pointer, so that a handler need
 * not parse the text.
 */
#include "rules/meta/SchluesselNichtDefiniertException.h"

namespace sarvekrules_42_0 {

SchluesselNichtDefiniertException::SchluesselNichtDefiniertException(const std::string& schluessel,
                                                                     const MetaEntity* entity)
    : std::runtime_error("Unbekannter Schluessel '" + schluessel +
                         "' beim Zugriff auf die Metadatenschnittstelle."),
      schluessel(schluessel),
      entity(entity) {}

}  // namespace sarvekrules_42_0
