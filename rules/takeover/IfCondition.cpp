#include "rules/takeover/IfCondition.h"

#include <utility>

#include "rules/base/RationalNumber.h"

namespace sarvekrules_42_0 {

IfCondition::IfCondition(int32_t vergleichsoperator, std::string vergleichswert)
    : vergleichsoperator(vergleichsoperator), vergleichswert(std::move(vergleichswert)) {}

bool IfCondition::istErfuellt(const std::string& wert) const {
    if (vergleichsoperator == 6) {
        return true;
    }
    const RationalNumber links(wert);
    const RationalNumber rechts(vergleichswert);
    switch (vergleichsoperator) {
        case 0:
            return links > rechts;
        case 1:
            return links >= rechts;
        case 2:
            return links < rechts;
        case 3:
            return links <= rechts;
        case 4:
            return links == rechts;
        case 5:
            return links != rechts;
        default:
            return true;
    }
}

}  // namespace sarvekrules_42_0
