#pragma once

#include <cstddef>
#include <memory>
#include <string_view>
#include <vector>

namespace xarc::zuv2 {

// Memory for the fields and texts of the data blocks of one request. It is
// taken in chunks and freed all at once, so that the many small pieces of a
// block cost no allocation of their own. Nothing it hands out moves or is
// freed before the arena. Not thread-safe: the blocks that share an arena
// are changed from one thread at a time.
class FeldArena {
public:
    FeldArena() = default;
    FeldArena(const FeldArena&) = delete;
    FeldArena& operator=(const FeldArena&) = delete;

    // Uninitialised room for size bytes; align is a power of two no larger
    // than alignof(std::max_align_t).
    void* allocate(std::size_t size, std::size_t align);
    // A copy of text that lives as long as the arena.
    std::string_view copy(std::string_view text);
    // Grows or shrinks in place the size bytes at piece, which allocate
    // handed out; false, with nothing changed, unless the free room of the
    // current chunk begins right behind them and holds the growth.
    bool extend(void* piece, std::size_t size, std::size_t newSize);

private:
    std::vector<std::unique_ptr<std::byte[]>> chunks_;
    std::byte* next_ = nullptr;
    std::size_t left_ = 0;
    std::size_t nextChunkSize_ = 512;
};

}  // namespace xarc::zuv2
