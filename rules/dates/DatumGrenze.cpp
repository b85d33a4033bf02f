#include "rules/dates/DatumGrenze.h"

namespace sarvekrules_42_0 {

std::string DatumGrenze::getMonat() const {
    return wert_ == ANFANG.wert_ ? "01" : "12";
}

}  // namespace sarvekrules_42_0
