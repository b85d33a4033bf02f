#include "rules/meta/DatenIteratorImpl.h"

namespace sarvekrules_42_0 {

DatenIteratorImpl::DatenIteratorImpl(DatenImpl::Werte::const_iterator anfang,
                                     DatenImpl::Werte::const_iterator ende)
    : aktuell(anfang), ende(ende) {}

bool DatenIteratorImpl::isValid() const {
    return aktuell != ende;
}

void DatenIteratorImpl::next() {
    if (aktuell != ende) {
        ++aktuell;
    }
}

const IIdentifier* DatenIteratorImpl::getIdentifier() const {
    return aktuell != ende ? &aktuell->first : nullptr;
}

std::string DatenIteratorImpl::getWert() const {
    return aktuell != ende ? aktuell->second : std::string();
}

}  // namespace sarvekrules_42_0
