#include <stdexcept>
#include <vector>

#include <boost/any.hpp>

#include "framework/XPathMapping.h"
#include "rules/interfaces/IMetaFeld.h"

namespace xarc::zuv2 {

namespace {

const sarvekrules_42_0::IMetaFeld* metaFeldOf(const std::string& feld,
                                              const sarvekrules_42_0::IMetaDatenartVZApp& meta) {
    const boost::any antwort = meta.getWertParams("MetaFeld", std::vector<boost::any>{feld});
    // An unknown field answers with an empty any or a null pointer.
    return antwort.empty() ? nullptr : boost::any_cast<const sarvekrules_42_0::IMetaFeld*>(antwort);
}

}  // namespace

std::string XPathMapping::getKontextpfad(const std::string& feld,
                                         const sarvekrules_42_0::IMetaDatenartVZApp* meta) {
    const sarvekrules_42_0::IMetaFeld* metaFeld = nullptr;
    try {
        if (meta != nullptr) {
            metaFeld = metaFeldOf(feld, *meta);
        }
        if (metaFeld != nullptr) {
            return boost::any_cast<std::string>(metaFeld->getWert("PfadName"));
        }
    } catch (const boost::bad_any_cast& e) {
        throw std::runtime_error("Meta-Informationen zum Feld \"" + feld +
                                 "\" liegen nicht im richtigen Format vor: " + e.what());
    } catch (const std::runtime_error& e) {
        throw std::runtime_error("Es liegen keine entsprechenden Meta-Informationen zum Feld \"" + feld +
                                 "\" vor: " + e.what());
    }
    throw std::runtime_error("Meta-Informationen zum Feld \"" + feld + "\" koennen nicht geladen werden");
}

}  // namespace xarc::zuv2
