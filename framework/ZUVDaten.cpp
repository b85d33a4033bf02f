#include "framework/ZUVDaten.h"

#include <algorithm>
#include <memory>
#include <new>
#include <stdexcept>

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

// Nearly every field of a block has this index list.
const std::vector<int>& einsEins() {
    static const std::vector<int> liste{1, 1};
    return liste;
}

}  // namespace

// The order of compareIdentifiers, without virtual calls; names that both
// have a place in the name order are compared by that place.
int ZUVDaten::vergleiche(const Feld& feld, const Schluessel& key) {
    if (feld.rang_ != 0 && key.rang != 0) {
        if (feld.rang_ != key.rang) {
            return feld.rang_ < key.rang ? -1 : 1;
        }
    } else if (feld.name_ != &key.name) {
        if (int c = feld.name_->compare(key.name); c != 0) {
            return c;
        }
    }
    if (feld.art_ != key.art) {
        return feld.art_ < key.art ? -1 : 1;
    }
    const std::vector<int>& own = *feld.indices_;
    if (&own == &key.indices) {
        return 0;
    }
    if (std::lexicographical_compare(own.begin(), own.end(), key.indices.begin(), key.indices.end())) {
        return -1;
    }
    return own == key.indices ? 0 : 1;
}

sarvekrules_42_0::IIdentifier* ZUVDaten::Feld::clone() const {
    return new ZUVIdentifier(*name_, *indices_, art_);
}

const std::string& ZUVDaten::Feld::getDefaultName() const {
    static const std::string defaultName = "DEFAULT";
    return defaultName;
}

ZUVDaten::ZUVDaten(const std::string& pfadPrefix) {
    if (!pfadPrefix.empty()) {
        setKopf(Kopftexte::PfadPrefix, pfadPrefix);
    }
}

ZUVDaten::ZUVDaten(std::shared_ptr<FeldArena> arena) : arena_(std::move(arena)) {}

ZUVDaten::~ZUVDaten() {
    for (Feld* feld : ordnung_) {
        std::destroy_at(feld);
    }
}

FeldArena& ZUVDaten::arena() {
    if (arena_ == nullptr) {
        arena_ = std::make_shared<FeldArena>();
    }
    return *arena_;
}

std::string ZUVDaten::getWert(const sarvekrules_42_0::IIdentifier* feld) const {
    if (feld == nullptr) {
        return std::string();
    }
    ZUVIdentifier::requireIndex(feld->getIndexListe());
    auto it = findeFeld(*feld);
    return it != ordnung_.end() ? std::string((*it)->wert_) : std::string();
}

std::string ZUVDaten::getFeldPfad(const sarvekrules_42_0::IIdentifier* feld) const {
    if (feld == nullptr) {
        return std::string();
    }
    return std::string(kopf_.get(Kopftexte::PfadPrefix)) + ZUVIdentifier::toPfadText(*feld);
}

sarvekrules_42_0::IDatenIterator* ZUVDaten::createIterator() const {
    return new ZUVDatenIterator(ordnung_);
}

void ZUVDaten::setWert(const sarvekrules_42_0::IIdentifier* feld, std::string wert) {
    if (feld != nullptr) {
        storeWert(ZUVIdentifier(*feld), wert);
    }
}

std::pair<ZUVDaten::FeldListe::iterator, bool> ZUVDaten::suche(const Schluessel& key) {
    // Values mostly come in key order: try behind the last one first.
    if (ordnung_.empty() || vergleiche(*ordnung_.back(), key) < 0) {
        return {ordnung_.end(), false};
    }
    auto it = std::lower_bound(ordnung_.begin(), ordnung_.end(), 0,
                               [&key](const Feld* f, int) { return vergleiche(*f, key) < 0; });
    return {it, it != ordnung_.end() && vergleiche(**it, key) == 0};
}

ZUVDaten::FeldListe::const_iterator ZUVDaten::findeFeld(const sarvekrules_42_0::IIdentifier& feld) const {
    return findeFeld(Schluessel{feld.getName(), feld.getArt(), feld.getIndexListe(), 0});
}

ZUVDaten::FeldListe::const_iterator ZUVDaten::findeFeld(const Schluessel& key) const {
    auto it = std::lower_bound(ordnung_.begin(), ordnung_.end(), 0,
                               [&key](const Feld* f, int) { return vergleiche(*f, key) < 0; });
    return it != ordnung_.end() && vergleiche(**it, key) == 0 ? it : ordnung_.end();
}

