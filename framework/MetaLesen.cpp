#include "framework/MetaLesen.h"

#include <vector>

#include <boost/any.hpp>

namespace xarc::zuv2 {

namespace {

template <class T>
const T* frage(const sarvekrules_42_0::IMetaDatenartVZApp& meta, const char* key,
               const std::string& parameter) {
    const boost::any antwort = meta.getWertParams(key, std::vector<boost::any>{boost::any(parameter)});
    return antwort.empty() ? nullptr : boost::any_cast<const T*>(antwort);
}

}  // namespace

const sarvekrules_42_0::IMetaFeld* metaFeld(const sarvekrules_42_0::IMetaDatenartVZApp& meta,
                                            const std::string& name) {
    return frage<sarvekrules_42_0::IMetaFeld>(meta, "MetaFeld", name);
}

const sarvekrules_42_0::IMetaContainer* metaContainer(const sarvekrules_42_0::IMetaDatenartVZApp& meta,
                                                      const std::string& pfad) {
    return frage<sarvekrules_42_0::IMetaContainer>(meta, "MetaContainer", pfad);
}

}  // namespace xarc::zuv2
