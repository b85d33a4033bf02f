#include <array>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "framework/FeldArena.h"
#include "framework/Kopftexte.h"

using xarc::zuv2::FeldArena;
using xarc::zuv2::Kopftexte;

namespace {

// Sets in every order against a plain model: in reading order (growing the
// piece in place), out of order, to a longer, shorter or empty text, to a
// text of the block itself, and between other pieces of the arena.
TEST(KopftexteTest, EveryTextSurvivesAnyOrderOfSets) {
    FeldArena arena;
    Kopftexte kopf;
    std::array<std::string, Kopftexte::AnzahlTeile> model;
    auto pruefe = [&](int schritt) {
        for (int t = 0; t < Kopftexte::AnzahlTeile; ++t) {
            ASSERT_EQ(kopf.get(static_cast<Kopftexte::Teil>(t)), model[t])
                << "step " << schritt << ", text " << t;
        }
    };
    pruefe(-1);
    for (int t = 0; t < Kopftexte::AnzahlTeile; ++t) {
        const std::string text(static_cast<std::size_t>(t), static_cast<char>('a' + t));
        kopf.set(static_cast<Kopftexte::Teil>(t), text, arena);
        model[t] = text;
        pruefe(t);
    }
    unsigned zufall = 12345;
    for (int schritt = 0; schritt < 2000; ++schritt) {
        zufall = zufall * 1103515245u + 12345u;
        const auto teil = static_cast<Kopftexte::Teil>((zufall >> 8) % Kopftexte::AnzahlTeile);
        const auto quelle = static_cast<Kopftexte::Teil>((zufall >> 12) % Kopftexte::AnzahlTeile);
        switch ((zufall >> 16) % 4) {
            case 0:
                // Another text of the block, or its own.
                model[teil] = model[quelle];
                kopf.set(teil, kopf.get(quelle), arena);
                break;
            case 1:
                model[teil].clear();
                kopf.set(teil, std::string_view(), arena);
                break;
            case 2:
                arena.copy("dazwischen");
                [[fallthrough]];
            default: {
                const std::string text((zufall >> 20) % 40, static_cast<char>('A' + schritt % 26));
                model[teil] = text;
                kopf.set(teil, text, arena);
            }
        }
        pruefe(schritt);
    }
}

}  // namespace