const std::vector<int>& ZUVDaten::indexListe(const std::vector<int>& indices) {
    if (indices == einsEins()) {
        return einsEins();
    }
    return *indexListen_.insert(indices).first;
}

void ZUVDaten::insert(FeldListe::iterator stelle, const Schluessel& key, std::string_view wert) {
    FeldArena& speicher = arena();
    void* room = speicher.allocate(sizeof(Feld), alignof(Feld));
    Feld* feld = new (room) Feld(key.name, key.indices, key.art, speicher.copy(wert), key.rang);
    if (ordnung_.empty()) {
        // A typical block fits without regrowth.
        ordnung_.reserve(8);
        stelle = ordnung_.begin();
    }
    ordnung_.insert(stelle, feld);
}

void ZUVDaten::vergissRaenge() {
    for (Feld* feld : ordnung_) {
        feld->rang_ = 0;
    }
}

void ZUVDaten::replace(Feld& feld, std::string_view wert) {
    // The same text again costs no room.
    if (feld.wert_ != wert) {
        feld.wert_ = arena().copy(wert);
    }
}

void ZUVDaten::insertEigen(FeldListe::iterator stelle, std::string name, int art,
                           const std::vector<int>& indices, std::string_view wert) {
    eigeneNamen_.push_front(std::move(name));
    insert(stelle, {eigeneNamen_.front(), art, indices, 0}, wert);
}

void ZUVDaten::storeWert(ZUVIdentifier&& feld, std::string_view wert) {
    ZUVIdentifier::requireIndex(feld.getIndexListe());
    const Schluessel key{feld.getName(), feld.getArt(), indexListe(feld.getIndexListe()), 0};
    auto [stelle, gefunden] = suche(key);
    if (gefunden) {
        replace(**stelle, wert);
        return;
    }
    insertEigen(stelle, feld.getName(), key.art, key.indices, wert);
}

void ZUVDaten::storeWertUnterEigenemNamen(std::string&& name, std::string_view wert) {
    const Schluessel key{name, ZUVIdentifier::KeineArt, einsEins(), 0};
    auto [stelle, gefunden] = suche(key);
    if (gefunden) {
        replace(**stelle, wert);
        return;
    }
    insertEigen(stelle, std::move(name), key.art, key.indices, wert);
}

void ZUVDaten::storeWertUnterFremdemNamen(const std::string& name, const std::vector<int>& indices, int art,
                                          std::string_view wert, std::uint32_t rang) {
    ZUVIdentifier::requireIndex(indices);
    // The shared list first: equal lists then compare by address.
    const Schluessel key{name, art, indexListe(indices), rang};
    auto [stelle, gefunden] = suche(key);
    if (gefunden) {
        replace(**stelle, wert);
        return;
    }
    insert(stelle, key, wert);
}

plugin2::iface::IPrintDatenIterator* ZUVDaten::createPrintIterator() const {
    return new ZUVDatenIterator(ordnung_);
}

plugin2::iface::IPrintDatenIterator* ZUVDaten::createPrintIteratorAb(
    const sarvekrules_42_0::IIdentifier& feld) const {
    ZUVIdentifier::requireIndex(feld.getIndexListe());
    auto it = findeFeld(feld);
    return it != ordnung_.end() ? new ZUVDatenIterator(ordnung_, it) : nullptr;
}

std::pair<ZUVDaten::FeldListe::const_iterator, ZUVDaten::FeldListe::const_iterator> ZUVDaten::felderNamens(
    std::string_view name) const {
    // Fields are ordered by name first, and places agree with byte order.
    struct NachName {
        bool operator()(const Feld* f, std::string_view n) const { return f->getName() < n; }
        bool operator()(std::string_view n, const Feld* f) const { return n < f->getName(); }
    };
    return std::equal_range(ordnung_.begin(), ordnung_.end(), name, NachName{});
}

