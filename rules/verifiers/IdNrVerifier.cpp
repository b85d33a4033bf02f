#include "rules/verifiers/IdNrVerifier.h"

#include <array>
#include <cstdint>
#include <string_view>

#include "rules/verifiers/FesteMuster.h"
#include "rules/verifiers/VerifierFehlerIds.h"

namespace sarvekrules_42_0 {

namespace {

using IdNrZiffern = std::array<std::uint8_t, 11>;

// The digit counts of the first ten digits as nibbles, so that the rule
// runs on one word without branches per digit.
bool haeufigkeitPasst(const std::uint8_t* ziffern) {
    std::uint64_t anzahl = 0;
    for (std::size_t i = 0; i < 10; ++i) {
        anzahl += std::uint64_t{1} << (4 * ziffern[i]);
    }
    // One bit per digit that occurs twice or more.
    const std::uint64_t ab2 = anzahl >> 1 & 0x7777777777ULL;
    const std::uint64_t wiederholt = (ab2 | ab2 >> 1 | ab2 >> 2) & 0x1111111111ULL;
    if (wiederholt == 0 || (wiederholt & (wiederholt - 1)) != 0) {
        return false;
    }
    const int stelle = __builtin_ctzll(wiederholt);
    if ((anzahl >> stelle & 0xF) > 3) {
        return false;
    }
    // The places of the repeated digit; three in a row are three adjacent bits.
    const auto ziffer = static_cast<std::uint8_t>(stelle / 4);
    unsigned orte = 0;
    for (std::size_t i = 0; i < 10; ++i) {
        orte |= static_cast<unsigned>(ziffern[i] == ziffer) << i;
    }
    return (orte & orte >> 1 & orte >> 2) == 0;
}

// ISO 7064 MOD 11,10: the product p after a digit d, for p = 1 to 10.
constexpr std::array<std::array<std::uint8_t, 10>, 11> NAECHSTES_P = [] {
    std::array<std::array<std::uint8_t, 10>, 11> tabelle{};
    for (int p = 1; p <= 10; ++p) {
        for (int d = 0; d < 10; ++d) {
            int s = (d + p) % 10;
            s = s == 0 ? 10 : s;
            tabelle[static_cast<std::size_t>(p)][static_cast<std::size_t>(d)] =
                static_cast<std::uint8_t>(2 * s % 11);
        }
    }
    return tabelle;
}();

bool pruefzifferPasst(const std::uint8_t* ziffern) {
    std::uint8_t p = 10;
    for (std::size_t i = 0; i < 10; ++i) {
        p = NAECHSTES_P[p][ziffern[i]];
    }
    return ziffern[10] == (p == 1 ? 0 : 11 - p);
}

// The first `n` characters as digits; false when they are not all digits.
bool leseAnfang(const std::string& value, std::size_t n, IdNrZiffern& ziffern) {
    return value.size() >= n && leseZiffern(std::string_view(value).substr(0, n), ziffern.data());
}

}  // namespace

bool IdNrVerifier::pruefeZiffernHaeufigkeit(const std::string& value) {
    IdNrZiffern ziffern;
    return leseAnfang(value, 10, ziffern) && haeufigkeitPasst(ziffern.data());
}

bool IdNrVerifier::pruefePruefziffer(const std::string& value) {
    IdNrZiffern ziffern;
    return leseAnfang(value, 11, ziffern) && pruefzifferPasst(ziffern.data());
}

int IdNrVerifier::check(const std::string& value, const IDefdatenSteuernummer*) const {
    IdNrZiffern ziffern;
    if (value.size() != 11) {
        return VerifierFehlerId::IDNR_LAENGE;
    }
    if (!leseZiffern(value, ziffern.data())) {
        return VerifierFehlerId::IDNR_ZEICHEN;
    }
    if (!haeufigkeitPasst(ziffern.data())) {
        return VerifierFehlerId::IDNR_HAEUFIGKEIT;
    }
    if (!pruefzifferPasst(ziffern.data())) {
        return VerifierFehlerId::IDNR_PRUEFZIFFER;
    }
    if (ziffern[0] == 0) {
        return VerifierFehlerId::IDNR_TEST;
    }
    return VerifierFehlerId::GUELTIG;
}

const IdNrVerifier& getIdNrVerifier() {
    static const IdNrVerifier verifier;
    return verifier;
}

}  // namespace sarvekrules_42_0
