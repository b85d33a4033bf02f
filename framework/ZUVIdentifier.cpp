#include "framework/ZUVIdentifier.h"

#include <algorithm>
#include <stdexcept>

#include "framework/XPathMapping.h"
#include "utility/TextConversion.h"

namespace xarc::zuv2 {

namespace {

std::vector<int> einsProSchraegstrich(const std::string& name) {
    return std::vector<int>(static_cast<std::size_t>(std::count(name.begin(), name.end(), '/')), 1);
}

std::string indexText(int index) {
    // -5 marks a key that names no group occurrence; paths show it as 0.
    return index == -5 ? "0" : util::toString(index);
}

}  // namespace

ZUVIdentifier::ZUVIdentifier() : indexListe_{1, 1}, art_(KeineArt) {}

ZUVIdentifier::ZUVIdentifier(EinsProStufe, const std::string& name, bool mitIndizes)
    : name_(name),
      indexListe_(mitIndizes ? einsProSchraegstrich(name) : std::vector<int>{1, 1}),
      art_(KeineArt) {}

ZUVIdentifier::ZUVIdentifier(const std::string& name, const std::vector<int>& indices, int art)
    : name_(name), indexListe_(indices), art_(art) {
    requireIndex(indexListe_);
}

ZUVIdentifier::ZUVIdentifier(const std::string& name, std::vector<int>&& indices, int art)
    : name_(name), indexListe_(std::move(indices)), art_(art) {
    requireIndex(indexListe_);
}

ZUVIdentifier::ZUVIdentifier(const sarvekrules_42_0::IIdentifier& other)
    : ZUVIdentifier(other.getName(), other.getIndexListe(), other.getArt()) {}

ZUVIdentifier::ZUVIdentifier(const sarvekrules_42_0::IIdentifier* other)
    : ZUVIdentifier(other != nullptr ? ZUVIdentifier(*other) : ZUVIdentifier()) {}

sarvekrules_42_0::IIdentifier* ZUVIdentifier::clone() const {
    return new ZUVIdentifier(*this);
}

const std::string& ZUVIdentifier::getDefaultName() const {
    static const std::string defaultName = "DEFAULT";
    return defaultName;
}

void ZUVIdentifier::requireIndex(const std::vector<int>& indices) {
    if (indices.empty()) {
        throw std::invalid_argument("Es muss immer mindestens ein Index angegeben werden");
    }
}

std::string ZUVIdentifier::toPfadText(const sarvekrules_42_0::IIdentifier& id) {
    const std::string& name = id.getName();
    std::size_t pos = name.find('/');
    if (pos == std::string::npos) {
        return std::string();
    }
    const std::vector<int>& indices = id.getIndexListe();
    // The inner steps take the leading indices, the last step the last
    // index; steps without an index of their own get "*".
    const std::size_t inner = indices.empty() ? 0 : indices.size() - 1;
    std::string text;
    for (std::size_t k = 0;; ++k) {
        const std::size_t next = name.find('/', pos + 1);
        const bool last = next == std::string::npos;
        text.append(name, pos, last ? std::string::npos : next - pos);
        text += '[';
        if (last) {
            text += indices.empty() ? "*" : indexText(indices.back());
            text += ']';
            return text;
        }
        text += k < inner ? indexText(indices[k]) : "*";
        text += ']';
        pos = next;
    }
}

std::string ZUVIdentifier::toKurzText(const sarvekrules_42_0::IIdentifier& id) {
    const std::vector<int>& indices = id.getIndexListe();
    std::string text = lastStep(id.getName()) + "/";
    if (indices.empty()) {
        text += "*.*";
    } else {
        text += util::toString(indices.front()) + "." + util::toString(indices.back());
    }
    if (id.getArt() != KeineArt) {
        text += "@" + util::toString(id.getArt());
    }
    return text;
}

std::string ZUVIdentifier::lastStep(const std::string& name) {
    std::size_t pos = name.rfind('/');
    return pos == std::string::npos ? name : name.substr(pos + 1);
}

std::string ZUVIdentifier::firstStep(const std::string& name) {
    return std::string(firstStepView(name));
}

std::string_view ZUVIdentifier::firstStepView(const std::string& name) {
    std::size_t pos = name.find('/', 1);
    return pos == std::string::npos ? std::string_view() : std::string_view(name).substr(1, pos - 1);
}

ZUVIdentifier ZUVIdentifier::fromMetaFeld(const std::string& feld,
                                          const sarvekrules_42_0::IMetaDatenartVZApp* meta) {
    return ZUVIdentifier(XPathMapping::getKontextpfad(feld, meta), true);
}

namespace {

int compareParts(const std::string& nameA, int artA, const std::vector<int>& ia, const std::string& nameB,
                 int artB, const std::vector<int>& ib) {
    if (int c = nameA.compare(nameB); c != 0) {
        return c;
    }
    if (artA != artB) {
        return artA < artB ? -1 : 1;
    }
    if (std::lexicographical_compare(ia.begin(), ia.end(), ib.begin(), ib.end())) {
        return -1;
    }
    return ia == ib ? 0 : 1;
}

}  // namespace

int compareIdentifiers(const sarvekrules_42_0::IIdentifier& a, const sarvekrules_42_0::IIdentifier& b) {
    return compareParts(a.getName(), a.getArt(), a.getIndexListe(), b.getName(), b.getArt(),
                        b.getIndexListe());
}

bool operator<(const ZUVIdentifier& a, const ZUVIdentifier& b) {
    return compareParts(a.name_, a.art_, a.indexListe_, b.name_, b.art_, b.indexListe_) < 0;
}

bool operator==(const ZUVIdentifier& a, const ZUVIdentifier& b) {
    return compareIdentifiers(a, b) == 0;
}

bool operator!=(const ZUVIdentifier& a, const ZUVIdentifier& b) {
    return !(a == b);
}

}  // namespace xarc::zuv2
