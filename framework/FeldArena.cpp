#include "framework/FeldArena.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace xarc::zuv2 {

namespace {

// Chunks grow from a size that suits a block made on its own to one that
// makes the chunks of a large request few.
constexpr std::size_t kMaxChunkSize = 64 * 1024;

std::size_t paddingFor(const std::byte* at, std::size_t align) {
    return (align - reinterpret_cast<std::uintptr_t>(at) % align) % align;
}

// Not zeroed: every piece is written before it is read.
std::unique_ptr<std::byte[]> newChunk(std::size_t size) {
    return std::unique_ptr<std::byte[]>(new std::byte[size]);
}

}  // namespace

void* FeldArena::allocate(std::size_t size, std::size_t align) {
    if (next_ == nullptr || paddingFor(next_, align) + size > left_) {
        if (size > nextChunkSize_ / 2) {
            // A large piece gets a chunk of its own; the current one stays.
            chunks_.push_back(newChunk(size));
            return chunks_.back().get();
        }
        chunks_.push_back(newChunk(nextChunkSize_));
        next_ = chunks_.back().get();
        left_ = nextChunkSize_;
        nextChunkSize_ = std::min(nextChunkSize_ * 2, kMaxChunkSize);
    }
    std::byte* room = next_ + paddingFor(next_, align);
    left_ -= static_cast<std::size_t>(room + size - next_);
    next_ = room + size;
    return room;
}

bool FeldArena::extend(void* piece, std::size_t size, std::size_t newSize) {
    std::byte* start = static_cast<std::byte*>(piece);
    if (next_ == nullptr || start + size != next_ || newSize > size + left_) {
        return false;
    }
    next_ = start + newSize;
    left_ = left_ + size - newSize;
    return true;
}

std::string_view FeldArena::copy(std::string_view text) {
    if (text.empty()) {
        return std::string_view();
    }
    char* room = static_cast<char*>(allocate(text.size(), 1));
    std::memcpy(room, text.data(), text.size());
    return std::string_view(room, text.size());
}

}  // namespace xarc::zuv2
