// The passes of a computation over its jobs (grid cells, route points): jobs of a lot run at
// once on every thread, each writing only its own place, then the caller folds their results
// in the jobs' order, so that a result never depends on the thread count. Lots bound the memory
// of the results waiting to be folded.
#pragma once

#include "common/ExecutionParallele.hpp"
#include "exposure/TAvancement.hpp"

#include <algorithm>
#include <atomic>
#include <cstddef>

namespace lvx {

// Jobs per lot: enough to keep every core busy, few enough that their results stay small.
inline constexpr std::size_t kTacheParLot = 256;

// calcule(k, q) for the jobs k of each lot (q = k's place in its lot, below kTacheParLot), then
// replie(k, q) for them in order. The cancel request of `avancement` is checked before each job;
// with `compte`, each job done counts one there. False when the pass was cancelled: the lot under
// way is then not folded.
template <typename Calcule, typename Replie>
bool executeParLots(std::size_t n, TAvancement* avancement, bool compte, Calcule&& calcule,
                    Replie&& replie) {
    for (std::size_t debut = 0; debut < n; debut += kTacheParLot) {
        const std::size_t taille = std::min(kTacheParLot, n - debut);
        std::atomic<bool> annule{false};
        pourChaqueTache(taille, [&](std::size_t q) {
            if (avancement != nullptr && avancement->annulationDemandee()) {
                annule.store(true);
                return;
            }
            calcule(debut + q, q);
            if (avancement != nullptr && compte)
                avancement->avance(1);
        });
        if (annule.load())
            return false;
        for (std::size_t q = 0; q < taille; ++q)
            replie(debut + q, q);
    }
    return true;
}

// The number of places a pass of n jobs needs.
inline std::size_t placesParLot(std::size_t n) {
    return std::min(kTacheParLot, n);
}

} // namespace lvx
