#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "framework/FeldArena.h"

using xarc::zuv2::FeldArena;

namespace {

// Pieces of every size, small ones and ones beyond a chunk, taken in turn
// with aligned room: none overlaps another or moves.
TEST(FeldArenaTest, PiecesKeepTheirBytesAndAlignmentAcrossChunks) {
    FeldArena arena;
    struct Piece {
        std::string text;
        std::string_view copy;
        std::uint64_t* number;
    };
    std::vector<Piece> pieces;
    for (int i = 0; i < 3000; ++i) {
        const std::size_t size = i % 500 == 0 ? 70000 + i : i % 97;
        Piece piece{std::string(size, static_cast<char>('a' + i % 26)), {}, nullptr};
        piece.copy = arena.copy(piece.text);
        piece.number =
            static_cast<std::uint64_t*>(arena.allocate(sizeof(std::uint64_t), alignof(std::uint64_t)));
        ASSERT_EQ(reinterpret_cast<std::uintptr_t>(piece.number) % alignof(std::uint64_t), 0u) << i;
        *piece.number = static_cast<std::uint64_t>(i);
        pieces.push_back(std::move(piece));
    }
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        EXPECT_EQ(pieces[i].copy, pieces[i].text) << i;
        EXPECT_EQ(*pieces[i].number, i);
    }
}

}  // namespace
