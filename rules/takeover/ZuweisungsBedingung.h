#pragma once

#include <string>
#include <vector>

#include "rules/meta/RtInternalIdentifier.h"
#include "rules/takeover/IfCondition.h"
#include "rules/values/KonvertierungsArt.h"

namespace sarvekrules_42_0 {

// One conditional assignment of a source value to target occurrences.
// Generated tables of them end with a default-built record (`gueltig`
// false).
class ZuweisungsBedingung {
public:
    // `zielFelderText` lists the targets as "A[1,-1];B[2]"; an index -1
    // stands for the choice's target index.
    ZuweisungsBedingung(const std::string& zielFelderText, KonvertierungsInformation&& konvertierung,
                        bool transformationsFlag, bool fehlerIgnorieren, const IfCondition& bedingung,
                        bool nurBeiAenderung);
    ZuweisungsBedingung();

    std::vector<RtInternalIdentifier> zielFelder;
    KonvertierungsInformation konvertierung;
    bool gueltig;
    bool transformationsFlag;
    bool fehlerIgnorieren;
    IfCondition bedingung;
    // Skipped when it would not change the target's present value.
    bool nurBeiAenderung;
};

}  // namespace sarvekrules_42_0
