#include "framework/XPathMapping.h"

#include <stdexcept>
#include <vector>

#include "framework/HostLogger.h"
#include "utility/TextConversion.h"

namespace xarc::zuv2 {

XPathMapping::XPathMapping(const sarvekrules_42_0::IMetaDatenartVZApp* meta) : meta_(meta) {}

XPathMapping::XPathMapping(const XPathMapping& other) : meta_(other.meta_), vorwaerts_(other.vorwaerts_) {
    rebuildIndexes();
}

XPathMapping& XPathMapping::operator=(const XPathMapping& other) {
    if (this != &other) {
        meta_ = other.meta_;
        vorwaerts_ = other.vorwaerts_;
        rebuildIndexes();
    }
    return *this;
}

void XPathMapping::rebuildIndexes() {
    rueckwaerts_.clear();
    tree_.clear();
    treeTargets_.clear();
    for (auto& [path, eintrag] : vorwaerts_) {
        rueckwaerts_.emplace(eintrag.feld, &eintrag);
        addToTree(eintrag);
    }
    assignRang();
}

void XPathMapping::addToTree(const Eintrag& eintrag) {
    tree_.add(eintrag.pattern.path, static_cast<std::uint32_t>(treeTargets_.size()));
    treeTargets_.push_back(&eintrag);
}

void XPathMapping::assignRang() {
    std::uint32_t rang = 0;
    for (auto& [feld, eintrag] : rueckwaerts_) {
        eintrag->rang = ++rang;
    }
}

bool XPathMapping::addMapping(const std::string& xpath, std::string feld) {
    if (feld.empty()) {
        return false;
    }
    if (feld.front() != '/') {
        if (meta_ == nullptr) {
            logHost(LogLevel::Error,
                    "Es liegen keine Meta-Informationen vor, daher kann kein "
                    "vollstaendiger Kontextpfad bestimmt werden");
            return false;
        }
        try {
            feld = getKontextpfad(feld, meta_);
        } catch (const std::runtime_error& e) {
            logHost(LogLevel::Error, "Zum Feld \"", feld,
                    "\" konnte kein vollstaendiger Kontextpfad bestimmt werden: ", e.what());
        }
        if (feld.empty()) {
            logHost(LogLevel::Error, "Es konnte kein vollstaendiger Kontextpfad bestimmt werden");
            return false;
        }
    }
    XPathPattern pattern = parseXPathPattern(xpath);
    if (vorwaerts_.count(pattern.path) != 0 || rueckwaerts_.count(feld) != 0) {
        logHost(LogLevel::Error, "Es liegt bereits eine Mapping fuer \"", feld, "\" vor");
        return false;
    }
    std::string path = pattern.path;
    auto inserted = vorwaerts_.emplace(std::move(path), Eintrag{std::move(pattern), feld});
    rueckwaerts_.emplace(std::move(feld), &inserted.first->second);
    addToTree(inserted.first->second);
    // Every place behind the new name moves on; a mapping is small.
    assignRang();
    return true;
}

bool XPathMapping::addTablePair(const char* xpath, const char* feld) {
    // A pair with a missing text is rejected rather than read.
    if (xpath == nullptr || feld == nullptr) {
        return false;
    }
    try {
        return addMapping(xpath, feld);
    } catch (const InvalidXPathSyntax&) {
        return false;
    }
}

bool XPathMapping::addMappings(const char* const* xpaths, const char* const* felder) {
    if (xpaths == nullptr) {
        return true;
    }
    for (std::size_t i = 0; xpaths[i] != nullptr; ++i) {
        if (felder == nullptr || !addTablePair(xpaths[i], felder[i])) {
            return false;
        }
    }
    return true;
}

bool XPathMapping::addMappings(const std::pair<const char*, const char*>* paare, std::size_t anzahl) {
    for (std::size_t i = 0; i < anzahl; ++i) {
        if (paare == nullptr || !addTablePair(paare[i].first, paare[i].second)) {
            return false;
        }
    }
    return true;
}

bool XPathMapping::findIdentifier(const std::string& concreteXPath, ZUVIdentifier& out) const {
    XPathPattern concrete;
    concrete.path.reserve(concreteXPath.size());
    concrete.indices.reserve(8);
    // Called for every stored value: scanned without the regular expression.
    if (!scanXPath(concreteXPath, concrete.path, concrete.indices)) {
        throw InvalidXPathSyntax("Ungueltiger XPath: " + concreteXPath);
    }
    for (const XPathIndexSpec& spec : concrete.indices) {
        if (!spec.isFixed()) {
            throw InvalidXPathSyntax("Kein konkreter XPath: " + concreteXPath);
        }
    }
    std::vector<int> indices;
    const std::string* feld = findFeld(concreteXPath, concrete, indices);
    if (feld == nullptr) {
        return false;
    }
    out = ZUVIdentifier(*feld, std::move(indices), ZUVIdentifier::KeineArt);
    return true;
}

const std::string* XPathMapping::findFeld(const std::string& concreteXPath, const XPathPattern& concrete,
                                          std::vector<int>& indices) const {
    std::uint32_t rang = 0;
    return findFeld(concreteXPath, concrete, indices, rang);
}

const std::string* XPathMapping::findFeld(const std::string& concreteXPath, const XPathPattern& concrete,
                                          std::vector<int>& indices, std::uint32_t& rang) const {
    auto it = vorwaerts_.find(concrete.path);
    if (it == vorwaerts_.end()) {
        HostLog log;
        logNoMapping(log, concreteXPath);
        return nullptr;
    }
    return matchIndices(it->second, concrete.indices, indices, rang);
}

const std::string* XPathMapping::findFeld(XPathMappingTree::Node node,
                                          const std::vector<XPathIndexSpec>& concrete,
                                          std::vector<int>& indices, std::uint32_t& rang) const {
    const std::uint32_t target = tree_.target(node);
    return target != XPathMappingTree::kNone ? matchIndices(*treeTargets_[target], concrete, indices, rang)
                                             : nullptr;
}

void XPathMapping::logNoMapping(HostLog& log, const std::string& concreteXPath) {
    log.line(LogLevel::Debug, "Es liegt kein Mapping fuer den XPath \"", concreteXPath, "\" vor");
}

const std::string* XPathMapping::matchIndices(const Eintrag& eintrag,
                                              const std::vector<XPathIndexSpec>& concrete,
                                              std::vector<int>& indices, std::uint32_t& rang) const {
    const std::vector<XPathIndexSpec>& stored = eintrag.pattern.indices;
    // Without the fill of assign: this runs for every value read.
    indices.resize(2);
    indices[0] = 1;
    indices[1] = 1;
    for (std::size_t i = 0; i < stored.size() && i < concrete.size(); ++i) {
        const XPathIndexSpec& spec = stored[i];
        const std::uint32_t wert = concrete[i].value;
        if (spec.isPlaceholder) {
            if (indices.size() < spec.value) {
                indices.resize(spec.value, 1);
            }
            indices[spec.value - 1] = static_cast<int>(wert);
        } else if (spec.value != 0 && spec.value != wert) {
            return nullptr;
        }
    }
    rang = eintrag.rang;
    return &eintrag.feld;
}

std::string XPathMapping::toXPath(const sarvekrules_42_0::IIdentifier& id) const {
    if (id.getArt() != ZUVIdentifier::KeineArt) {
        logHost(LogLevel::Error, "Untersachbereiche werden beim XPath-Mapping nicht unterstuetzt");
        return std::string();
    }
    auto it = rueckwaerts_.find(id.getName());
    if (it == rueckwaerts_.end()) {
        logHost(LogLevel::Error, "Zum Feld \"", id.getName(), "\" wurde kein XPath-Mapping hinterlegt");
        return std::string();
    }
    const XPathPattern& pattern = it->second->pattern;
    const std::vector<int>& indexListe = id.getIndexListe();
    auto indexText = [&indexListe](const XPathIndexSpec& spec) -> std::string {
        if (!spec.isPlaceholder) {
            return spec.value == 0 ? "*" : util::toString(spec.value);
        }
        if (spec.value >= 1 && indexListe.size() >= spec.value && indexListe[spec.value - 1] >= 1) {
            return util::toString(indexListe[spec.value - 1]);
        }
        return "*";
    };
    const std::string& path = pattern.path;
    std::string xpath;
    std::size_t specIndex = 0;
    std::size_t pos = 0;
    while (pos < path.size()) {
        std::size_t next = path.find('/', pos + 1);
        if (path.compare(pos, 2, "/@") == 0) {
            xpath.append(path, pos, std::string::npos);
            break;
        }
        xpath.append(path, pos, next == std::string::npos ? std::string::npos : next - pos);
        xpath += '[';
        if (specIndex < pattern.indices.size()) {
            xpath += indexText(pattern.indices[specIndex]);
        }
        ++specIndex;
        xpath += ']';
        pos = next;
    }
    return xpath;
}

}  // namespace xarc::zuv2
