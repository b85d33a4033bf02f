#include "rules/functions/Vergleiche.h"

#include <optional>
#include <stdexcept>

#include "rules/functions/Vergleichsoperator.h"
#include "rules/meta/FehlerhafteCodeerzeugung.h"
#include "rules/values/ZUVDate.h"
#include "rules/values/ZUVRationalNumber.h"
#include "rules/values/ZUVString.h"

namespace sarvekrules_42_0 {

namespace {

using Op = Vergleichsoperator;

// Only the date and text comparisons end their message with a line end.
std::runtime_error unbekannterVergleichsoperator(int op, bool mitZeilenende) {
    return fehlerhafteCodeerzeugung("Unbekannter Vergleichsoperator <" + std::to_string(op) + ">" +
                                    (mitZeilenende ? "\n" : ""));
}

// Codes 0 to 5; none for any other code.
template <typename Wert>
std::optional<bool> gilt(int op, const Wert& a, const Wert& b) {
    switch (op) {
        case Op::GROESSER:
            return a > b;
        case Op::UNGLEICH:
            return a != b;
        case Op::KLEINER:
            return a < b;
        case Op::GLEICH:
            return a == b;
        case Op::GROESSER_GLEICH:
            return a >= b;
        case Op::KLEINER_GLEICH:
            return a <= b;
        default:
            return std::nullopt;
    }
}

bool istToleranzvergleich(int op) {
    return op >= Op::ABSTAND_UEBER_10 && op <= Op::ABSTAND_UEBER_1;
}

int toleranz(int op) {
    static constexpr int TOLERANZEN[] = {10, 5, 2, 1};
    return TOLERANZEN[op - Op::ABSTAND_UEBER_10];
}

ValidationResult wahrFallsSicher(bool unsicher) {
    return unsicher ? NICHT_AUSWERTBAR : WAHR;
}

// Incomplete and invalid texts are never compared.
bool vergleichbar(const ZUVString& text) {
    return !text.isUnvollstaendig() && !text.isUngueltig();
}

}  // namespace

ValidationResult vergleicheZahlen(const int& op, const ZUVRationalNumber& a, const ZUVRationalNumber& b) {
    if (a.isWertUngueltig() || b.isWertUngueltig() || a.isUngueltig() || b.isUngueltig()) {
        return FALSCH;
    }
    if (istToleranzvergleich(op)) {
        const bool weitAuseinander = (a - b).abs().getWert() > RationalNumber(toleranz(op));
        return weitAuseinander ? vergleicheDreiwertig(a, b) : FALSCH;
    }
    const std::optional<bool> haelt = gilt(op, a, b);
    if (!haelt) {
        throw unbekannterVergleichsoperator(op, false);
    }
    if (!*haelt) {
        return FALSCH;
    }
    switch (op) {
        case Op::GROESSER:
        case Op::GROESSER_GLEICH:
            return wahrFallsSicher(a.getFlag3() || b.getFlag2());
        case Op::KLEINER:
        case Op::KLEINER_GLEICH:
            return wahrFallsSicher(a.getFlag2() || b.getFlag3());
        case Op::GLEICH:
            return wahrFallsSicher(a.isUnvollstaendig() || b.isUnvollstaendig());
        default:
            return vergleicheDreiwertig(a, b);
    }
}

ValidationResult vergleicheDreiwertig(const ZUVRationalNumber& a, const ZUVRationalNumber& b) {
    if (a < b) {
        return wahrFallsSicher(a.getFlag2() || b.getFlag3());
    }
    return wahrFallsSicher(a.getFlag3() || b.getFlag2());
}

bool vergleicheDaten(const int& op, const boost::posix_time::ptime& a, const boost::posix_time::ptime& b) {
    if (a.is_not_a_date_time() || b.is_not_a_date_time()) {
        return false;
    }
    const std::optional<bool> haelt = gilt(op, a, b);
    if (!haelt) {
        throw unbekannterVergleichsoperator(op, true);
    }
    return *haelt;
}

bool vergleicheStrings(const int& op, const std::string& a, const std::string& b) {
    if (a.empty() || b.empty()) {
        return false;
    }
    switch (op) {
        case Op::GLEICH:
            return a == b;
        case Op::UNGLEICH:
            return a != b;
        case Op::GROESSER:
        case Op::KLEINER:
        case Op::GROESSER_GLEICH:
        case Op::KLEINER_GLEICH:
            throw fehlerhafteCodeerzeugung(
                "Bei Strings sind nur die Vergleichsoperatoren '==' und '!=' erlaubt.");
        default:
            if (istToleranzvergleich(op)) {
                throw fehlerhafteCodeerzeugung("Aufruf eines ToleranzVergleichs mit Stringparametern");
            }
            throw unbekannterVergleichsoperator(op, true);
    }
}

ValidationResult vergleiche(const int& op, const ZUVDate& a, const ZUVDate& b) {
    if (!vergleicheDaten(op, a.getDatum(), b.getDatum()) || a.isUngueltig() || b.isUngueltig()) {
        return FALSCH;
    }
    return wahrFallsSicher(a.isUnvollstaendig() || b.isUnvollstaendig());
}

ValidationResult vergleiche(const int& op, const std::string& a, const std::string& b) {
    return vergleicheStrings(op, a, b) ? WAHR : FALSCH;
}

ValidationResult vergleiche(const int& op, const std::string& a, const ZUVString& b) {
    return vergleichbar(b) ? vergleiche(op, a, b.getWert()) : FALSCH;
}

ValidationResult vergleiche(const int& op, const ZUVString& a, const ZUVString& b) {
    return vergleichbar(a) && vergleichbar(b) ? vergleiche(op, a.getWert(), b.getWert()) : FALSCH;
}

ValidationResult vergleiche(const int& op, const ZUVString& a, const std::string& b) {
    return vergleichbar(a) ? vergleiche(op, a.getWert(), b) : FALSCH;
}

ValidationResult vergleiche(RuntimeController&, const int& op, const ZUVRationalNumber& a,
                            const ZUVRationalNumber& b) {
    return vergleicheZahlen(op, a, b);
}

ValidationResult vergleiche(RuntimeController&, const int& op, const ZUVDate& a, const ZUVDate& b) {
    return vergleiche(op, a, b);
}

ValidationResult vergleiche(RuntimeController&, const int& op, const std::string& a, const std::string& b) {
    return vergleiche(op, a, b);
}

ValidationResult vergleiche(RuntimeController&, const int& op, const std::string& a, const ZUVString& b) {
    return vergleiche(op, a, b);
}

ValidationResult vergleiche(RuntimeController&, const int& op, const ZUVString& a, const ZUVString& b) {
    return vergleiche(op, a, b);
}

ValidationResult vergleiche(RuntimeController&, const int& op, const ZUVString& a, const std::string& b) {
    return vergleiche(op, a, b);
}

}  // namespace sarvekrules_42_0
