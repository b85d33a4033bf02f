#include "rules/takeover/ZielVorschrift.h"

namespace sarvekrules_42_0 {

ZielVorschrift::ZielVorschrift(const ZuweisungsBedingung* tabelle, bool benutzerEntscheidet)
    : benutzerEntscheidet(benutzerEntscheidet) {
    for (const ZuweisungsBedingung* b = tabelle; b != nullptr && b->gueltig; ++b) {
        bedingungen.push_back(*b);
    }
}

}  // namespace sarvekrules_42_0
