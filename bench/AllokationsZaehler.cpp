// The replaced operators live in their own file: inlined next to their
// callers, the compiler would take the replaced delete for a mismatch.

#include "bench/AllokationsZaehler.h"

#include <cstdlib>
#include <new>

namespace {

long zaehler = 0;

}  // namespace

long anzahlAllokationen() {
    return zaehler;
}

void* operator new(std::size_t groesse) {
    ++zaehler;
    if (void* speicher = std::malloc(groesse != 0 ? groesse : 1)) {
        return speicher;
    }
    throw std::bad_alloc();
}

void operator delete(void* speicher) noexcept {
    std::free(speicher);
}

void operator delete(void* speicher, std::size_t) noexcept {
    std::free(speicher);
}
