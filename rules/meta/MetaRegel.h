#pragma once

#include <memory>
#include <set>
#include <string>
#include <vector>

#include <boost/any.hpp>

#include "rules/interfaces/IMetaRegel.h"
#include "rules/meta/MetaEntity.h"
#include "rules/meta/MetaRegelSchluessel.h"
#include "rules/meta/RegelDeskriptor.h"
#include "rules/meta/RtInternalIdentifier.h"

namespace sarvekrules_42_0 {

class MetaDatenartVZApp;

// A rule, with the identifiers of the field occurrences it reads, which it
// owns.
class MetaRegel : public IMetaRegel, public MetaRegelSchluessel {
public:
    // The Datenart under construction finds the referenced fields; a
    // reference to a number without field is skipped.
    MetaRegel(const MetaDatenartVZApp* datenart, const RegelDeskriptor& rec);
    MetaRegel(const MetaRegel&) = delete;
    MetaRegel& operator=(const MetaRegel&) = delete;

    const std::set<std::string>& getSchluessel() const override;
    const std::string& getName() const override;
    const boost::any& getWert(const std::string& key) const override;
    boost::any getWertKopie(const std::string& key) const override;

private:
    MetaEntity eigenschaften;
    std::vector<std::unique_ptr<RtInternalIdentifier>> referenzen;
};

}  // namespace sarvekrules_42_0
