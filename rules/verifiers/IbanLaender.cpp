/*
 * Holds the layout of each IBAN country as a pattern text and matches values against it without a
 * regex engine. findeIbanLand finds the row by binary search, and passtIbanAufbau takes that row
 * and compares the value position by position with a table of character classes. Those tables are
 * built from the patterns on the first call and then shared by all later ones.
 */
#include "rules/verifiers/IbanLaender.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <stdexcept>

#include "rules/verifiers/KennungsMuster.h"

namespace sarvekrules_42_0 {

namespace {

// The rows must stay in ascending order of code, because findeIbanLand searches them by halving. A
// new row also needs the array size raised here and in the header, and its pattern may only use
// the three sets klasseVon knows.
constexpr std::array<IbanLand, 37> LAENDER{{
    {"AD", "AD[0-9]{2}[0-9]{4}[0-9]{4}[a-zA-Z0-9]{12}"},
    {"AT", "AT[0-9]{2}[0-9]{5}[0-9]{11}"},
    {"BE", "BE[0-9]{2}[0-9]{3}[0-9]{7}[0-9]{2}"},
    {"BG", "BG[0-9]{2}[A-Z]{4}[0-9]{4}[0-9]{2}[a-zA-Z0-9]{8}"},
    {"CH", "CH[0-9]{2}[0-9]{5}[a-zA-Z0-9]{12}"},
    {"CY", "CY[0-9]{2}[0-9]{3}[0-9]{5}[a-zA-Z0-9]{16}"},
    {"CZ", "CZ[0-9]{2}[0-9]{4}[0-9]{6}[0-9]{10}"},
    {"DE", "DE[0-9]{2}[0-9]{8}[0-9]{10}"},
    {"DK", "DK[0-9]{2}[0-9]{4}[0-9]{9}[0-9]{1}"},
    {"EE", "EE[0-9]{2}[0-9]{2}[0-9]{2}[0-9]{11}[0-9]{1}"},
    {"ES", "ES[0-9]{2}[0-9]{4}[0-9]{4}[0-9]{1}[0-9]{1}[0-9]{10}"},
    {"FI", "FI[0-9]{2}[0-9]{6}[0-9]{7}[0-9]{1}"},
    {"FR", "FR[0-9]{2}[0-9]{5}[0-9]{5}[a-zA-Z0-9]{11}[0-9]{2}"},
    {"GB", "GB[0-9]{2}[A-Z]{4}[0-9]{6}[0-9]{8}"},
    {"GI", "GI[0-9]{2}[A-Z]{4}[a-zA-Z0-9]{15}"},
    {"GR", "GR[0-9]{2}[0-9]{3}[0-9]{4}[a-zA-Z0-9]{16}"},
    {"HR", "HR[0-9]{2}[0-9]{7}[0-9]{10}"},
    {"HU", "HU[0-9]{2}[0-9]{3}[0-9]{4}[0-9]{1}[0-9]{15}[0-9]{1}"},
    {"IE", "IE[0-9]{2}[A-Z]{4}[0-9]{6}[0-9]{8}"},
    {"IS", "IS[0-9]{2}[0-9]{4}[0-9]{2}[0-9]{6}[0-9]{10}"},
    {"IT", "IT[0-9]{2}[A-Z]{1}[0-9]{5}[0-9]{5}[a-zA-Z0-9]{12}"},
    {"LI", "LI[0-9]{2}[0-9]{5}[a-zA-Z0-9]{12}"},
    {"LT", "LT[0-9]{2}[0-9]{5}[0-9]{11}"},
    {"LU", "LU[0-9]{2}[0-9]{3}[a-zA-Z0-9]{13}"},
    {"LV", "LV[0-9]{2}[A-Z]{4}[a-zA-Z0-9]{13}"},
    {"MC", "MC[0-9]{2}[0-9]{5}[0-9]{5}[a-zA-Z0-9]{11}[0-9]{2}"},
    {"MT", "MT[0-9]{2}[A-Z]{4}[0-9]{5}[a-zA-Z0-9]{18}"},
    {"NL", "NL[0-9]{2}[A-Z]{4}[0-9]{10}"},
    {"NO", "NO[0-9]{2}[0-9]{4}[0-9]{6}[0-9]{1}"},
    {"PL", "PL[0-9]{2}[0-9]{8}[0-9]{16}"},
    {"PT", "PT[0-9]{2}[0-9]{4}[0-9]{4}[0-9]{11}[0-9]{2}"},
    {"RO", "RO[0-9]{2}[A-Z]{4}[a-zA-Z0-9]{16}"},
    {"SE", "SE[0-9]{2}[0-9]{3}[0-9]{16}[0-9]{1}"},
    {"SI", "SI[0-9]{2}[0-9]{5}[0-9]{8}[0-9]{2}"},
    {"SK", "SK[0-9]{2}[0-9]{4}[0-9]{6}[0-9]{10}"},
    {"SM", "SM[0-9]{2}[A-Z]{1}[0-9]{5}[0-9]{5}[a-zA-Z0-9]{12}"},
    {"VA", "VA[0-9]{2}[0-9]{3}[0-9]{15}"},
}};

// A layout as the classes each position after the country admits; 32
// positions at most.
struct Aufbau {
    // Entry i is a bit mask for text position i + 2; entries from laenge on are unused.
    std::array<std::uint8_t, 32> klassen{};
    std::size_t laenge = 0;
};

// Compares the set as literal text, so "[0-9A-Z]" or any other spelling throws instead of matching
// wrongly.
std::uint8_t klasseVon(std::string_view menge) {
    if (menge == "[0-9]") {
        return KLASSE_ZIFFER;
    }
    if (menge == "[A-Z]") {
        return KLASSE_GROSS;
    }
    if (menge == "[a-zA-Z0-9]") {
        return KLASSE_ZIFFER | KLASSE_GROSS | KLASSE_KLEIN;
    }
    throw std::logic_error("IBAN-Aufbau: unbekannte Zeichenklasse");
}

// Expands each run into one entry per position: "DE[0-9]{2}[0-9]{8}[0-9]{10}" gives 2 + 8 + 10 =
// 20 digit entries, which makes a value of 22 characters.
Aufbau liesAufbau(const char* muster) {
    Aufbau aufbau;
    // The country code is left out here because passtIbanAufbau compares it separately.
    std::string_view rest = std::string_view(muster).substr(2);
    while (!rest.empty()) {
        const std::size_t ende = rest.find(']');
        const std::size_t auf = rest.find('{');
        const std::size_t zu = rest.find('}');
        // A run must open with its set and have the count directly behind it; a set without a
        // count is refused.
        if (rest.front() != '[' || ende == std::string_view::npos || auf != ende + 1 ||
            zu == std::string_view::npos) {
            throw std::logic_error("IBAN-Aufbau: unlesbares Muster");
        }
        const std::uint8_t klasse = klasseVon(rest.substr(0, ende + 1));
        int anzahl = 0;
        for (char c : rest.substr(auf + 1, zu - auf - 1)) {
            anzahl = anzahl * 10 + (c - '0');
        }
        for (int i = 0; i < anzahl; ++i) {
            // at() throws once a layout exceeds the 32 entries, where plain indexing would write
            // past the array.
            aufbau.klassen.at(aufbau.laenge++) = klasse;
        }
        rest.remove_prefix(zu + 1);
    }
    return aufbau;
}

}  // namespace

const std::array<IbanLand, 37>& getIbanLaender() {
    return LAENDER;
}

const IbanLand* findeIbanLand(std::string_view land) {
    // The key below reads exactly two bytes, and a string_view has no terminator to stop at.
    if (land.size() != 2) {
        return nullptr;
    }
    // Two bytes as one number keep the byte-wise order of the codes.
    const auto schluessel = [](const char* code) {
        // Going through unsigned char keeps bytes above 127 from turning negative and upsetting
        // the order. "DE" becomes 68 * 256 + 69 = 17477.
        return static_cast<unsigned>(static_cast<unsigned char>(code[0])) << 8 |
               static_cast<unsigned char>(code[1]);
    };
    const unsigned gesucht = schluessel(land.data());
    const auto* it =
        std::lower_bound(LAENDER.begin(), LAENDER.end(), gesucht,
                         [&](const IbanLand& zeile, unsigned s) { return schluessel(zeile.land) < s; });
    // lower_bound yields the first row not below the key, so equality is still to be tested: "DF"
    // lands on "DK" and returns null.
    return it != LAENDER.end() && schluessel(it->land) == gesucht ? it : nullptr;
}

// `land` must be a reference to a row of the table itself, as returned by findeIbanLand; a copy
// has another address and so no valid index.
bool passtIbanAufbau(const IbanLand& land, std::string_view value) {
    // A function-local static is initialised once even with concurrent first calls. If a pattern
    // throws, the next call tries again.
    static const std::array<Aufbau, LAENDER.size()> aufbauten = [] {
        std::array<Aufbau, LAENDER.size()> alle;
        for (std::size_t i = 0; i < LAENDER.size(); ++i) {
            alle[i] = liesAufbau(LAENDER[i].muster);
        }
        return alle;
    }();
    const Aufbau& aufbau = aufbauten[static_cast<std::size_t>(&land - LAENDER.data())];
    // The length must match before the loop, which reads laenge characters from position 2 on.
    if (value.size() != aufbau.laenge + 2 || value.substr(0, 2) != land.land) {
        return false;
    }
    bool passt = true;
    for (std::size_t i = 0; i < aufbau.laenge; ++i) {
        // Collects the result without leaving early; one position outside its class is enough to
        // make it false for good.
        passt &= (zeichenKlasse(value[i + 2]) & aufbau.klassen[i]) != 0;
    }
    return passt;
}

}  // namespace sarvekrules_42_0
