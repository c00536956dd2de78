// Counts the heap allocations of a benchmark program by replacing the global allocation
// functions (malloc and free behind them).
#include "CompteurAllocations.hpp"

#include <cstdlib>
#include <new>

namespace {
std::atomic<long long> gAllocations{0};
} // namespace

long long lvx::bench::allocationsDepuisDebut() {
    return gAllocations.load();
}

// GCC's mismatch heuristics cannot see that these pair with each other.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

void* operator new(std::size_t n) {
    gAllocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(n ? n : 1))
        return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