void ZUVDaten::ersetzeSchluessel(std::vector<NeuerSchluessel>&& neu) {
    if (neu.size() != ordnung_.size()) {
        throw std::invalid_argument("ZUVDaten::ersetzeSchluessel: ein neuer Schluessel je Feld erwartet");
    }
    for (const NeuerSchluessel& schluessel : neu) {
        ZUVIdentifier::requireIndex(schluessel.indices);
    }
    for (std::size_t i = 0; i < neu.size(); ++i) {
        Feld& feld = *ordnung_[i];
        if (neu[i].indices == einsEins()) {
            feld.indices_ = &einsEins();
        } else if (neu[i].indices != *feld.indices_) {
            feld.indices_ = &*indexListen_.insert(std::move(neu[i].indices)).first;
        }
        feld.art_ = neu[i].art;
        feld.rang_ = 0;
    }
    const auto vor = [](const Feld* a, const Feld* b) {
        return vergleiche(*a, Schluessel{*b->name_, b->art_, *b->indices_, 0}) < 0;
    };
    std::stable_sort(ordnung_.begin(), ordnung_.end(), vor);
    std::size_t behalten = 0;
    for (Feld* feld : ordnung_) {
        if (behalten != 0 && !vor(ordnung_[behalten - 1], feld)) {
            std::destroy_at(feld);
        } else {
            ordnung_[behalten++] = feld;
        }
    }
    ordnung_.resize(behalten);
}

void ZUVDaten::dump() const {
    logHost(LogLevel::Debug, "ZUVDaten  Nutzdaten mit ", ordnung_.size(), " Feldern.");
    for (const Feld* feld : ordnung_) {
        logHost(LogLevel::Debug, "ZUVDaten  ", feld->getName(), " (", joinIndices(feld->getIndexListe()),
                "), ", "Usb: ", feld->getArt(), ", ", "Index Lieferung: ", feld->getDefaultName());
    }
}

std::vector<std::string>& ZUVDaten::getTextListe() {
    if (textListe_ == nullptr) {
        textListe_ = std::make_unique<std::vector<std::string>>();
    }
    return *textListe_;
}

void ZUVDaten::addText(const std::string& text) {
    getTextListe().push_back(text);
}

bool ZUVDaten::hasFeld(const sarvekrules_42_0::IIdentifier& feld) const {
    ZUVIdentifier::requireIndex(feld.getIndexListe());
    return findeFeld(feld) != ordnung_.end();
}

const std::string_view* ZUVDaten::findWert(const std::string& name) const {
    auto it = findeFeld(Schluessel{name, ZUVIdentifier::KeineArt, einsEins(), 0});
    return it != ordnung_.end() ? &(*it)->wert_ : nullptr;
}

bool ZUVDaten::addWert(const sarvekrules_42_0::IIdentifier& feld, std::string_view wert) {
    ZUVIdentifier::requireIndex(feld.getIndexListe());
    // The index list is kept only when the value is stored: a block of many
    // lists would otherwise search them on every call.
    auto [stelle, gefunden] = suche(Schluessel{feld.getName(), feld.getArt(), feld.getIndexListe(), 0});
    if (gefunden) {
        return false;
    }
    insertEigen(stelle, feld.getName(), feld.getArt(), indexListe(feld.getIndexListe()), wert);
    return true;
}

bool ZUVDaten::operator==(const ZUVDaten& other) const {
    auto gleich = [](const Feld* a, const Feld* b) {
        const Schluessel key{*b->name_, b->art_, *b->indices_, 0};
        return vergleiche(*a, key) == 0 && a->wert_ == b->wert_;
    };
    return nutzdatenTicket_ == other.nutzdatenTicket_ && kopf_ == other.kopf_ &&
           std::equal(ordnung_.begin(), ordnung_.end(), other.ordnung_.begin(), other.ordnung_.end(), gleich);
}

bool hasVordruck(const sarvekrules_42_0::IDaten* block, const std::string& vordruck) {
    if (block == nullptr) {
        return false;
    }
    std::unique_ptr<sarvekrules_42_0::IDatenIterator> it(block->createIterator());
    for (; it->isValid(); it->next()) {
        const sarvekrules_42_0::IIdentifier* feld = it->getIdentifier();
        if (feld != nullptr && ZUVIdentifier::firstStepView(feld->getName()) == vordruck) {
            return true;
        }
    }
    return false;
}

bool hasVordruck(const ZUVDaten& block, const std::string& vordruck) {
    const ZUVDaten::FeldListe& felder = block.getFelder();
    return std::any_of(felder.begin(), felder.end(), [&vordruck](const ZUVDaten::Feld* feld) {
        return ZUVIdentifier::firstStepView(feld->getName()) == vordruck;
    });
}

}  // namespace xarc::zuv2
