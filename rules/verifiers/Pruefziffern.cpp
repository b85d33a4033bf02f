#include "rules/verifiers/Pruefziffern.h"

#include <stdexcept>

namespace sarvekrules_42_0 {

namespace {

void pruefeNichtNegativ(std::int64_t x) {
    if (x < 0) {
        throw std::domain_error("Parameter ist negativ.");
    }
}

constexpr std::size_t ANZAHL = 12;

}  // namespace

std::int64_t mod10(std::int64_t x) {
    pruefeNichtNegativ(x);
    return x % 10;
}

std::int64_t quersumme(std::int64_t x) {
    pruefeNichtNegativ(x);
    std::int64_t summe = 0;
    for (; x > 0; x /= 10) {
        summe += x % 10;
    }
    return summe;
}

std::int64_t iterierteQuersumme(std::int64_t x) {
    pruefeNichtNegativ(x);
    while (x >= 10) {
        x = quersumme(x);
    }
    return x;
}

bool leseZwoelfZiffern(const std::string& value, const std::vector<int>& faktoren,
                       std::array<int, 12>& ziffern) {
    if (value.size() < ANZAHL || faktoren.size() != ANZAHL) {
        return false;
    }
    for (std::size_t i = 0; i < ANZAHL; ++i) {
        if (value[i] < '0' || value[i] > '9') {
            return false;
        }
        ziffern[i] = value[i] - '0';
    }
    return true;
}

bool gewichteteSumme(const std::string& value, const std::vector<int>& faktoren, std::int64_t& summe) {
    std::array<int, 12> d;
    if (!leseZwoelfZiffern(value, faktoren, d)) {
        return false;
    }
    summe = 0;
    for (std::size_t i = 0; i < ANZAHL; ++i) {
        summe += static_cast<std::int64_t>(d[i]) * faktoren[i];
    }
    return true;
}

bool pruefe11erVerfahren(const std::string& value, int pz, const std::vector<int>& faktoren) {
    std::int64_t summe = 0;
    if (!gewichteteSumme(value, faktoren, summe)) {
        return false;
    }
    const std::int64_t rest = summe % 11;
    return rest == 0 ? pz == 0 : pz == 11 - rest;
}

bool pruefe2erVerfahren(const std::string& value, int pz, const std::vector<int>& faktoren,
                        const std::vector<int>& summanden) {
    if (summanden.size() > ANZAHL) {
        throw std::runtime_error(
            "Der Array mit den im Pruefziffernverfahren notwendigen Summanden hat mehr als die erwarteten 12 Eintraege.");
    }
    std::array<int, 12> d;
    if (!leseZwoelfZiffern(value, faktoren, d)) {
        return false;
    }
    std::int64_t summe = 0;
    for (std::size_t i = 0; i < summanden.size(); ++i) {
        const std::int64_t t = mod10(static_cast<std::int64_t>(d[i]) + summanden[i]);
        summe += iterierteQuersumme(t * faktoren[i]);
    }
    return pz == (10 - summe % 10) % 10;
}

}  // namespace sarvekrules_42_0
