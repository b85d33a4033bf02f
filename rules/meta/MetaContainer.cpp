/*
 * Fills the property table of a group in stages. The constructor stores what the record gives, and
 * the add methods collect pointers in member lists. speichereListen copies three of these lists
 * into the table, so it belongs after the last addition. The index fields need no such step,
 * because their property points at the member list itself.
 */
#include "rules/meta/MetaContainer.h"

#include <algorithm>

#include "rules/base/TextHelper.h"
#include "rules/interfaces/IMetaFeld.h"
#include "rules/interfaces/MetaEigenschaftsTypen.h"
#include "rules/meta/FehlerhafteCodeerzeugung.h"
#include "rules/meta/MetaFeldSchluessel.h"
#include "rules/meta/PfadHelfer.h"

namespace sarvekrules_42_0 {

using Typen = MetaContainerTypen;

MetaContainer::MetaContainer(const ContainerDeskriptor& rec) : eigenschaften(SCHLUESSEL_TABELLE) {
    const std::string pfad = pflichtText(rec.pfad, "Pfad eines Containers");
    eigenschaften.setWert(KEY_Name, Typen::Name(lastPathSegment(pfad)));
    eigenschaften.setWert(KEY_PfadName, Typen::PfadName(pfad));
    // A maxIndex of 0 and a maxUSB of -1 mean "not given"; the property is then not set here.
    if (rec.maxIndex != 0) {
        eigenschaften.setWert(KEY_MaxIndex, Typen::MaxIndex(rec.maxIndex));
    }
    if (rec.maxUSB != -1) {
        eigenschaften.setWert(KEY_MaxUSB, Typen::MaxUSB(rec.maxUSB));
    }
    eigenschaften.setWert(KEY_USBIndexFeld, Typen::USBIndexFeld(nullptr));
    // The address of a member, so the property follows later additions and is valid only while
    // this object exists. A copied table would still point here, which is why the class cannot be
    // copied.
    eigenschaften.setWert(KEY_IndexFields, Typen::IndexFields(&indexFelder));
    if (rec.indexFields != nullptr && *rec.indexFields != '\0') {
        splitOhneLeeresEnde(rec.indexFields, ',', indexFeldNamen);
    }
}

const std::set<std::string>& MetaContainer::getSchluessel() const {
    return eigenschaften.getSchluessel();
}

const std::string& MetaContainer::getName() const {
    return liesEigenschaft<Typen::Name>(*this, KEY_Name);
}

const boost::any& MetaContainer::getWert(const std::string& key) const {
    return eigenschaften.getWert(key);
}

void MetaContainer::addContainer(const IMetaContainer* container) {
    unterContainer.push_back(container);
}

void MetaContainer::addRegel(const IMetaRegel* regel) {
    regeln.push_back(regel);
}

void MetaContainer::addFeld(const IMetaFeld* feld) {
    felder.push_back(feld);
    const auto benannt = [this](const std::string& name) {
        return std::find(indexFeldNamen.begin(), indexFeldNamen.end(), name) != indexFeldNamen.end();
    };
    // The field needs its Name and PfadName before it is added. If both match, it is still entered
    // only once.
    if (benannt(liesEigenschaft<std::string>(*feld, MetaFeldSchluessel::KEY_Name)) ||
        benannt(liesEigenschaft<std::string>(*feld, MetaFeldSchluessel::KEY_PfadName))) {
        indexFelder.push_back(feld);
    }
}

void MetaContainer::setzeMaxIndices(const IMetaContainer* parent, int maxIndex) {
    Typen::MaxIndices maxIndizes;
    // Parents come first, since their list is read here. A parent with [1, 5] and a maxIndex of 9
    // give [1, 5, 9].
    if (parent != nullptr) {
        maxIndizes = boost::any_cast<const Typen::MaxIndices&>(parent->getWert(KEY_MaxIndices));
    }
    maxIndizes.push_back(maxIndex);
    eigenschaften.setWert(KEY_MaxIndices, maxIndizes);
}

void MetaContainer::setUsbIndexFeldText(std::string text) {
    usbIndexFeldText = std::move(text);
}

std::string MetaContainer::getUsbIndexFeldText() const {
    return usbIndexFeldText;
}

void MetaContainer::setWert(const std::string& key, const boost::any& wert) {
    eigenschaften.setWert(key, wert);
}

void MetaContainer::speichereListen() {
    eigenschaften.setWert(KEY_ContainerListe, unterContainer);
    eigenschaften.setWert(KEY_RegelListe, regeln);
    eigenschaften.setWert(KEY_FelderListe, felder);
}

}  // namespace sarvekrules_42_0
