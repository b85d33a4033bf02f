#include "rules/verifiers/IdNrVerifier.h"

#include <array>

#include "rules/verifiers/KennungsMuster.h"
#include "rules/verifiers/Unkonvertiert.h"
#include "rules/verifiers/VerifierFehlerIds.h"

namespace sarvekrules_42_0 {

bool IdNrVerifier::pruefeZiffernHaeufigkeit(const std::string& value) {
    if (value.size() < 10) {
        return false;
    }
    std::array<int, 10> anzahl{};
    for (std::size_t i = 0; i < 10; ++i) {
        if (!istZiffer(value[i])) {
            return false;
        }
        ++anzahl[static_cast<std::size_t>(value[i] - '0')];
    }
    int wiederholt = -1;
    for (int ziffer = 0; ziffer < 10; ++ziffer) {
        const int n = anzahl[static_cast<std::size_t>(ziffer)];
        if (n > 1) {
            if (wiederholt >= 0 || n > 3) {
                return false;
            }
            wiederholt = ziffer;
        }
    }
    if (wiederholt < 0) {
        return false;
    }
    const char c = static_cast<char>('0' + wiederholt);
    for (std::size_t i = 0; i + 2 < 10; ++i) {
        if (value[i] == c && value[i + 1] == c && value[i + 2] == c) {
            return false;
        }
    }
    return true;
}

bool IdNrVerifier::pruefePruefziffer(const std::string& value) {
    if (value.size() < 11) {
        return false;
    }
    int p = 10;
    for (std::size_t i = 0; i < 10; ++i) {
        if (!istZiffer(value[i])) {
            return false;
        }
        int s = (value[i] - '0' + p) % 10;
        if (s == 0) {
            s = 10;
        }
        p = (2 * s) % 11;
    }
    const int pruefziffer = p == 1 ? 0 : 11 - p;
    return value[10] - '0' == pruefziffer;
}

int IdNrVerifier::check(const std::string& value, const IDefdatenSteuernummer*) const {
    if (value.size() != 11) {
        return VerifierFehlerId::IDNR_LAENGE;
    }
    if (!passtIdNr(value)) {
        return VerifierFehlerId::IDNR_ZEICHEN;
    }
    if (!pruefeZiffernHaeufigkeit(value)) {
        return VerifierFehlerId::IDNR_HAEUFIGKEIT;
    }
    if (!pruefePruefziffer(value)) {
        return VerifierFehlerId::IDNR_PRUEFZIFFER;
    }
    if (value[0] == '0') {
        return VerifierFehlerId::IDNR_TEST;
    }
    return VerifierFehlerId::GUELTIG;
}

std::pair<std::string, std::string> IdNrVerifier::convertToIntern(const std::string& value,
                                                                  const IDefdatenSteuernummer*) const {
    return unkonvertiert(value);
}

std::pair<std::string, std::string> IdNrVerifier::convertToOberflaeche(const std::string& value,
                                                                       const IDefdatenSteuernummer*) const {
    return unkonvertiert(value);
}

const IdNrVerifier& getIdNrVerifier() {
    static const IdNrVerifier verifier;
    return verifier;
}

}  // namespace sarvekrules_42_0
