#include "framework/ZUVDatenIterator.h"

namespace xarc::zuv2 {

ZUVDatenIterator::ZUVDatenIterator(const ZUVDaten::FeldListe& felder)
    : current_(felder.begin()), end_(felder.end()) {}

ZUVDatenIterator::ZUVDatenIterator(const ZUVDaten::FeldListe& felder,
                                   ZUVDaten::FeldListe::const_iterator start)
    : current_(start), end_(felder.end()) {}

bool ZUVDatenIterator::isValid() const {
    return current_ != end_;
}

void ZUVDatenIterator::next() {
    if (current_ != end_) {
        ++current_;
    }
}

const sarvekrules_42_0::IIdentifier* ZUVDatenIterator::getIdentifier() const {
    return current_ != end_ ? *current_ : nullptr;
}

const plugin2::iface::IPrintIdentifier* ZUVDatenIterator::getIdentifier() {
    return current_ != end_ ? *current_ : nullptr;
}

std::string ZUVDatenIterator::getWert() const {
    return current_ != end_ ? std::string((*current_)->getWert()) : std::string();
}

}  // namespace xarc::zuv2
