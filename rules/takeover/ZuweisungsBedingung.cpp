#include "rules/takeover/ZuweisungsBedingung.h"

#include <utility>

#include "rules/meta/IdentifierListe.h"

namespace sarvekrules_42_0 {

namespace {

std::vector<RtInternalIdentifier> liesZiele(const std::string& text) {
    std::vector<RtInternalIdentifier> ziele;
    for (IdentifierText& teil : zerlegeIdentifierListe(text)) {
        ziele.emplace_back(std::move(teil.name), std::move(teil.indizes), -2);
    }
    return ziele;
}

}  // namespace

ZuweisungsBedingung::ZuweisungsBedingung(const std::string& zielFelderText,
                                         KonvertierungsInformation&& konvertierung, bool transformationsFlag,
                                         bool fehlerIgnorieren, const IfCondition& bedingung,
                                         bool nurBeiAenderung)
    : zielFelder(liesZiele(zielFelderText)),
      konvertierung(std::move(konvertierung)),
      gueltig(true),
      transformationsFlag(transformationsFlag),
      fehlerIgnorieren(fehlerIgnorieren),
      bedingung(bedingung.vergleichsoperator, bedingung.vergleichswert),
      nurBeiAenderung(nurBeiAenderung) {}

ZuweisungsBedingung::ZuweisungsBedingung()
    : konvertierung(NONE),
      gueltig(false),
      transformationsFlag(false),
      fehlerIgnorieren(false),
      bedingung(6, ""),
      nurBeiAenderung(false) {}

}  // namespace sarvekrules_42_0
