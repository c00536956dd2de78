// Counts the heap allocations of a benchmark program, so that a benchmark can report how many
// allocations one evaluation makes (the hot loops must make none).
#pragma once

#include <atomic>

namespace lvx::bench {

long long allocationsDepuisDebut();

// Heap allocations per call of f, over a few calls made outside the timed loop.
template <typename F> double allocationsParAppel(F&& f) {
    constexpr int n = 10;
    const long long avant = allocationsDepuisDebut();
    for (int i = 0; i < n; ++i)
        f();
    return static_cast<double>(allocationsDepuisDebut() - avant) / n;
}

} // namespace lvx::bench
