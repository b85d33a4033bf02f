#include "rules/meta/QuelldatenartDeskriptor.h"

#include <utility>

#include "rules/meta/IdentifierListe.h"

namespace sarvekrules_42_0 {

QuelldatenartDeskriptor::QuelldatenartDeskriptor(
    std::string datenart, std::string langName, int32_t vz, std::string appVersion, std::string version,
    std::string branchUrsprung, bool vzBasiert, bool isWithFkCheck, bool eXMLRootGroupLevelAsRoot,
    std::string eXMLRootElementName, std::string eXMLSchemaSpecificationVersion, std::string dvlNamespace,
    std::string anhaengeVersion, std::string anhaengeNamespace, int64_t /*unbenutzt*/, char dezimaltrenner,
    const std::string& referenzierteQuellfelder)
    : datenart(std::move(datenart)),
      langName(std::move(langName)),
      appVersion(std::move(appVersion)),
      version(std::move(version)),
      branchUrsprung(std::move(branchUrsprung)),
      eXMLRootElementName(std::move(eXMLRootElementName)),
      eXMLSchemaSpecificationVersion(std::move(eXMLSchemaSpecificationVersion)),
      dvlNamespace(std::move(dvlNamespace)),
      anhaengeVersion(std::move(anhaengeVersion)),
      anhaengeNamespace(std::move(anhaengeNamespace)),
      vz(vz),
      vzBasiert(vzBasiert),
      withFkCheck(isWithFkCheck),
      eXMLRootGroupLevelAsRoot(eXMLRootGroupLevelAsRoot),
      dezimaltrenner(dezimaltrenner) {
    for (const IIdentifier* identifier : parseIdentifierListe(referenzierteQuellfelder)) {
        quellfelder.emplace_back(identifier);
        zuordnungReferenzierteQuellfelder.insert(identifier);
    }
}

}  // namespace sarvekrules_42_0
