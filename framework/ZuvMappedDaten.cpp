/*
 * Stores values under the fields that a shared, read-only mapping finds for an XPath, and turns
 * field identifiers back into XPaths. The setters that return bool look up first and store only on
 * a hit, so false leaves the block's values untouched. Two of them pass on the mapping's own name
 * text instead of a copy, which is why addMapping swaps in a changed copy and keeps the replaced
 * mapping.
 */
#include "framework/ZuvMappedDaten.h"

#include <stdexcept>

namespace xarc::zuv2 {

ZuvMappedDaten::ZuvMappedDaten(const XPathMapping& mapping)
    : mapping_(std::make_shared<const XPathMapping>(mapping)) {}

ZuvMappedDaten::ZuvMappedDaten(std::shared_ptr<const XPathMapping> mapping, std::shared_ptr<FeldArena> arena)
    : ZUVDaten(std::move(arena)), mapping_(std::move(mapping)) {
    // The other methods dereference mapping_ unchecked, so null has to fail here.
    if (mapping_ == nullptr) {
        throw std::invalid_argument("ZuvMappedDaten ohne XPath-Mapping");
    }
}

std::string ZuvMappedDaten::getFeldPfad(const sarvekrules_42_0::IIdentifier* feld) const {
    if (feld == nullptr) {
        return std::string();
    }
    std::string xpath = mapping_->toXPath(*feld);
    return xpath.empty() ? feld->getName() : xpath;
}

bool ZuvMappedDaten::setWertByXPath(const std::string& concreteXPath, const std::string& wert) {
    ZUVIdentifier feld;
    if (!mapping_->findIdentifier(concreteXPath, feld)) {
        return false;
    }
    storeWert(std::move(feld), wert);
    return true;
}

bool ZuvMappedDaten::setWertByXPath(const std::string& concreteXPath, const XPathPattern& concrete,
                                    const std::string& wert) {
    std::uint32_t rang = 0;
    std::vector<int> indices;
    const std::string* feld = mapping_->findFeld(concreteXPath, concrete, indices, rang);
    if (feld == nullptr) {
        return false;
    }
    storeWertUnterFremdemNamen(*feld, indices, ZUVIdentifier::KeineArt, wert, rang);
    return true;
}

bool ZuvMappedDaten::setWertByNode(XPathMappingTree::Node node, const std::vector<XPathIndexSpec>& indices,
                                   std::string_view wert, std::vector<int>& indexPuffer) {
    std::uint32_t rang = 0;
    const std::string* feld = mapping_->findFeld(node, indices, indexPuffer, rang);
    if (feld == nullptr) {
        return false;
    }
    storeWertUnterFremdemNamen(*feld, indexPuffer, ZUVIdentifier::KeineArt, wert, rang);
    return true;
}

void ZuvMappedDaten::setWertUnterXPath(const std::string& concreteXPath, std::string_view wert) {
    storeWertUnterEigenemNamen(std::string(concreteXPath), wert);
}

bool ZuvMappedDaten::addMapping(const std::string& xpath, const std::string& feld) {
    // Copy on write: the other blocks keep the shared mapping unchanged.
    auto own = std::make_shared<XPathMapping>(*mapping_);
    bool added = own->addMapping(xpath, feld);
    // Has to come before the assignment below: stored fields may still point into the old
    // mapping's texts. This runs even when added is false, so every call leaves one more mapping
    // in the list.
    frueherMappings_.push_front(std::move(mapping_));
    mapping_ = std::move(own);
    // The new mapping places names its own way.
    vergissRaenge();
    return added;
}

}  // namespace xarc::zuv2
