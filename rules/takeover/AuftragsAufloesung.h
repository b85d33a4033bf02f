#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "rules/takeover/ZuordnungsAuftrag.h"

namespace sarvekrules_42_0 {

class IMetaZuordnung;

// Resolves the work items of one rule group by group and appends the
// assignments in ascending group order: the sums of repetition kind 4 are
// folded into one assignment, groups without any value are dropped.
void loeseAuftraegeAuf(const std::vector<ZuordnungsAuftrag>& auftraege,
                       const std::map<RtInternalIdentifier, std::string>& quellfelder,
                       const std::map<RtInternalIdentifier, std::string>& zielfelder,
                       std::vector<std::unique_ptr<const IMetaZuordnung>>& ergebnis);

}  // namespace sarvekrules_42_0
