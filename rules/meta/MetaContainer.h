#pragma once

#include <string>
#include <vector>

#include <boost/any.hpp>

#include "rules/interfaces/IMetaEntity.h"
#include "rules/interfaces/MetaEigenschaftsTypen.h"
#include "rules/meta/ContainerDeskriptor.h"
#include "rules/meta/MetaContainerSchluessel.h"
#include "rules/meta/MetaEntity.h"

namespace sarvekrules_42_0 {

class IMetaFeld;
class IMetaRegel;

// A repeating group. It lists its sub-groups, fields and rules; the
// Datenart owns them all.
class MetaContainer : public IMetaContainer, public MetaContainerSchluessel {
public:
    explicit MetaContainer(const ContainerDeskriptor& rec);
    MetaContainer(const MetaContainer&) = delete;
    MetaContainer& operator=(const MetaContainer&) = delete;

    const std::set<std::string>& getSchluessel() const override;
    const std::string& getName() const override;
    const boost::any& getWert(const std::string& key) const override;

    void addContainer(const IMetaContainer* container);
    void addRegel(const IMetaRegel* regel);
    // Also an index field when its Name or PfadName is one of the record's
    // index-field names.
    void addFeld(const IMetaFeld* feld);
    // The parent's "MaxIndices" (none without parent) and `maxIndex`.
    void setzeMaxIndices(const IMetaContainer* parent, int maxIndex);
    void setUsbIndexFeldText(std::string text);
    std::string getUsbIndexFeldText() const;
    void setWert(const std::string& key, const boost::any& wert);
    // Copies the three lists into "ContainerListe", "RegelListe" and
    // "FelderListe"; later additions do not show there.
    void speichereListen();

private:
    MetaEntity eigenschaften;
    MetaContainerTypen::ContainerListe unterContainer;
    MetaContainerTypen::FelderListe felder;
    MetaContainerTypen::RegelListe regeln;
    MetaContainerTypen::FelderListe indexFelder;
    std::vector<std::string> indexFeldNamen;
    std::string usbIndexFeldText;
};

}  // namespace sarvekrules_42_0
