/*
 * Routes the replaced operators new and delete through one allocate/release pair over malloc and
 * free, which keeps the counters in step. The counters are atomic, so threads may allocate
 * concurrently. A failed allocation throws before either counter changes.
 */
#include "tests/support/AllocationCounter.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {

std::atomic<uint64_t> allocations{0};
std::atomic<int64_t> live{0};
std::atomic<int64_t> failAfter{-1};

void* allocate(std::size_t size) {
    // Counts down only while armed; the allocation that finds 0 fails and disarms it.
    int64_t remaining = failAfter.load();
    // A failed exchange reloads remaining and tries again. Armed with 2, two allocations lower the
    // counter to 1 and 0; the third stores -1 and throws.
    while (remaining >= 0 && !failAfter.compare_exchange_weak(remaining, remaining - 1)) {
    }
    if (remaining == 0) {
        throw std::bad_alloc();
    }
    // malloc(0) may return null, which would look like exhausted memory.
    void* p = std::malloc(size == 0 ? 1 : size);
    if (p == nullptr) {
        throw std::bad_alloc();
    }
    ++allocations;
    ++live;
    return p;
}

void release(void* p) noexcept {
    if (p != nullptr) {
        --live;
        std::free(p);
    }
}

}  // namespace

namespace xarc::testing {

uint64_t allocationCount() {
    return allocations.load();
}

int64_t liveAllocations() {
    return live.load();
}

void failAllocationAfter(int64_t n) {
    failAfter.store(n);
}

}  // namespace xarc::testing

void* operator new(std::size_t size) {
    return allocate(size);
}
void* operator new[](std::size_t size) {
    return allocate(size);
}
void operator delete(void* p) noexcept {
    release(p);
}
void operator delete[](void* p) noexcept {
    release(p);
}
void operator delete(void* p, std::size_t) noexcept {
    release(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    release(p);
}
