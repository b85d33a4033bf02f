#include "bench/Allokationen.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {
std::atomic<long> allokationen{0};
}  // namespace

long anzahlAllokationen() {
    return allokationen.load(std::memory_order_relaxed);
}

// Its own file, so that no caller sees malloc and free behind new and delete.
void* operator new(std::size_t groesse) {
    allokationen.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(groesse == 0 ? 1 : groesse)) {
        return p;
    }
    throw std::bad_alloc();
}

void operator delete(void* p) noexcept {
    std::free(p);
}

void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
