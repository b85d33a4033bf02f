#pragma once

#include <cstdint>

// Counts the program's heap allocations through a replaced global operator
// new, and can make one of them fail. Link AllocationCounter.cpp into a
// binary to use it; it then serves every allocation of that binary.
namespace xarc::testing {

// Allocations made since the program started.
uint64_t allocationCount();
// Allocations not yet freed.
int64_t liveAllocations();
// The allocation after `n` more (0: the next one) throws std::bad_alloc,
// once; a negative n fails none.
void failAllocationAfter(int64_t n);

}  // namespace xarc::testing
