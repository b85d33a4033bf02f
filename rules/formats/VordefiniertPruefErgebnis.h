#pragma once

namespace sarvekrules_42_0 {

// The result of a predefined-type check: either a verifier's error id, or
// the result that the format returns as it is.
class VordefiniertPruefErgebnis {
public:
    // A verifier's id (0 = valid).
    static VordefiniertPruefErgebnis ausVerifier(int fehlerId) { return {fehlerId, 1, true}; }
    // A result not from a verifier: 0, or what an error report returned.
    static VordefiniertPruefErgebnis ausErgebnis(int wert) { return {0, wert, false}; }

    int getFehlerId() const { return fehlerId; }
    int getWert() const { return wert; }
    bool isVerifierErgebnis() const { return verifierErgebnis; }

private:
    VordefiniertPruefErgebnis(int fehlerId, int wert, bool verifierErgebnis)
        : fehlerId(fehlerId), wert(wert), verifierErgebnis(verifierErgebnis) {}

    int fehlerId;
    int wert;
    bool verifierErgebnis;
};

}  // namespace sarvekrules_42_0
