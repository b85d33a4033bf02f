#pragma once

#include <array>
#include <cstdint>
#include <string_view>

// The fixed whole-match patterns of the verifiers, with hand-written
// scanners in their place on the hot paths. A test holds each scanner to
// its pattern; the groups of every pattern are fixed positions.
namespace sarvekrules_42_0 {

// The federal form of a tax number: tax office in groups 1 and 2, then "0".
inline constexpr char MUSTER_BUNDESFORM[] = "([0-9]{2})([0-9]{2})0[0-9]{8}";
// Thirteen digits, the Landesnummer in group 1.
inline constexpr char MUSTER_DREIZEHN_ZIFFERN[] = "([0-9]{2})[0-9]{11}";
inline constexpr char MUSTER_BUNDESSTEUERNUMMER[] = "91160[0-9]{8}";
inline constexpr char MUSTER_BUNDESFINANZAMTSNUMMER[] = "[0-9]{4}";
// The internal form of an assessment file number, kind digit in group 3.
inline constexpr char MUSTER_EWAZ[] = "([0-9]{2})([0-9]{2})([045])[0-9]{8,14}";

// True for a text of 8 to 16 ASCII digits, whose values it stores in
// `ziffern` (room for text.size() values).
bool leseZiffern(std::string_view text, std::uint8_t* ziffern);

// The digit values of a tax number, read once for the checks that follow.
using Ziffern = std::array<std::uint8_t, 13>;
// True for exactly 13 ASCII digits, whose values it stores.
bool leseDreizehnZiffern(std::string_view text, Ziffern& ziffern);

bool passtBundesform(std::string_view text);
bool passtDreizehnZiffern(std::string_view text);
bool passtBundessteuernummer(std::string_view text);
bool passtBundesfinanzamtsnummer(std::string_view text);
bool passtEWAz(std::string_view text);

// The int of a run of ASCII digits that the caller has matched; at most
// nine of them.
int ziffernWert(std::string_view ziffern);

}  // namespace sarvekrules_42_0
