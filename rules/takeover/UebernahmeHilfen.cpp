#include "rules/takeover/UebernahmeHilfen.h"

#include "rules/base/TextHelper.h"
#include "rules/meta/IdentifierOrdnung.h"
#include "rules/takeover/ZuordnungsZugriff.h"

namespace sarvekrules_42_0 {

void sammleErsteIndizes(const std::map<RtInternalIdentifier, std::string>& felder,
                        std::set<int32_t>& indizes) {
    for (const auto& [id, wert] : felder) {
        if (!isNullOrEmpty(wert) && !id.getIndexListe().empty()) {
            indizes.insert(id.getIndexListe().front());
        }
    }
}

void sammleGroessteIndizes(const std::map<RtInternalIdentifier, std::string>& felder,
                           std::set<int32_t>& indizes) {
    for (const auto& [id, wert] : felder) {
        if (!isNullOrEmpty(wert)) {
            indizes.insert(groessterIndex(id.getIndexListe()));
        }
    }
}

bool istUebernahmeSchluessel(const std::string& key) {
    static const std::string schluessel =
        "MetaFeld#ZielDatenart#QuellDatenarten#ZuordnungEinfuelldaten#"
        "ZuordnungBenoetigteZielFelder#ZuordnungReferenzierteQuellfelder";
    return schluessel.find(key) != std::string::npos;
}

}  // namespace sarvekrules_42_0
