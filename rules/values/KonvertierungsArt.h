#pragma once

#include <cstdint>
#include <string>

namespace sarvekrules_42_0 {

// The kinds of value transformation between two fields.
enum KonvertierungsArt : std::int32_t {
    RUNDEN = 0,
    AUFRUNDEN = 1,
    ABRUNDEN = 2,
    TRUNCATE = 3,
    VORZEICHEN_WECHSEL = 4,
    AUFRUNDEN_UND_VORZEICHEN_WECHSEL = 5,
    ABRUNDEN_UND_VORZEICHEN_WECHSEL = 6,
    RUNDEN_UND_VORZEICHEN_WECHSEL = 7,
    WERTE_ZUORDNUNG = 8,
    FOLGE_JAHR = 9,
    KONSTANTE_ZUORDNUNG = 10,
    NONE = 11,
};

// The kind of a name, letter case ignored; the empty text is NONE. An
// unknown name throws std::runtime_error.
KonvertierungsArt parseKonvertierungsArt(const std::string& text);
// The name in upper case; an unknown value throws std::runtime_error.
std::string konvertierungsArtToString(KonvertierungsArt art);

// One transformation order: the kind, its constant (or extra text) and a
// switch handed through to the transformation.
class KonvertierungsInformation {
public:
    explicit KonvertierungsInformation(KonvertierungsArt art);
    KonvertierungsInformation(KonvertierungsArt art, std::string text, bool zusatzFlag);
    // A constant assignment.
    explicit KonvertierungsInformation(std::string konstante);

    KonvertierungsArt getKonvertierungsArt() const { return art_; }
    const std::string& getKonstante() const { return konstante_; }
    bool getZusatzFlag() const { return zusatzFlag_; }

private:
    KonvertierungsArt art_;
    std::string konstante_;
    bool zusatzFlag_;
};

}  // namespace sarvekrules_42_0
