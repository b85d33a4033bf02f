/*
 * Compares the check digit of a tax number with the one computed from its first twelve digits, by
 * one of four procedures. The forms that take a string read the digits and pass them to the forms
 * that take digits. A factor list of the wrong length gives false, while a summand list that is
 * too long throws.
 */
#include "rules/verifiers/Pruefziffern.h"

#include <stdexcept>
#include <string_view>
#include <utility>

namespace sarvekrules_42_0 {

namespace {

// The digits before the check digit, and also the length a factor list must have.
constexpr std::size_t ANZAHL = 12;

void pruefeAnzahlSummanden(const std::vector<int>& summanden) {
    if (summanden.size() > ANZAHL) {
        throw std::runtime_error(
            "Der Array mit den im Pruefziffernverfahren notwendigen Summanden hat mehr als die erwarteten 12 Eintraege.");
    }
}

// Written out at compile time: this sum is most of an 11er check's work.
template <std::size_t... I>
std::int64_t gewichteteSumme(const Ziffern& d, const int* f, std::index_sequence<I...>) {
    return ((static_cast<std::int64_t>(d[I]) * f[I]) + ...);
}

// Reads twelve factors without looking at the vector's size, so callers must have compared it with
// ANZAHL first.
std::int64_t gewichteteSumme(const Ziffern& d, const std::vector<int>& faktoren) {
    return gewichteteSumme(d, faktoren.data(), std::make_index_sequence<ANZAHL>());
}

}  // namespace

void wirfNegativ() {
    throw std::domain_error("Parameter ist negativ.");
}

std::int64_t quersumme(std::int64_t x) {
    if (x < 0) {
        wirfNegativ();
    }
    std::int64_t summe = 0;
    for (; x > 0; x /= 10) {
        summe += x % 10;
    }
    return summe;
}

bool leseZwoelfZiffern(const std::string& value, const std::vector<int>& faktoren, Ziffern& ziffern) {
    // Characters after the twelfth are not looked at, so a value may carry its check digit along.
    return value.size() >= ANZAHL && faktoren.size() == ANZAHL &&
           leseZiffern(std::string_view(value).substr(0, ANZAHL), ziffern.data());
}

bool pruefe11erVerfahren(const std::string& value, int pz, const std::vector<int>& faktoren) {
    Ziffern d;
    return leseZwoelfZiffern(value, faktoren, d) && pruefe11er(d, pz, faktoren);
}

bool pruefe2erVerfahren(const std::string& value, int pz, const std::vector<int>& faktoren,
                        const std::vector<int>& summanden) {
    // Too many summands throw whatever the value.
    pruefeAnzahlSummanden(summanden);
    Ziffern d;
    return leseZwoelfZiffern(value, faktoren, d) && pruefe2er(d, pz, faktoren, summanden);
}

bool pruefe11er(const Ziffern& d, int pz, const std::vector<int>& faktoren) {
    if (faktoren.size() != ANZAHL) {
        return false;
    }
    const std::int64_t rest = gewichteteSumme(d, faktoren) % 11;
    // A remainder of 4 asks for check digit 7.
    return rest == 0 ? pz == 0 : pz == 11 - rest;
}

bool pruefe2er(const Ziffern& d, int pz, const std::vector<int>& faktoren,
               const std::vector<int>& summanden) {
    // Also bounds the loop below, which indexes digits and factors by the summand's position.
    pruefeAnzahlSummanden(summanden);
    if (faktoren.size() != ANZAHL) {
        return false;
    }
    std::int64_t summe = 0;
    for (std::size_t i = 0; i < summanden.size(); ++i) {
        // Digit 7 with summand 9 and factor 4: 16 becomes 6, 6 * 4 is 24, and its iterated digit
        // sum 6 is added. Digits without a summand do not count.
        const std::int64_t t = mod10(static_cast<std::int64_t>(d[i]) + summanden[i]);
        summe += iterierteQuersumme(t * faktoren[i]);
    }
    return pz == zehnerErgaenzung(summe);
}

bool pruefeModifiziert11er(const Ziffern& d, int pz, const std::vector<int>& faktoren) {
    if (faktoren.size() != ANZAHL) {
        return false;
    }
    std::int64_t summe = 0;
    for (std::size_t i = 0; i < ANZAHL; ++i) {
        std::int64_t produkt = static_cast<std::int64_t>(d[i]) * faktoren[i];
        if (produkt >= 10) {
            // 14 counts as 5 and 21 as 2, where the digit sum of 21 would be 3.
            produkt = produkt % 10 + 1;
        }
        summe += produkt;
    }
    return pz == zehnerErgaenzung(summe);
}

bool pruefe11erNrw(const Ziffern& d, int pz, const std::vector<int>& faktoren) {
    // The size test must stay on the left, as it guards the sum. A remainder of 10 equals no
    // single digit.
    return faktoren.size() == ANZAHL && pz == gewichteteSumme(d, faktoren) % 11;
}

}  // namespace sarvekrules_42_0
