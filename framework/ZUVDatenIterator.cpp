#include "framework/ZUVDatenIterator.h"

namespace xarc::zuv2 {

ZUVDatenIterator::ZUVDatenIterator(const ZUVDaten::FeldMap& felder)
    : current_(felder.begin()), end_(felder.end()) {}

bool ZUVDatenIterator::isValid() const {
    return current_ != end_;
}

void ZUVDatenIterator::next() {
    if (current_ != end_) {
        ++current_;
    }
}

const sarvekrules_42_0::IIdentifier* ZUVDatenIterator::getIdentifier() const {
    return current_ != end_ ? &current_->first : nullptr;
}

const plugin2::iface::IPrintIdentifier* ZUVDatenIterator::getIdentifier() {
    return current_ != end_ ? &current_->first : nullptr;
}

std::string ZUVDatenIterator::getWert() const {
    return current_ != end_ ? current_->second : std::string();
}

}  // namespace xarc::zuv2
