#pragma once

#include <array>
#include <cstdint>
#include <string_view>

// The fixed whole-match patterns of the identifier, bank, e-mail and date
// verifiers, each with a hand-written scanner that a test holds to it.
namespace sarvekrules_42_0 {

inline constexpr char MUSTER_IDNR[] = "[0-9]{11}";
// Country in group 1.
inline constexpr char MUSTER_IBAN[] = "([a-zA-Z]{2})[0-9]{2}[0-9a-zA-Z]{1,30}";
// Country in group 1, branch in group 2.
inline constexpr char MUSTER_BIC[] = "[a-zA-Z]{4}([a-zA-Z]{2})[0-9a-zA-Z]{2}([0-9a-zA-Z]{3})?";
// First domain label in group 1, the last one after a dot in group 2.
inline constexpr char MUSTER_EMAIL[] =
    "[a-zA-Z0-9.!#$%&'*+/=?^_`{|}~-]+@([a-zA-Z0-9](?:[a-zA-Z0-9-]{0,61}[a-zA-Z0-9])?)"
    "(?:\\.([a-zA-Z0-9](?:[a-zA-Z0-9-]{0,61}[a-zA-Z0-9])?))*";
inline constexpr char MUSTER_DATUM_MMJJ[] = "^[0-1][0-9]\\.[0-9]{2}$";
inline constexpr char MUSTER_DATUM_TTMMJJ[] = "^[0-3][0-9]\\.[0-1][0-9]\\.[0-9]{2}$";
inline constexpr char MUSTER_USTIDNR[] = "[A-Z]{2}[a-zA-Z0-9\\+\\*]*";
inline constexpr char MUSTER_USTIDNR_OHNE_ZEICHEN[] = "[A-Z]{2}[a-zA-Z0-9]*";
inline constexpr char MUSTER_DEUTSCHE_USTIDNR[] = "[1-9]{1}[0-9]{8}";

bool passtIdNr(std::string_view text);
bool passtIBAN(std::string_view text);
bool passtBIC(std::string_view text);
// The top-level domain of an address of the pattern: the last domain label
// (group 2, or group 1 when the domain has one label); empty when the
// address does not match.
std::string_view emailTopLevelDomain(std::string_view text);
bool passtDatumMMJJ(std::string_view text);
bool passtDatumTTMMJJ(std::string_view text);
// How a VAT id meets its two patterns, read in one pass.
enum class UStIdNrForm { KEINE, NUR_BUCHSTABEN_UND_ZIFFERN, MIT_PLUS_ODER_STERN };
UStIdNrForm ustIdNrForm(std::string_view text);
bool passtUStIdNr(std::string_view text);
bool passtUStIdNrOhneZeichen(std::string_view text);
bool passtDeutscheUStIdNr(std::string_view text);

// The ASCII classes of a byte as bits, so that a scanner can test a set of
// classes without branching; a byte outside ASCII is in none of them, as
// PCRE2's UTF mode reads it. Indexed by the byte as unsigned char.
enum ZeichenKlasse : std::uint8_t {
    KLASSE_ZIFFER = 1,
    KLASSE_GROSS = 2,
    KLASSE_KLEIN = 4,
    KLASSE_BUCHSTABE_ODER_ZIFFER = 7,
    // '+' and '*', which VAT ids admit.
    KLASSE_PLUS_STERN = 8,
};
inline constexpr std::array<std::uint8_t, 256> ZEICHEN_KLASSEN = [] {
    std::array<std::uint8_t, 256> klassen{};
    for (unsigned c = '0'; c <= '9'; ++c) {
        klassen[c] = KLASSE_ZIFFER;
    }
    for (unsigned c = 'A'; c <= 'Z'; ++c) {
        klassen[c] = KLASSE_GROSS;
        klassen[c + ('a' - 'A')] = KLASSE_KLEIN;
    }
    klassen['+'] = KLASSE_PLUS_STERN;
    klassen['*'] = KLASSE_PLUS_STERN;
    return klassen;
}();
inline std::uint8_t zeichenKlasse(char c) {
    return ZEICHEN_KLASSEN[static_cast<unsigned char>(c)];
}

inline bool istZiffer(char c) {
    return c >= '0' && c <= '9';
}
inline bool istGrossbuchstabe(char c) {
    return c >= 'A' && c <= 'Z';
}
inline bool istBuchstabe(char c) {
    return istGrossbuchstabe(c) || (c >= 'a' && c <= 'z');
}
inline bool istBuchstabeOderZiffer(char c) {
    return istBuchstabe(c) || istZiffer(c);
}

}  // namespace sarvekrules_42_0
