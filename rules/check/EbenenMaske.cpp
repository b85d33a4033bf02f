#include "rules/check/EbenenMaske.h"

namespace sarvekrules_42_0 {

bool sindMaskenGleich(const EbenenMaske& a, const EbenenMaske& b) {
    return a == b;
}

bool istMaskeGesetzt(const EbenenMaske& maske) {
    return !maske.empty();
}

bool istEbeneAusgewaehlt(const EbenenMaske& maske, std::size_t k) {
    return maske.empty() || k + 1 >= maske.size() || maske[k];
}

bool istLetzteEbeneAusgewaehlt(const EbenenMaske& maske) {
    return maske.empty() || maske.back();
}

}  // namespace sarvekrules_42_0
