#include "framework/PrintDaten.h"

#include <algorithm>
#include <stdexcept>
#include <vector>

#include "framework/DruckNummerierung.h"
#include "framework/HostLogger.h"
#include "framework/LogText.h"
#include "framework/MetaLesen.h"
#include "rules/interfaces/FormalUngueltigException.h"
#include "rules/interfaces/MetaEigenschaftsTypen.h"

namespace xarc::zuv2 {

namespace {

using sarvekrules_42_0::IIdentifier;
using sarvekrules_42_0::IMetaFeld;
using sarvekrules_42_0::MetaFeldTypen;

// The block's own identifiers are also IIdentifier; others are foreign.
const IIdentifier* alsIdentifier(const plugin2::iface::IPrintIdentifier* feld) {
    return feld != nullptr ? dynamic_cast<const IIdentifier*>(feld) : nullptr;
}

std::size_t anzahlStriche(const std::string& pfad) {
    return static_cast<std::size_t>(std::count(pfad.begin(), pfad.end(), '/'));
}

const std::string& leererName() {
    static const std::string leer;
    return leer;
}

}  // namespace

PrintDaten::PrintDaten(ZUVDaten* block, std::uint32_t index, std::uint32_t anzahl,
                       const IMetaModellQuelle* quelle, plugin2::iface::IControlData* controlData,
                       std::int64_t kontext, const std::string& pdfDateiname)
    : block_(block),
      index_(index),
      anzahl_(anzahl),
      meta_(quelle != nullptr ? quelle->getMetaDatenart() : nullptr),
      darstellung_(quelle != nullptr ? quelle->getDruckDarstellung() : nullptr),
      controlData_(controlData),
      kontext_(kontext),
      pdfDateiname_(pdfDateiname) {
    if (block_ == nullptr) {
        throw std::invalid_argument("PrintDaten ohne Nutzdatenblock");
    }
    if (meta_ != nullptr) {
        nummeriereFuerDruck(*block_, *meta_);
    }
}

const std::string& PrintDaten::getName(const Id* feld) const {
    return feld != nullptr ? feld->getName() : leererName();
}

const IMetaFeld* PrintDaten::metaFeldZu(const std::string& name) const {
    const IMetaFeld* feld = meta_ != nullptr ? metaFeld(*meta_, name) : nullptr;
    // Names with '_' in second place are known to have no meta data.
    if (feld == nullptr && !(name.size() >= 2 && name[1] == '_')) {
        logHost(LogLevel::Warning, "Meta-Informationen zum Feld ", escapeForLog(name), " nicht gefunden");
    }
    return feld;
}

const IMetaFeld* PrintDaten::metaFeldZu(const Id* feld) const {
    return alsIdentifier(feld) != nullptr ? metaFeldZu(getName(feld)) : nullptr;
}

std::string PrintDaten::getWert(const Id* feld) {
    const IIdentifier* id = alsIdentifier(feld);
    return id != nullptr ? block_->getWert(id) : std::string();
}

plugin2::iface::IPrintDatenIterator* PrintDaten::createPrintIterator() {
    return block_->createPrintIterator();
}

std::string PrintDaten::getFeldPfad(const Id* feld) {
    const IIdentifier* id = alsIdentifier(feld);
    return id != nullptr ? block_->getFeldPfad(id) : std::string();
}

std::string PrintDaten::codeText(const Id* feld, bool zweiter) const {
    if (ohneSbKz_) {
        return std::string();
    }
    const IMetaFeld* meta = metaFeldZu(feld);
    if (meta == nullptr) {
        return std::string();
    }
    const std::vector<int>& indices = alsIdentifier(feld)->getIndexListe();
    std::string indexWert;
    const IMetaFeld* indexFeld = eigenschaftOder<MetaFeldTypen::IndexFieldRequired4SbKzQueryAntwort>(
        *meta, "IndexFieldRequired4SbKzQuery", nullptr);
    if (indexFeld != nullptr) {
        const std::string pfad =
            eigenschaftOder<MetaFeldTypen::PfadName>(*indexFeld, "PfadName", std::string());
        if (!pfad.empty()) {
            const std::size_t k = anzahlStriche(pfad);
            std::vector<int> ix(indices.begin(),
                                indices.begin() + std::min(k > 0 ? k - 1 : 0, indices.size()));
            ix.push_back(1);
            const ZUVIdentifier indexId(pfad, std::move(ix));
            indexWert = block_->getWert(&indexId);
        }
    }
    return zweiter ? meta->getSbKzText(indices, indexWert) : meta->getSbKzEintrag(indices, indexWert).first;
}

std::string PrintDaten::getSbKzText(const Id* feld) {
    return codeText(feld, true);
}

std::string PrintDaten::getSbKzSchluessel(const Id* feld) {
    return codeText(feld, false);
}

std::string PrintDaten::textEigenschaft(const Id* feld, const char* key) const {
    const IMetaFeld* meta = metaFeldZu(feld);
    return meta != nullptr ? eigenschaftOder<std::string>(*meta, key, std::string()) : std::string();
}

std::string PrintDaten::getFeldtyp(const Id* feld) {
    return textEigenschaft(feld, "Feldtyp");
}

std::string PrintDaten::getSonderdruck(const Id* feld) {
    return textEigenschaft(feld, "Sonderdruck");
}

std::string PrintDaten::getFormat(const Id* feld) {
    return textEigenschaft(feld, "Format");
}

int PrintDaten::getNachkommastellen(const Id* feld) {
    const IMetaFeld* meta = metaFeldZu(feld);
    return meta != nullptr ? eigenschaftOder<int>(*meta, "Nachkommastellen", -1) : 0;
}

bool PrintDaten::isErsteSeiteFeld(const Id* feld) {
    const IMetaFeld* meta = metaFeldZu(feld);
    return meta != nullptr && eigenschaftOder<MetaFeldTypen::ErsteSeiteFeld>(*meta, "ErsteSeiteFeld", false);
}

std::string PrintDaten::getOberflaechenwert(const std::string& feldname, const std::string& wert) {
    const IMetaFeld* meta = metaFeldZu(feldname);
    if (meta == nullptr) {
        return wert;
    }
    if (eigenschaftOder<MetaFeldTypen::Feldtyp>(*meta, "Feldtyp", std::string()) != "Enumeration") {
        logHost(LogLevel::Info,
                "Oberflaechenwert konnte nicht bestimmt werden, Feldname: ", escapeForLog(feldname));
        return wert;
    }
    try {
        return meta->konvertiere(wert, darstellung_, true, nullptr);
    } catch (const sarvekrules_42_0::FormalUngueltigException&) {
        logHost(LogLevel::Warning, "Schluesselwert '", escapeForLog(wert), "' ist fuer ",
                escapeForLog(feldname), " nicht definiert");
        return wert;
    }
}

bool PrintDaten::isFeldnamenEindeutig() {
    return meta_ != nullptr && eigenschaftOder<sarvekrules_42_0::MetaDatenartVZAppTypen::Feldnamen_Eindeutig>(
                                   *meta_, "Feldnamen_Eindeutig", false);
}

bool PrintDaten::pfadIdentifier(const std::string& pfad, ZUVIdentifier& out) {
    const std::size_t n = isFeldnamenEindeutig() ? 2 : anzahlStriche(pfad);
    // No field is stored without an index.
    if (n == 0) {
        return false;
    }
    out = ZUVIdentifier(pfad, std::vector<int>(n, 1));
    return true;
}

bool PrintDaten::findeFeld(const std::string& pfad,
                           std::shared_ptr<plugin2::iface::IPrintDatenIterator>& out) {
    ZUVIdentifier id;
    if (!pfadIdentifier(pfad, id)) {
        return false;
    }
    plugin2::iface::IPrintDatenIterator* it = block_->createPrintIteratorAb(id);
    if (it == nullptr) {
        return false;
    }
    out.reset(it);
    return true;
}

bool PrintDaten::hatFeld(const std::string& pfad) {
    ZUVIdentifier id;
    return pfadIdentifier(pfad, id) && block_->hasFeld(id);
}

bool PrintDaten::getPfadZuFeldname(const std::string& name, std::string& out) {
    if (!isFeldnamenEindeutig()) {
        return false;
    }
    try {
        out = ZUVIdentifier::fromMetaFeld(name, meta_).getName();
        return true;
    } catch (const std::runtime_error&) {
        return false;
    }
}

}  // namespace xarc::zuv2
