#pragma once

#include <string>
#include <vector>

#include "rules/interfaces/MetaEigenschaftsTypen.h"
#include "rules/meta/MetaZuordnung.h"

namespace sarvekrules_42_0 {

class IIdentifier;
class IMetaZuordnung;

// Reads of an assignment's properties; a missing or differently typed one
// throws boost::bad_any_cast.
const MetaZuordnungTypen::Quelleinheit& getQuelleinheit(const IMetaZuordnung& zuordnung);
const MetaZuordnungTypen::Zieleinheit& getZieleinheit(const IMetaZuordnung& zuordnung);
// The first occurrence of the only target entry; null unless there is
// exactly one entry holding an occurrence.
const IIdentifier* einzigesZielFeld(const IMetaZuordnung& zuordnung);
// The value of the only target entry; empty unless there is exactly one.
std::string einzigerZielwert(const IMetaZuordnung& zuordnung);
// A list holding one new clone of the occurrence.
MetaZuordnung::EigeneIdentifier klonAlsListe(const IIdentifier& id);
// The largest index, at least 1.
int groessterIndex(const std::vector<int>& indizes);

}  // namespace sarvekrules_42_0
