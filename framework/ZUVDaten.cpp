#include "framework/ZUVDaten.h"

#include <memory>
#include <tuple>

#include "framework/HostLogger.h"
#include "framework/ZUVDatenIterator.h"
#include "utility/TextConversion.h"

namespace xarc::zuv2 {

namespace {

std::string joinIndices(const std::vector<int>& indices) {
    std::string text;
    for (std::size_t i = 0; i < indices.size(); ++i) {
        if (i != 0) {
            text += ", ";
        }
        text += util::toString(indices[i]);
    }
    return text;
}

}  // namespace

ZUVDaten::ZUVDaten(const std::string& pfadPrefix) : pfadPrefix_(pfadPrefix) {}

std::string ZUVDaten::getWert(const sarvekrules_42_0::IIdentifier* feld) const {
    if (feld == nullptr) {
        return std::string();
    }
    ZUVIdentifier::requireIndex(feld->getIndexListe());
    auto it = felder_.find(*feld);
    return it != felder_.end() ? it->second : std::string();
}

std::string ZUVDaten::getFeldPfad(const sarvekrules_42_0::IIdentifier* feld) const {
    if (feld == nullptr) {
        return std::string();
    }
    return pfadPrefix_ + ZUVIdentifier::toPfadText(*feld);
}

sarvekrules_42_0::IDatenIterator* ZUVDaten::createIterator() const {
    return new ZUVDatenIterator(felder_);
}

void ZUVDaten::setWert(const sarvekrules_42_0::IIdentifier* feld, std::string wert) {
    if (feld != nullptr) {
        storeWert(ZUVIdentifier(*feld), std::move(wert));
    }
}

void ZUVDaten::storeWert(ZUVIdentifier&& feld, std::string&& wert) {
    felder_.insert_or_assign(std::move(feld), std::move(wert));
}

plugin2::iface::IPrintDatenIterator* ZUVDaten::createPrintIterator() const {
    return new ZUVDatenIterator(felder_);
}

void ZUVDaten::dump() const {
    logHost(LogLevel::Debug, "ZUVDaten  Nutzdaten mit ", felder_.size(), " Feldern.");
    for (const auto& [feld, wert] : felder_) {
        logHost(LogLevel::Debug, "ZUVDaten  ", feld.getName(), " (", joinIndices(feld.getIndexListe()), "), ",
                "Usb: ", feld.getArt(), ", ", "Index Lieferung: ", feld.getDefaultName());
    }
}

std::vector<std::string>& ZUVDaten::getTextListe() {
    return textListe_;
}

void ZUVDaten::addText(const std::string& text) {
    textListe_.push_back(text);
}

bool ZUVDaten::hasFeld(const sarvekrules_42_0::IIdentifier& feld) const {
    ZUVIdentifier::requireIndex(feld.getIndexListe());
    return felder_.find(feld) != felder_.end();
}

bool ZUVDaten::addWert(const sarvekrules_42_0::IIdentifier& feld, std::string wert) {
    ZUVIdentifier::requireIndex(feld.getIndexListe());
    if (felder_.find(feld) != felder_.end()) {
        return false;
    }
    felder_.emplace(ZUVIdentifier(feld), std::move(wert));
    return true;
}

bool ZUVDaten::operator==(const ZUVDaten& other) const {
    auto texte = [](const ZUVDaten& d) {
        return std::tie(d.pfadPrefix_, d.nutzdatenTicket_, d.nutzdatenHeaderVersion_, d.nutzdatenVersion_,
                        d.empfaengerId_, d.empfaenger_, d.produktName_, d.produktVersion_, d.datenLieferant_);
    };
    return texte(*this) == texte(other) && felder_ == other.felder_;
}

bool hasVordruck(const sarvekrules_42_0::IDaten* block, const std::string& vordruck) {
    if (block == nullptr) {
        return false;
    }
    std::unique_ptr<sarvekrules_42_0::IDatenIterator> it(block->createIterator());
    for (; it->isValid(); it->next()) {
        const sarvekrules_42_0::IIdentifier* feld = it->getIdentifier();
        if (feld != nullptr && ZUVIdentifier::firstStep(feld->getName()) == vordruck) {
            return true;
        }
    }
    return false;
}

}  // namespace xarc::zuv2
