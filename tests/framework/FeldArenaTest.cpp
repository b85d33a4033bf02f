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

// Only the newest piece grows or shrinks in place, and only within the
// free room of its chunk.
TEST(FeldArenaTest, OnlyTheNewestPieceExtendsInPlace) {
    FeldArena arena;
    void* erstes = arena.allocate(10, 1);
    EXPECT_TRUE(arena.extend(erstes, 10, 20));
    EXPECT_TRUE(arena.extend(erstes, 20, 5));
    void* zweites = arena.allocate(8, 8);
    EXPECT_FALSE(arena.extend(erstes, 5, 6));
    EXPECT_FALSE(arena.extend(zweites, 8, 1u << 20));
    // The next piece follows the grown one.
    EXPECT_TRUE(arena.extend(zweites, 8, 16));
    EXPECT_EQ(static_cast<char*>(arena.allocate(1, 1)), static_cast<char*>(zweites) + 16);
}

}  // namespace
