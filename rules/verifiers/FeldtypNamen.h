#pragma once

#include <string>

// The names of the predefined field types and, per type, its error key and
// whether its verifier reads the caller's tax data.
namespace sarvekrules_42_0 {

inline constexpr char FELDTYP_BIC[] = "BIC";
inline constexpr char FELDTYP_BUNDESFINANZAMTSNUMMER[] = "Bundesfinanzamtsnummer";
inline constexpr char FELDTYP_BUNDESSTEUERNUMMER[] = "Bundessteuernummer";
inline constexpr char FELDTYP_DATUM_MMJJ[] = "DATUM_MMJJ";
inline constexpr char FELDTYP_DATUM_TTMMJJ[] = "DATUM_TTMMJJ";
inline constexpr char FELDTYP_DEUTSCHE_USTIDNR[] = "deutscheUStIdNr";
inline constexpr char FELDTYP_EMAIL[] = "EMail";
inline constexpr char FELDTYP_EINHEITSWERT_AKTENZEICHEN[] = "EinheitswertAktenzeichen";
inline constexpr char FELDTYP_IBAN[] = "IBAN";
inline constexpr char FELDTYP_IDNR[] = "IDNr";
inline constexpr char FELDTYP_LAENDERKUERZEL[] = "Laenderkuerzel";
inline constexpr char FELDTYP_STEUERNUMMER[] = "Steuernummer";
inline constexpr char FELDTYP_USTIDNR[] = "UStIdNr";

// One predefined type. The texts live as long as the process.
struct Feldtyp {
    std::string name;
    std::string fehlerKey;
    // The verifier consults the caller's IDefdatenSteuernummer; a PaMo format
    // check leaves these types unchecked.
    bool nimmtDefdaten;
};

// The row of a type name, compared exactly; null for any other text.
const Feldtyp* findeFeldtyp(const std::string& name);

}  // namespace sarvekrules_42_0
