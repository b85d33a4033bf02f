#include "rules/takeover/WertParamsDienste.h"

#include <set>
#include <stdexcept>

#include "rules/meta/MetaDatenartVZApp.h"
#include "rules/takeover/EinsZuEinsUebernahme.h"
#include "rules/takeover/PflichtFelder.h"
#include "rules/takeover/RegelUebernahme.h"
#include "rules/takeover/SortierteDaten.h"

namespace sarvekrules_42_0 {

boost::any WertParamsDienste::beantworte(const MetaDatenartVZApp& datenart, const std::string& key,
                                         const std::vector<boost::any>& params) const {
    if (key == MetaDatenartVZApp::KEY_PflichtFelder) {
        return ermittlePflichtFelder(datenart, params);
    }
    if (key == MetaDatenartVZApp::KEY_SortedData) {
        return sortiereDaten(*datenart.getMetaDataValidierung(), params);
    }
    if (key == MetaDatenartVZApp::KEY_EinfuelldatenAusVorjahr) {
        return einfuelldatenAusVorjahr(datenart, params);
    }
    if (key == MetaDatenartVZApp::KEY_DatenuebernahmeInnerhalbVonVZ) {
        return datenuebernahmeInnerhalbVonVZ(datenart, params);
    }
    if (key == MetaDatenartVZApp::KEY_ZuordnungEinfuelldaten) {
        return zuordnungEinfuelldaten(datenart.getZuordnungsQuelle(), params);
    }
    if (key == MetaDatenartVZApp::KEY_ZuordnungBenoetigteZielFelder) {
        std::set<const IIdentifier*> zielFelder;
        if (zuordnungBenoetigteZielFelder(datenart.getZuordnungsQuelle(), params, zielFelder)) {
            return zielFelder;
        }
        return boost::any();
    }
    throw std::logic_error("getWertParams('" + key + "') is not built yet");
}

const IWertParamsDienste& wertParamsDienste() {
    static const WertParamsDienste dienste;
    return dienste;
}

}  // namespace sarvekrules_42_0
