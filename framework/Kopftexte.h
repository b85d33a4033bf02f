#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "framework/FeldArena.h"

namespace xarc::zuv2 {

// The header texts of a data block other than its ticket, one after another
// in one piece of the block's arena: a block pays for one pointer and an end
// per text instead of a view per text.
class Kopftexte {
public:
    // In the order a reader meets them, so that each one it sets extends the
    // piece at its end.
    enum Teil {
        PfadPrefix,
        NutzdatenHeaderVersion,
        EmpfaengerId,
        Empfaenger,
        ProduktName,
        ProduktVersion,
        DatenLieferant,
        NutzdatenVersion,
        AnzahlTeile
    };

    std::string_view get(Teil teil) const;
    // Grows the piece in place while no later text is set and the piece is
    // the arena's newest; otherwise the piece is copied and the old one
    // stays in the arena. text may be one of the block's texts.
    void set(Teil teil, std::string_view text, FeldArena& arena);

    bool operator==(const Kopftexte& other) const;

private:
    char* text_ = nullptr;
    // Where each text ends in text_; each begins where the one before ends.
    std::array<std::uint32_t, AnzahlTeile> enden_{};
};

}  // namespace xarc::zuv2
