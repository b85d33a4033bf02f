#include "rules/takeover/ZuordnungsFelder.h"

#include <boost/any.hpp>

#include "rules/interfaces/IMetaDatenartVZApp.h"
#include "rules/meta/FehlerhafteCodeerzeugung.h"

namespace sarvekrules_42_0 {

const IMetaFeld* holeMetaFeld(const std::string& feldname, const IMetaDatenartVZApp* metaDaten) {
    if (metaDaten == nullptr) {
        throw fehlerhafteCodeerzeugung("die Zuordnungsregel kennt das Metamodell des Feldes " + feldname +
                                       " nicht");
    }
    return boost::any_cast<const IMetaFeld*>(metaDaten->getWertParams("MetaFeld", {boost::any(feldname)}));
}

const IMetaFeld& pflichtMetaFeld(const std::string& feldname, const IMetaDatenartVZApp* metaDaten) {
    const IMetaFeld* feld = holeMetaFeld(feldname, metaDaten);
    if (feld == nullptr) {
        throw fehlerhafteCodeerzeugung("die Datenart " + metaDaten->getName() + " kennt das Feld " +
                                       feldname + " nicht");
    }
    return *feld;
}

}  // namespace sarvekrules_42_0
